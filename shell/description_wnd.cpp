#include "shell/description_wnd.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "converter/control_wnd.h"
#include "shell/about_wnd.h"
#include "shell/handle_about_menu.h"
#include "shell/help_text.h"
#include "shell/menu.h"

namespace morvane {
namespace {

QPointer<DescriptionWnd> &Instance() {
    static QPointer<DescriptionWnd> window;
    return window;
}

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
    // The selection stays where it was set but shows only while the area has
    // the focus.
    QPalette palette = area->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::Text));
    area->setPalette(palette);
    return area;
}

}  // namespace

DescriptionWnd *DescriptionWnd::instance() {
    if (!Instance()) {
        Instance() = new DescriptionWnd;
        Instance()->show();
    }
    return Instance();
}

DescriptionWnd *DescriptionWnd::existing() { return Instance(); }

DescriptionWnd::DescriptionWnd() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Description"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto *content = new QWidget(this);
    content->setFixedSize(kContentSize);
    setCentralWidget(content);

    // Never seen: the help area covers it. It is the window's only tab stop,
    // so the help area's selection stays hidden until the user clicks in it.
    auto *describeFld = MakeArea(content, "DescribeFld", {-1, -1, 535, 400});
    describeFld->setReadOnly(true);

    describeFld2_ = MakeArea(content, "DescribeFld2", {-1, -1, 537, 431});
    describeFld2_->setFont(HelpFont());
    describeFld2_->setTabStopDistance(
        kTabStopCharacters * QFontMetricsF(describeFld2_->font()).horizontalAdvance(QLatin1Char(' ')));
    describeFld2_->setPlainText(
        QString::fromStdString(HelpText()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    describeFld2_->setFocusPolicy(Qt::ClickFocus);
    describeFld2_->setAccessibleName(QStringLiteral("Description"));

    setTabOrder(describeFld, describeFld2_);
    Menu::instance()->installOn(*this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    AddMenuHandlers();
    Event_Open();
}

DescriptionWnd::~DescriptionWnd() = default;

void DescriptionWnd::Event_Open() {
    const QString title = QString::fromStdString(HelpLines().front());
    QTextCursor selection(describeFld2_->document());
    selection.setPosition(0);
    selection.setPosition(int(title.size()), QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    selection.mergeCharFormat(bold);
    describeFld2_->setTextCursor(selection);
    describeFld2_->document()->setModified(false);
    describeFld2_->document()->clearUndoRedoStacks();
}

void DescriptionWnd::AddMenuHandlers() {
    AddMenuHandler(QStringLiteral("ControlMenuItem"), [] {
        BringToFront(ControlWnd::instance());
        return false;
    });
    AddMenuHandler(QStringLiteral("AboutMenuItem"), [] {
        BringToFront(AboutWnd::instance());
        return false;
    });
    AddMenuHandler(QStringLiteral("Print"), [this] {
        Print_Action();
        return false;
    });
}

void DescriptionWnd::Event_EnableMenuItems(MenuItemSwitches &items) {
    items.setItemEnabled(QStringLiteral("ControlMenuItem"), true);
    items.setItemEnabled(QStringLiteral("AboutMenuItem"), true);
    items.setItemEnabled(QStringLiteral("Print"), true);
}

void DescriptionWnd::Print_Action() {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) return;
    printHelp(printer);
}

void DescriptionWnd::printHelp(QPrinter &printer) const {
    // On screen the type is sized in pixels, which on a 1200 dpi printer
    // would be specks; paper gets the same face in points. Printing scales
    // the layout from screen units, so the tab stops are measured on screen.
    const std::unique_ptr<QTextDocument> paper(describeFld2_->document()->clone());
    QFont font = describeFld2_->font();
    font.setPointSize(kPrintPoints);
    paper->setDefaultFont(font);
    QTextOption option = paper->defaultTextOption();
    option.setTabStopDistance(kTabStopCharacters * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
    paper->setDefaultTextOption(option);
    paper->print(&printer);
}

}  // namespace morvane
