// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/converter_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include "converter/score_field.h"
#include "engine/spoken_result.h"
#include "form/field_table.h"
#include "form/key_rules.h"
#include "ui/accessibility.h"
#include "ui/canvas.h"
#include "ui/desktop_wording.h"
#include "ui/form_style.h"
#include "ui/key_events.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/user_alerts.h"
#include "ui/window_links.h"

namespace morvane {
namespace {

constexpr QSize kContentSize(535, 445);
constexpr int kFieldPixels = 12;
constexpr int kButtonPixels = 12;
constexpr int kCreditPixels = 10;
constexpr int kRangeNotePixels = 10;

QRect ToQRect(const PixelRect &r) { return {r.left, r.top, r.width, r.height}; }

// The captions were drawn for 12-pixel bold type in narrow boxes. Wider
// desktop fonts would clip "raw score mean", and so would longer words in
// another language ("Rohwert-Mittelwert"), so take the largest size up to 12
// pixels at which every caption fits its box.
QFont CaptionFont() {
    for (int pixels = 12; pixels > 7; --pixels) {
        const QFont font = PixelFont(pixels, true);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const FieldSpec &row : kFieldSpecs) {
            fits = fits && metrics.horizontalAdvance(Translated(row.caption)) <= row.labelRect.width &&
                   metrics.height() <= row.labelRect.height;
        }
        if (fits) return font;
    }
    return PixelFont(8, true);
}

// The raw-score group: a box in the form's ground with a two-pixel bevel.
// It inherits the form's palette, so a palette change repaints it.
class BevelBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        const FormColours colours = FormColours::For(QApplication::palette(this));
        QPainter painter(this);
        const QRect box = rect();
        painter.fillRect(box, colours.ground);
        painter.fillRect(0, 0, box.width(), 2, colours.bevelLight);
        painter.fillRect(0, 0, 2, box.height(), colours.bevelLight);
        painter.fillRect(0, box.height() - 2, box.width(), 2, colours.bevelDark);
        painter.fillRect(box.width() - 2, 0, 2, box.height(), colours.bevelDark);
    }
};

QLabel *MakeLabel(QWidget *parent, std::string_view name, const QString &text, const QRect &place,
                  const QFont &font) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(ToQString(name));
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

}  // namespace

ConverterWindow::ConverterWindow() {
    InstallAccessibleRoles();
    setObjectName(QStringLiteral("ControlWnd"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Morvane"));
    setWindowFlags(FixedDocumentWindowFlags());
    createControls();
    InstallMenuBar(*this);
    // The content area keeps its size under the menu bar; the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ConverterWindow::createControls() {
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("form"));
    form->setFixedSize(kContentSize);
    UseFormBackground(form);
    setCentralWidget(form);

    auto *group = new BevelBox(form);
    group->setObjectName(QStringLiteral("Rectangle1"));
    group->setGeometry(50, 85, 430, 75);

    createFields(form);

    auto *clear = MakeButton(form, "ClearBtn", tr("Clear"), {417, 390, 70, 30});
    auto *calculate = MakeButton(form, "CalculateBtn", tr("Calculate"), {45, 390, 80, 30});
    connect(clear, &QPushButton::clicked, this, &ConverterWindow::onClear);
    connect(calculate, &QPushButton::clicked, this, &ConverterWindow::onCalculate);
    // The buttons stay out of the tab order; Return calculates from any field,
    // and Escape clears the form.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &ConverterWindow::onClear);

    auto *banner = MakeCanvas(form, "Canvas1", Picture::titleBanner, {11, 3, 510, 36});
    ExposeAs(banner, QAccessible::Graphic);
    banner->setAccessibleName(QStringLiteral("Morvane"));
    auto *info = MakeCanvas(form, "Canvas2", Picture::information, {250, 388, 32, 32});
    ExposeAsPressable(info);
    info->setAccessibleName(tr("Description"));
    info->setCursor(Qt::PointingHandCursor);
    connect(info, &Canvas::mouseDown, this, &ConverterWindow::onInformationClicked);

    // Created after the banner so that it lies over the banner's lowest pixels.
    auto *credit = MakeLabel(form, "cTxt", tr("A standard-score converter by the Morvane authors"),
                             {11, 35, 510, 20}, PixelFont(kCreditPixels));
    SetFormInk(credit, FormInk::credit);

    //: Shown when a result lay beyond its scale's range and is written at the limit, with a star. The box
    //: is 100 pixels wide and has room for two lines.
    rangeNote_ = new QLabel(tr("* held at the scale's limit"), form);
    rangeNote_->setObjectName(QStringLiteral("boundtext"));
    rangeNote_->setGeometry(380, 320, 100, 28);
    rangeNote_->setFont(PixelFont(kRangeNotePixels));
    rangeNote_->setWordWrap(true);
    rangeNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rangeNote_->setAccessibleName(rangeNote_->text());
    SetFormInk(rangeNote_, FormInk::note);
    rangeNote_->hide();
}

void ConverterWindow::createFields(QWidget *form) {
    const QFont captionFont = CaptionFont();
    const QFont fieldFont = PixelFont(kFieldPixels);
    QLineEdit *previous = nullptr;
    for (const FieldSpec &row : kFieldSpecs) {
        auto *edit = new ScoreField(form);
        edit->setObjectName(ToQString(FieldName(row.field)));
        edit->setGeometry(ToQRect(row.fieldRect));
        edit->setFont(fieldFont);
        edit->setAlignment(Qt::AlignCenter);
        const QString caption = Translated(row.caption);
        edit->setAccessibleName(caption);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::returnPressed, this, &ConverterWindow::onCalculate);
        fields_[FieldIndex(row.field)] = edit;

        auto *label = MakeLabel(form, row.labelName, caption, ToQRect(row.labelRect), captionFont);
        label->setBuddy(edit);

        if (previous) setTabOrder(previous, edit);
        previous = edit;
    }
    field(FieldId::raw)->setFocus();
}

