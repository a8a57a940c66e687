/*
 * Lays out a fixed-size form from kFieldSpecs and turns what the user does there into conversions.
 * Key presses in a score field go first to eventFilter, where JudgeKey may refuse them or have
 * fields emptied; Calculate and Return hand the window itself to CalculateCommand. Clear and
 * window activation both set the shared CalculatedFlag back to "no". The menu bar and the other
 * windows are reached through Links(), so setLinks has to run before the first instance() call if
 * the window is to get its menu bar.
 */
#include "converter/control_wnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "converter/canvas.h"
#include "converter/field_table.h"
#include "converter/key_rules.h"
#include "converter/pictures.h"
#include "converter/user_alerts.h"
#include "engine/calculated_flag.h"

namespace morvane {
namespace {

// The window deletes itself on close, and the QPointer then turns null by itself. That lets
// instance() build a new window instead of returning a dead pointer.
QPointer<ControlWnd> &Instance() {
    static QPointer<ControlWnd> window;
    return window;
}

ConverterLinks &Links() {
    static ConverterLinks links;
    return links;
}

// Calling an empty std::function throws std::bad_function_call, so an unset link is passed over
// here.
void Call(const std::function<void()> &link) {
    if (link) link();
}

constexpr QSize kContentSize(535, 445);
constexpr int kFieldPixels = 12;
constexpr int kButtonPixels = 12;
constexpr int kCreditPixels = 10;
constexpr int kRangeNotePixels = 10;
const QColor kDarkBlue(0, 0, 128);
const QColor kGrey(127, 127, 127);

QRect ToQRect(const PixelRect &r) { return {r.left, r.top, r.width, r.height}; }

// Sized in pixels, not points, because the boxes are laid out in pixels too; a point size would
// grow with the screen's DPI and could outgrow them.
QFont PixelFont(int pixels, bool bold = false) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The captions were drawn for 12-pixel bold type in narrow boxes. Wider
// desktop fonts would clip "raw score mean", so take the largest size up to
// 12 pixels at which every caption fits its box.
QFont CaptionFont() {
    // Tries 12, 11, 10, 9 and 8. When even 8 is too big, the return below the loop still gives 8,
    // so that is the floor and a caption may then be clipped.
    for (int pixels = 12; pixels > 7; --pixels) {
        const QFont font = PixelFont(pixels, true);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const FieldSpec &row : kFieldSpecs) {
            const QString caption = QString::fromUtf8(row.caption.data(), row.caption.size());
            fits = fits && metrics.horizontalAdvance(caption) <= row.labelRect.width &&
                   metrics.height() <= row.labelRect.height;
        }
        if (fits) return font;
    }
    return PixelFont(8, true);
}

// The key as a character code: Backspace 8, Delete 127, control and navigation
// keys below 32, printable characters themselves.
char32_t KeyCode(const QKeyEvent &key) {
    switch (key.key()) {
        case Qt::Key_Backspace:
            return kBackspaceCode;
        case Qt::Key_Delete:
            return kDeleteCode;
        default:
            break;
    }
    // Ctrl and Meta combinations are shortcuts (copy, paste, undo); Ctrl with
    // Alt is AltGr on Windows and types a character.
    const auto modifiers = key.modifiers();
    // Ctrl+C has Control without Alt, so it gives 0. AltGr+Q on a German keyboard arrives on
    // Windows as Ctrl+Alt and goes on to its text, '@'.
    const bool shortcut =
        (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier);
    const QString text = key.text();
    if (shortcut || text.isEmpty()) return 0;
    // UCS-4 joins a surrogate pair into one code, so a character outside the 16-bit range is
    // judged whole. Only the first character of the text counts.
    return text.toUcs4().value(0, 0);
}

// The raw-score group: a white box with a two-pixel bevel.
class BevelBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The dark edges are painted last, so they take the top right and bottom left corners, where
    // they cross the light ones.
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const QRect box = rect();
        painter.fillRect(box, Qt::white);
        const QColor light(204, 204, 204), dark(102, 102, 102);
        painter.fillRect(0, 0, box.width(), 2, light);
        painter.fillRect(0, 0, 2, box.height(), light);
        painter.fillRect(0, box.height() - 2, box.width(), 2, dark);
        painter.fillRect(box.width() - 2, 0, 2, box.height(), dark);
    }
};

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, const QRect &place,
                  const QFont &font) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text, const QRect &place) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(PixelFont(kButtonPixels));
    button->setAccessibleName(text);
    // The buttons take no focus, so a click leaves the caret in the field the
    // user was typing in.
    button->setFocusPolicy(Qt::NoFocus);
    button->setDefault(true);
    return button;
}

