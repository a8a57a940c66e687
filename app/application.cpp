// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QTextEdit>
#include <QWindow>

#include "about/about_window.h"
#include "about/description_window.h"
#include "app/menu.h"
#include "app/translations.h"
#include "case_window/case_window.h"
#include "compare/compare_window.h"
#include "convert_file/convert_file_dialog.h"
#include "converter/converter_window.h"
#include "morvane_version.h"
#include "norms_window/build_norms_dialog.h"
#include "profile/profile_window.h"
#include "ui/accessibility.h"
#include "ui/opened_norms.h"
#include "ui/qt_text.h"
#include "ui/window_links.h"

namespace morvane {
namespace {

struct EditAbilities {
    bool undo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
};

// The Edit items act on the focused text field through the slots both Qt text
// widgets have; a paste is no keystroke and passes no key filter.
struct EditCommand {
    std::string_view itemName;
    const char *slot;
    bool EditAbilities::*ability;
};

constexpr EditCommand kEditCommands[] = {
    {menu_items::kUndo, "undo", &EditAbilities::undo},
    {menu_items::kCut, "cut", &EditAbilities::cut},
    {menu_items::kCopy, "copy", &EditAbilities::copy},
    {menu_items::kPaste, "paste", &EditAbilities::paste},
};

EditAbilities AbilitiesOf(QWidget *focus) {
    const bool clipboardHasText = !QApplication::clipboard()->text().isEmpty();
    if (auto *edit = qobject_cast<QLineEdit *>(focus)) {
        const bool writable = !edit->isReadOnly();
        return {writable && edit->isUndoAvailable(), writable && edit->hasSelectedText(),
                edit->hasSelectedText(), writable && clipboardHasText};
    }
    if (auto *area = qobject_cast<QTextEdit *>(focus)) {
        const bool writable = !area->isReadOnly();
        const bool selected = area->textCursor().hasSelection();
        return {writable && area->document()->isUndoAvailable(), writable && selected, selected,
                writable && area->canPaste()};
    }
    return {};
}

// Closing the converter, the main window, ends the program; a case with
// unsaved changes asks first and may keep it open.
class QuitGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Close && !QCoreApplication::closingDown() &&
            qobject_cast<ConverterWindow *>(watched) && !CaseWindow::closeAll()) {
            event->ignore();
            return true;
        }
        return false;
    }
};

}  // namespace

MorvaneApplication *App() { return qobject_cast<MorvaneApplication *>(QCoreApplication::instance()); }