std::string ConverterWindow::fieldText(FieldId id) const { return field(id)->text().toStdString(); }

void ConverterWindow::setFieldText(FieldId id, const std::string &text) {
    field(id)->setText(QString::fromStdString(text));
}

void ConverterWindow::setRangeLabelVisible(bool visible) { rangeNote_->setVisible(visible); }

const Wording &ConverterWindow::wording() const { return DesktopWording::instance(); }

void ConverterWindow::focusField(FieldId id) { field(id)->setFocus(Qt::OtherFocusReason); }

void ConverterWindow::showMessage(const std::string &message) {
    ShowMessage(this, QString::fromStdString(message));
}

void ConverterWindow::onCalculate() {
    std::optional<FinishedConversion> finished = CalculateCommand(*this);
    if (!finished) return;
    conversionFinished_ = true;
    lastConversion_ = std::move(finished);
    announceResult(*lastConversion_);
    emit conversionCompleted(*lastConversion_);
    ConversionFeed::instance()->publish(*lastConversion_);
}

// Qt 6.4 has no announcement event for assistive technology. Screen readers
// do speak a new description of the focused widget, so the result line
// becomes the description of the field the user is in, until it loses the
// focus; tabbing back later then reads no stale result.
void ConverterWindow::announceResult(const FinishedConversion &conversion) {
    withdrawAnnouncement();
    QWidget *focus = QApplication::focusWidget();
    QWidget *speaker = focus && focus->window() == this ? focus : centralWidget();
    speaker->setAccessibleDescription(
        QString::fromStdString(SpokenResult(conversion.input, conversion.result, wording())));
    announcedIn_ = speaker;
}

void ConverterWindow::withdrawAnnouncement() {
    if (announcedIn_) announcedIn_->setAccessibleDescription(QString());
    announcedIn_ = nullptr;
}

void ConverterWindow::onClear() {
    withdrawAnnouncement();
    for (QLineEdit *edit : fields_) edit->clear();
    conversionFinished_ = false;
    rangeNote_->hide();
    field(FieldId::raw)->setFocus(Qt::OtherFocusReason);
}

void ConverterWindow::onInformationClicked() { OpenByMenuItem(menu_items::kDescription); }

bool ConverterWindow::onFieldKey(FieldId id, const QKeyEvent &key) {
    if (IsModifierAlone(key)) return false;
    return refusesFieldCode(id, KeyCode(key));
}

bool ConverterWindow::refusesFieldCode(FieldId id, char32_t code) {
    const KeyVerdict verdict =
        JudgeKey(id, code, conversionFinished_, DesktopWording::decimalSeparator().unicode());
    for (FieldId cleared : verdict.clears) field(cleared)->clear();
    if (verdict.hideRangeLabel) rangeNote_->hide();
    if (verdict.accepted) return false;
    Beep();
    return true;
}

// What an input method commits (the digits of a Japanese or Arabic keyboard,
// a word from a phrase list) is typed too, though no key event carries it.
// The rule judges each character; one it refuses refuses the lot, as a
// refused key is discarded. A commit brings no editing keys, so control
// characters count as refused.
bool ConverterWindow::onFieldInput(FieldId id, const QInputMethodEvent &input) {
    const QList<uint> codes = input.commitString().toUcs4();
    if (codes.isEmpty()) return false;
    const char32_t point = DesktopWording::decimalSeparator().unicode();
    for (const uint code : codes) {
        if (code < 32 || code == kDeleteCode || !JudgeKey(id, code, conversionFinished_, point).accepted) {
            Beep();
            return true;
        }
    }
    return refusesFieldCode(id, codes.front());
}

bool ConverterWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut && watched == announcedIn_) withdrawAnnouncement();
    if (event->type() == QEvent::KeyPress) {
        for (FieldId id : kAllFields)
            if (watched == field(id)) return onFieldKey(id, *static_cast<QKeyEvent *>(event));
    }
    if (event->type() == QEvent::InputMethod) {
        for (FieldId id : kAllFields)
            if (watched == field(id)) return onFieldInput(id, *static_cast<QInputMethodEvent *>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

bool ConverterWindow::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate) onActivated();
    return QMainWindow::event(event);
}

void ConverterWindow::onActivated() {
    HideByMenuItem(menu_items::kAboutApplication);
    conversionFinished_ = false;
}

void ConverterWindow::closeEvent(QCloseEvent *event) {
    event->accept();
    // The converter is the main window: closing it ends the program, whatever
    // other windows are open.
    QCoreApplication::exit(0);
}

void ConverterWindow::enableMenuItems(MenuItemSwitches &items) {
    items.setItemEnabled(menu_items::kControl, false);
    items.setItemEnabled(menu_items::kDescription, true);
    items.setItemEnabled(menu_items::kProfile, true);
    items.setItemEnabled(menu_items::kAbout, true);
}

}  // namespace morvane