Canvas *MakeCanvas(QWidget *parent, const char *name, Picture picture, const QRect &place) {
    auto *canvas = new Canvas(parent);
    canvas->setObjectName(QString::fromLatin1(name));
    canvas->setPicture(picture);
    canvas->setGeometry(place);
    return canvas;
}

void SetTextColour(QWidget *widget, const QColor &colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

ControlWnd *ControlWnd::instance() {
    if (!Instance()) {
        // existing() stays null until the constructor returns, so an installMenuBar link that
        // called instance() would start building a second window. The pointer is stored before
        // show(), so code run by showing the window can already find it.
        Instance() = new ControlWnd;
        Instance()->show();
    }
    return Instance();
}

ControlWnd *ControlWnd::existing() { return Instance(); }

// Replaces all four links at once. The constructor reads installMenuBar once, while the others are
// looked up at each use and so may be set later.
void ControlWnd::setLinks(ConverterLinks links) { Links() = std::move(links); }

ControlWnd::ControlWnd() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Morvane"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    createControls();
    if (Links().installMenuBar) Links().installMenuBar(*this);
    // The content area keeps its size under the menu bar; the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    AddMenuHandlers();
}

void ControlWnd::createControls() {
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("form"));
    form->setFixedSize(kContentSize);
    form->setAutoFillBackground(true);
    QPalette white = form->palette();
    white.setColor(QPalette::Window, Qt::white);
    form->setPalette(white);
    setCentralWidget(form);

    // Siblings stack in the order they are created, so the box has to come before createFields or
    // it would cover any field inside it.
    auto *group = new BevelBox(form);
    group->setObjectName(QStringLiteral("Rectangle1"));
    group->setGeometry(50, 85, 430, 75);

    createFields(form);

    auto *clear = MakeButton(form, "ClearBtn", QStringLiteral("Clear"), {417, 390, 70, 30});
    auto *calculate = MakeButton(form, "CalculateBtn", QStringLiteral("Calculate"), {45, 390, 80, 30});
    connect(clear, &QPushButton::clicked, this, &ControlWnd::ClearBtn_Action);
    connect(calculate, &QPushButton::clicked, this, &ControlWnd::CalculateBtn_Action);

    MakeCanvas(form, "Canvas1", Picture::titleBanner, {11, 3, 510, 36});
    auto *info = MakeCanvas(form, "Canvas2", Picture::information, {250, 388, 32, 32});
    info->setAccessibleName(QStringLiteral("Description"));
    info->setCursor(Qt::PointingHandCursor);
    connect(info, &Canvas::mouseDown, this, &ControlWnd::Canvas2_MouseDown);

    // Created after the banner so that it lies over the banner's lowest pixels.
    auto *credit =
        MakeLabel(form, "cTxt", QStringLiteral("A standard-score converter by the Morvane authors"),
                  {11, 35, 510, 20}, PixelFont(kCreditPixels));
    SetTextColour(credit, kDarkBlue);

    boundtext_ = new QLabel(QStringLiteral("* held at the scale's limit"), form);
    boundtext_->setObjectName(QStringLiteral("boundtext"));
    boundtext_->setGeometry(380, 320, 100, 28);
    boundtext_->setFont(PixelFont(kRangeNotePixels));
    boundtext_->setWordWrap(true);
    boundtext_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    boundtext_->setAccessibleName(boundtext_->text());
    SetTextColour(boundtext_, kGrey);
    boundtext_->hide();
}

