// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/description_window.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "about/help_text.h"
#include "ui/form_style.h"
#include "ui/window_links.h"

namespace morvane {
namespace {

constexpr QSize kContentSize(535, 450);
constexpr int kHelpPixels = 11;
constexpr int kTabStopCharacters = 4;
constexpr int kPrintPoints = 10;

// Courier where the desktop has it, otherwise its monospaced font. Typewriter
// faces run wide: at 11 pixels they read like the form's 12-pixel type, and
// the widest line of the scale table still fits the window without wrapping.
QFont HelpFont() {
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(kHelpPixels);
    return font;
}

QTextEdit *MakeArea(QWidget *parent, const char *name, const QRect &place) {
    auto *area = new QTextEdit(parent);
    area->setObjectName(QString::fromLatin1(name));
    area->setGeometry(place);
    area->setLineWrapMode(QTextEdit::WidgetWidth);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setTabChangesFocus(true);
    area->setAcceptRichText(false);
    return area;
}

// The selection stays where it was set but shows only while the area has the
// focus. Taken from the desktop's palette, so it is redone when that changes.
void HideInactiveSelection(QTextEdit *area) {
    const QPalette desktop = QApplication::palette(area);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     desktop.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     desktop.color(QPalette::Active, QPalette::Text));
    area->setPalette(palette);
}

}  // namespace

DescriptionWindow::DescriptionWindow() {
    setObjectName(QStringLiteral("DescriptionWnd"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Description"));
    setWindowFlags(FixedDocumentWindowFlags());

    auto *content = new QWidget(this);
    content->setFixedSize(kContentSize);
    setCentralWidget(content);

    // Never seen: the help area covers it. It is the window's only tab stop,
    // so the help area's selection stays hidden until the user clicks in it.
    auto *describeFld = MakeArea(content, "DescribeFld", {-1, -1, 535, 400});
    describeFld->setReadOnly(true);

    helpArea_ = MakeArea(content, "DescribeFld2", {-1, -1, 537, 431});
    helpArea_->setFont(HelpFont());
    helpArea_->setTabStopDistance(kTabStopCharacters *
                                  QFontMetricsF(helpArea_->font()).horizontalAdvance(QLatin1Char(' ')));
    helpArea_->setPlainText(
        QString::fromStdString(HelpText()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    helpArea_->setFocusPolicy(Qt::ClickFocus);
    helpArea_->setAccessibleName(tr("Description"));
    // The focus rests in the field no one sees, so that is what a screen
    // reader announces when the window opens: it speaks for the help area.
    describeFld->setAccessibleName(tr("Description"));
    describeFld->setAccessibleDescription(helpArea_->toPlainText());

    const auto hideInactiveSelections = [describeFld, this] {
        HideInactiveSelection(describeFld);
        HideInactiveSelection(helpArea_);
    };
    hideInactiveSelections();
    FollowPaletteChanges(this, hideInactiveSelections);

    setTabOrder(describeFld, helpArea_);
    InstallMenuBar(*this);
    // A help window goes away with the desktop's close key or with Escape.
    auto *closeWindow = new QAction(this);
    closeWindow->setObjectName(QStringLiteral("closeWindow"));
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)})
        if (!closeKeys.contains(key)) closeKeys << key;
    closeWindow->setShortcuts(closeKeys);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    addAction(closeWindow);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    addMenuHandlers();
    selectTitle();
}

void DescriptionWindow::selectTitle() {
    const QString title = QString::fromStdString(HelpLines().front());
    QTextCursor selection(helpArea_->document());
    selection.setPosition(0);
    selection.setPosition(int(title.size()), QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    selection.mergeCharFormat(bold);
    helpArea_->setTextCursor(selection);
    helpArea_->document()->setModified(false);
    helpArea_->document()->clearUndoRedoStacks();
}

void DescriptionWindow::addMenuHandlers() {
    addMenuHandler(menu_items::kPrint, [this] {
        onPrint();
        return false;
    });
}

void DescriptionWindow::enableMenuItems(MenuItemSwitches &items) {
    items.setItemEnabled(menu_items::kControl, true);
    items.setItemEnabled(menu_items::kProfile, true);
    items.setItemEnabled(menu_items::kAbout, true);
    items.setItemEnabled(menu_items::kPrint, true);
}

void DescriptionWindow::onPrint() {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) return;
    printHelp(printer);
}

void DescriptionWindow::printHelp(QPrinter &printer) const {
    // On screen the type is sized in pixels, which on a 1200 dpi printer
    // would be specks; paper gets the same face in points. Printing scales
    // the layout from screen units, so the tab stops are measured on screen.
    const std::unique_ptr<QTextDocument> paper(helpArea_->document()->clone());
    QFont font = helpArea_->font();
    font.setPointSize(kPrintPoints);
    paper->setDefaultFont(font);
    QTextOption option = paper->defaultTextOption();
    option.setTabStopDistance(kTabStopCharacters * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
    paper->setDefaultTextOption(option);
    paper->print(&printer);
}

}  // namespace morvane