MorvaneApplication::MorvaneApplication(int &argc, char **argv) : QApplication(argc, argv) {
    // Before the menu bar and the windows write their first words.
    language_ = InstallTranslations(*this);
    InstallAccessibleRoles();
    setApplicationName(ToQString(release::kProgramName));
    // Settings are kept under the organisation's name; without one Qt has no place for them.
    setOrganizationName(applicationName());
    setApplicationDisplayName(applicationName());
    setApplicationVersion(ToQString(release::kVersion));
    setDesktopFileName(QStringLiteral("org.morvane.Morvane"));
    // The converter window is the main window and quits on close; closing
    // the description window last must not end the program on its own.
    setQuitOnLastWindowClosed(false);
    installEventFilter(new QuitGuard(this));

    Menu *menu = Menu::instance();
    connect(menu, &Menu::chosen, this, [this](const QString &name) { menuCommand(name.toStdString()); });
    connect(menu, &Menu::aboutToShow, this, &MorvaneApplication::updateMenuItems);
    // Shortcuts are matched without a menu showing, so keep the items right
    // whenever the window or the field in front changes.
    connect(this, &QApplication::focusChanged, this, &MorvaneApplication::updateMenuItems);
    connect(this, &QGuiApplication::focusWindowChanged, this, &MorvaneApplication::updateMenuItems);

    addMenuHandler(menu_items::kAboutApplication, ShowsInFront<AboutWindow>());
    addMenuHandler(menu_items::kAbout, ShowsInFront<AboutWindow>());
    addMenuHandler(menu_items::kProfile, ShowsInFront<ProfileWindow>());
    addMenuHandler(menu_items::kCompare, ShowsInFront<CompareWindow>());
    addMenuHandler(menu_items::kNewCase, [] { return CaseWindow::newCase() != nullptr; });
    addMenuHandler(menu_items::kOpenCase, [] {
        CaseWindow::chooseAndOpen(activeWindow());
        return true;
    });
    addMenuHandler(menu_items::kConvertFile, [] {
        ConvertFileDialog *dialog = ConvertFileDialog::instance();
        ShowInFront(dialog);
        if (dialog->inputPath().isEmpty()) dialog->chooseFile();
        return false;
    });
    addMenuHandler(menu_items::kOpenNorms, [] {
        OpenedNorms::instance()->chooseAndOpen(activeWindow());
        return false;
    });
    addMenuHandler(menu_items::kBuildNorms, ShowsInFront<BuildNormsDialog>());
    // Norms are opened to read raw scores through them, which the profile does.
    connect(OpenedNorms::instance(), &OpenedNorms::opened, this,
            [] { ShowInFront(ProfileWindow::instance()); });
    for (const EditCommand &command : kEditCommands) {
        addMenuHandler(command.itemName, [slot = command.slot] {
            if (QWidget *focus = focusWidget()) QMetaObject::invokeMethod(focus, slot);
            return false;
        });
    }

    addMenuHandler(menu_items::kControl, ShowsInFront<ConverterWindow>());
    addMenuHandler(menu_items::kDescription, ShowsInFront<DescriptionWindow>());
    SetWindowLinks({
        [menu](QMainWindow &window) { menu->installOn(window); },
        [menu](QWidget &window) { menu->installShortcutsOn(window); },
        [this](std::string_view itemName) { runMenuHandler(itemName); },
        [](std::string_view itemName) {
            if (itemName != menu_items::kAboutApplication && itemName != menu_items::kAbout) return;
            if (AboutWindow *about = AboutWindow::existing()) about->hide();
        },
    });
}

MorvaneApplication::~MorvaneApplication() {
    // ~QApplication still closes the remaining windows, which emits the focus
    // signals after this part of the object is gone; Qt would drop these
    // connections only in ~QObject, too late.
    disconnect(this, &QApplication::focusChanged, this, &MorvaneApplication::updateMenuItems);
    disconnect(this, &QGuiApplication::focusWindowChanged, this, &MorvaneApplication::updateMenuItems);
    SetWindowLinks({});
    // Its menus have no parent; they go with it, before ~QApplication, which
    // no widget may outlive.
    delete Menu::instance();
}

void MorvaneApplication::quitProgram() {
    // A case with unsaved changes asks first, and may keep the program open.
    if (CaseWindow::closeAll()) QCoreApplication::exit(0);
}

void MorvaneApplication::enableMenuItems(MenuItemSwitches &items) {
    items.setItemEnabled(menu_items::kAboutApplication, true);
    const EditAbilities can = AbilitiesOf(focusWidget());
    // Only ever switches on: a window in front may serve an Edit item itself,
    // as the profile window serves Copy, and has switched it on already.
    for (const EditCommand &command : kEditCommands)
        if (can.*command.ability) items.setItemEnabled(command.itemName, true);
}

void MorvaneApplication::updateMenuItems() {
    Menu *menu = Menu::instance();
    menu->disableHandlerEnabledItems();
    if (auto *front = dynamic_cast<MenuClient *>(activeWindow())) front->enableMenuItems(*menu);
    enableMenuItems(*menu);
}

void MorvaneApplication::menuCommand(std::string_view itemName) {
    Q_ASSERT_X(menu_items::IsKnown(itemName), "menuCommand", "no menu item has this name");
    updateMenuItems();
    Menu *menu = Menu::instance();
    const QAction *item = menu->item(itemName);
    if (!item || !item->isEnabled()) return;

    const MenuItemSpec *row = menu->itemRow(itemName);
    if (row && row->itemClass == ItemClass::QuitMenuItem) {
        quitProgram();
        return;
    }
    if (auto *front = dynamic_cast<MenuClient *>(activeWindow()))
        if (front->runMenuHandler(itemName)) return;
    runMenuHandler(itemName);
}

}  // namespace morvane