void ControlWnd::createFields(QWidget *form) {
    const QFont captionFont = CaptionFont();
    const QFont fieldFont = PixelFont(kFieldPixels);
    QLineEdit *previous = nullptr;
    // The order of kFieldSpecs is also the tab order, since each field is chained to the one
    // before.
    for (const FieldSpec &row : kFieldSpecs) {
        auto *edit = new QLineEdit(form);
        const std::string_view name = FieldName(row.field);
        edit->setObjectName(QString::fromLatin1(name.data(), name.size()));
        edit->setGeometry(ToQRect(row.fieldRect));
        edit->setFont(fieldFont);
        edit->setAlignment(Qt::AlignCenter);
        const QString caption = QString::fromUtf8(row.caption.data(), row.caption.size());
        edit->setAccessibleName(caption);
        edit->installEventFilter(this);
        // Return goes through the event filter first, so this fires only if JudgeKey accepts its
        // code, 13.
        connect(edit, &QLineEdit::returnPressed, this, &ControlWnd::CalculateBtn_Action);
        fields_[FieldIndex(row.field)] = edit;

        // labelName goes in as a bare pointer without its length, so each name in the table must
        // end with a null character.
        auto *label = MakeLabel(form, row.labelName.data(), caption, ToQRect(row.labelRect), captionFont);
        label->setBuddy(edit);

        if (previous) setTabOrder(previous, edit);
        previous = edit;
    }
    // The window is not shown yet; Qt remembers the choice and gives this field the focus when the
    // window becomes active.
    field(FieldId::raw)->setFocus();
}

std::string ControlWnd::fieldText(FieldId id) const { return field(id)->text().toStdString(); }

void ControlWnd::setFieldText(FieldId id, const std::string &text) {
    field(id)->setText(QString::fromStdString(text));
}

void ControlWnd::setRangeLabelVisible(bool visible) { boundtext_->setVisible(visible); }

void ControlWnd::focusField(FieldId id) { field(id)->setFocus(Qt::OtherFocusReason); }

void ControlWnd::showMessage(const std::string &message) {
    ShowMessage(this, QString::fromStdString(message));
}

void ControlWnd::CalculateBtn_Action() { CalculateCommand(*this); }

void ControlWnd::ClearBtn_Action() {
    // clear() sends no key event, so the key rule is not asked here, and the flag and the note
    // have to be reset separately.
    for (QLineEdit *edit : fields_) edit->clear();
    CalculatedFlag = "no";
    boundtext_->hide();
    field(FieldId::raw)->setFocus(Qt::OtherFocusReason);
}

void ControlWnd::Canvas2_MouseDown() { Call(Links().showDescription); }

bool ControlWnd::Field_KeyDown(FieldId id, char32_t code) {
    // Fields are emptied before the key goes on, so an accepted digit lands in a field already
    // cleared. The clearing is carried out whether or not the key is accepted. A refused key also
    // beeps, and true makes eventFilter drop it.
    const KeyVerdict verdict = JudgeKey(id, code, ConversionFinished());
    for (FieldId cleared : verdict.clears) field(cleared)->clear();
    if (verdict.hideRangeLabel) boundtext_->hide();
    if (verdict.accepted) return false;
    Beep();
    return true;
}

// The filter sees a key before the field does, and returning true keeps it from the field. A key
// in a score field is settled here; other events go to the base class.
bool ControlWnd::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        for (const FieldSpec &row : kFieldSpecs) {
            if (watched == field(row.field))
                return Field_KeyDown(row.field, KeyCode(*static_cast<QKeyEvent *>(event)));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool ControlWnd::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate) Event_Activate();
    return QMainWindow::event(event);
}

// Runs each time the window becomes active, the first time included. Results stay in their fields;
// only the flag is dropped.
void ControlWnd::Event_Activate() {
    Call(Links().hideAbout);
    CalculatedFlag = "no";
}

// exit() only tells the event loop to stop, so this handler still returns and the close runs its
// course.
void ControlWnd::closeEvent(QCloseEvent *event) {
    event->accept();
    // The converter is the main window: closing it ends the program, whatever
    // other windows are open.
    QCoreApplication::exit(0);
}

// The handlers look the links up when they are called, not now, so they follow a later setLinks.
void ControlWnd::AddMenuHandlers() {
    AddMenuHandler(QStringLiteral("DescriptionMenuItem"), [] {
        Call(Links().showDescription);
        return false;
    });
    AddMenuHandler(QStringLiteral("AboutQuen"), [] {
        Call(Links().showAbout);
        return false;
    });
}

void ControlWnd::Event_EnableMenuItems(MenuItemSwitches &items) {
    items.setItemEnabled(QStringLiteral("ControlMenuItem"), false);
    items.setItemEnabled(QStringLiteral("DescriptionMenuItem"), true);
    items.setItemEnabled(QStringLiteral("AboutMenuItem"), true);
}

}  // namespace morvane
