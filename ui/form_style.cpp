// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_style.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace morvane {
namespace {

// Keeps the forms' ground and type in step with the desktop palette. SetFormInk records a label's
// ink as a property and colours it at once; UseFormBackground paints the form and installs a
// PaletteFollower, which runs PaintForm again on each change to recolour the labels that carry the
// property.
constexpr char kInkProperty[] = "morvaneFormInk";

QColor InkColour(const FormColours &colours, FormInk ink) {
    switch (ink) {
        case FormInk::credit:
            return colours.credit;
        case FormInk::note:
            return colours.note;
        case FormInk::caption:
            break;
    }
    return colours.caption;
}

// A desktop palette change reaches a window as a posted
// ApplicationPaletteChange, and its children as PaletteChange once the window
// has passed the new palette on. The palettes set in response raise further
// PaletteChange events, which are ignored while the reaction runs.
class PaletteFollower : public QObject {
public:
    // The watched widget is the parent and deletes the follower with itself, which is why
    // FollowPaletteChanges keeps no pointer.
    PaletteFollower(QWidget *widget, std::function<void()> react)
        : QObject(widget), react_(std::move(react)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto type = event->type();
        // Without the guard, the setPalette calls made by react_ would come back here as
        // PaletteChange and recurse.
        if (!reacting_ && (type == QEvent::ApplicationPaletteChange || type == QEvent::PaletteChange)) {
            reacting_ = true;
            react_();
            reacting_ = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> react_;
    bool reacting_ = false;
};

void PaintForm(QWidget *form) {
    // Reads the application's palette, not the form's own: that one already holds the colours set
    // below, and would hide the desktop's change.
    const FormColours colours = FormColours::For(QApplication::palette(form));
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, colours.ground);
    palette.setColor(QPalette::WindowText, colours.caption);
    form->setPalette(palette);
    // The search is recursive, so labels inside nested containers are found; widgets without an
    // ink keep their palette.
    for (QWidget *label : form->findChildren<QWidget *>()) {
        const QVariant ink = label->property(kInkProperty);
        if (ink.isValid()) SetTextColour(label, InkColour(colours, FormInk(ink.toInt())));
    }
}

}  // namespace

QFont PixelFont(int pixels, bool bold) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

FormColours CurrentFormColours() { return FormColours::For(QApplication::palette()); }

void UseFormBackground(QWidget *form) {
    form->setAutoFillBackground(true);
    PaintForm(form);
    FollowPaletteChanges(form, [form] { PaintForm(form); });
}

void SetFormInk(QWidget *label, FormInk ink) {
    // Stored as an int, which PaintForm casts back to FormInk, so the enumerators must keep
    // matching values within a run.
    label->setProperty(kInkProperty, int(ink));
    SetTextColour(label, InkColour(FormColours::For(QApplication::palette(label)), ink));
}

void FollowPaletteChanges(QWidget *widget, std::function<void()> react) {
    new PaletteFollower(widget, std::move(react));
}

QColor CreditColour() { return CurrentFormColours().credit; }

void SetTextColour(QWidget *widget, const QColor &colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace morvane
