// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace morvane {
namespace {

// Gives screen readers a role, and where asked a Press action, for the program's own widgets.
// ExposeAs and ExposeAsPressable store dynamic properties on the widget; the interface built by
// ProgramWidgetFactory reads them back on every query and holds no copy, so the properties are the
// one shared state.
constexpr char kRoleProperty[] = "morvaneAccessibleRole";
constexpr char kPressableProperty[] = "morvaneAccessiblePress";

// Works in floating point, so a widget of 101 by 41 is clicked at (50.5, 20.5). sendEvent delivers
// at once and takes no ownership, so both events can live on the stack.
void ClickCentre(QWidget *widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

class ProgramWidgetAccessible : public QAccessibleWidget {
public:
    explicit ProgramWidgetAccessible(QWidget *widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        const QVariant role = widget()->property(kRoleProperty);
        return role.isValid() ? QAccessible::Role(role.toInt()) : QAccessibleWidget::role();
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override {
        if (actionName == pressAction() && pressable())
            ClickCentre(widget());
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    bool pressable() const { return widget()->property(kPressableProperty).toBool(); }
};

// Only for the program's classes that derive from QWidget directly; its line
// edits, labels and windows keep the interfaces Qt has for their bases.
QAccessibleInterface *ProgramWidgetFactory(const QString &className, QObject *object) {
    const QMetaObject *type = object ? object->metaObject() : nullptr;
    // Qt may ask with the name of a base class too, hence the match with the object's own class
    // name. A class without Q_OBJECT reports QWidget's meta-object, whose superclass is QObject,
    // and so gets nullptr here.
    if (!type || type->superClass() != &QWidget::staticMetaObject ||
        className != QLatin1String(type->className()) || !className.startsWith(QLatin1String("morvane::")))
        return nullptr;
    return new ProgramWidgetAccessible(static_cast<QWidget *>(object));
}

}  // namespace

void InstallAccessibleRoles() {
    // The static initialiser runs once, so the many calls through ExposeAs install a single
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(ProgramWidgetFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void ExposeAs(QWidget *widget, QAccessible::Role role) {
    InstallAccessibleRoles();
    widget->setProperty(kRoleProperty, int(role));
}

void ExposeAsPressable(QWidget *widget) {
    ExposeAs(widget, QAccessible::Button);
    widget->setProperty(kPressableProperty, true);
}

}  // namespace morvane
