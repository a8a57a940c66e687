// SPDX-License-Identifier: GPL-3.0-or-later
#include "case_window/case_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

#include "case_window/case_picture.h"
#include "case_window/case_report_page.h"
#include "case_window/case_table.h"
#include "case_window/case_texts.h"
#include "engine/case/case_age.h"
#include "engine/descriptive_bands.h"
#include "engine/number_text.h"
#include "ui/button_strip.h"
#include "ui/desktop_wording.h"
#include "ui/window_links.h"

namespace morvane {
namespace {

// Builds the page on which a battery is typed and keeps what it shows in step with case_. An edit
// travels one way: readPerson, readSettings or the testEdited handler copies the controls into
// case_, then changed marks the window modified and recompute derives results_ and refreshes the
// table, picture and sentences. load goes the other way, from a Case into the controls, with
// loading_ raised so that the handlers stay quiet. The constructor builds the controls but fills
// in no case, so load has to follow it.
constexpr QSize kStartSize(1240, 860);

// Makes a label whose text can be reached, selected and copied by mouse or keyboard. With the
// plain text format, characters such as < are shown as they are instead of being read as markup.
QLabel *SentenceLabel(QWidget *parent, const char *name, const QString &accessibleName) {
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Has to follow setTextInteractionFlags: with TextSelectableByKeyboard that call sets the
    // policy to ClickFocus, and Tab would then pass the label by.
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleName(accessibleName);
    return label;
}

QLineEdit *Field(QWidget *parent, const char *name, const QString &accessibleName) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    return field;
}

QString Q(const std::string &text) { return QString::fromStdString(text); }

}  // namespace

// The order counts. The handlers connected in the build functions lead to recompute, which uses
// the table, the picture and the sentence labels, so nothing may set them off before all of these
// exist.
CaseWindow::CaseWindow() {
    setObjectName(QStringLiteral("CaseWindow"));
    // An accepted close deletes the window, so a pointer kept from newCase or open is no longer
    // valid after that.
    setAttribute(Qt::WA_DeleteOnClose);

    // The parts built with the window as parent move to this widget when their layout joins the
    // page, because Qt gives a layout's widgets the parent that the layout serves.
    auto *content = new QWidget;
    auto *page = new QVBoxLayout(content);
    auto *top = new QHBoxLayout;
    top->addWidget(buildPerson(), 3);
    top->addWidget(buildSettings(), 2);
    top->addWidget(buildFileButtons(), 0, Qt::AlignTop);
    page->addLayout(top);

    auto *tableLabel = new QLabel(tr("&Tests"), content);
    table_ = new CaseTable(content);
    tableLabel->setBuddy(table_);
    table_->setMinimumHeight(260);
    page->addWidget(tableLabel);
    page->addWidget(table_, 1);
    page->addWidget(buildRowButtons());

    auto *lower = new QHBoxLayout;
    picture_ = new CasePictureView(content);
    lower->addWidget(picture_, 3, Qt::AlignTop);
    auto *sentences = new QVBoxLayout;
    strengths_ = SentenceLabel(content, "strengthsSentence", tr("Strengths and weaknesses"));
    composites_ = SentenceLabel(content, "compositeSentences", tr("Composites"));
    lowScores_ = SentenceLabel(content, "lowScoreSentence", tr("How common the low scores are"));
    for (QLabel *label : {strengths_, composites_, lowScores_}) sentences->addWidget(label);
    sentences->addStretch();
    lower->addLayout(sentences, 2);
    page->addLayout(lower);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page scrolls to the control Tab reaches; the area itself is no stop.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);
    setCentralWidget(scroll);

    InstallMenuBar(*this);
    addMenuHandlers();
    auto *closeWindow = new QAction(this);
    closeWindow->setObjectName(QStringLiteral("closeWindow"));
    // Ctrl+W is added because the platform's own list of close keys need not include it.
    closeWindow->setShortcuts(QKeySequence::keyBindings(QKeySequence::Close)
                              << QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    // Being a child of the window is not enough: a shortcut works once its action has been added
    // to a widget.
    addAction(closeWindow);

    // Test rows come first and match case_.tests by index, with the composites after them. In a
    // case of 12 tests, row 11 is the last test and row 12 a composite, which is left alone. While
    // load fills the table, loading_ keeps its signals from writing back into the case.
    connect(table_, &CaseTable::testEdited, this, [this](int row) {
        if (loading_ || row >= int(case_.tests.size())) return;
        case_.tests[std::size_t(row)] = table_->testAt(row);
        changed();
    });
    // The first thing to type is who was tested.
    setFocusProxy(name_);
    name_->setFocus();
    resize(kStartSize);
}

QWidget *CaseWindow::buildPerson() {
    auto *box = new QWidget(this);
    auto *form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    name_ = Field(box, "nameField", tr("Name or code"));
    birth_ = Field(box, "birthField", tr("Date of birth"));
    testing_ = Field(box, "testingField", tr("Date of testing"));
    for (QLineEdit *date : {birth_, testing_}) {
        //: How a date is typed; keep the digits' order, which is the one the file stores.
        date->setPlaceholderText(tr("YYYY-MM-DD"));
        date->setAccessibleDescription(tr("As year, month and day: 2016-09-21"));
    }
    age_ = SentenceLabel(box, "ageLabel", tr("Age at testing"));
    examiner_ = Field(box, "examinerField", tr("Examiner"));
    notes_ = new QPlainTextEdit(box);
    notes_->setObjectName(QStringLiteral("notesField"));
    notes_->setAccessibleName(tr("Notes"));
    // Otherwise Tab would go into the notes as a character instead of moving on to the next
    // control.
    notes_->setTabChangesFocus(true);
    // Room for about three lines: with a line height of 16 pixels this gives 16 * 3 + 12 = 60.
    notes_->setFixedHeight(notes_->fontMetrics().height() * 3 + 12);
    form->addRow(tr("&Name or code:"), name_);
    form->addRow(tr("Date of &birth:"), birth_);
    form->addRow(tr("Date of testin&g:"), testing_);
    form->addRow(tr("Age at testing:"), age_);
    form->addRow(tr("E&xaminer:"), examiner_);
    form->addRow(tr("N&otes:"), notes_);
    // textEdited comes from the user's typing and not from setText, so load can fill these fields
    // without setting off the handler. readPerson goes first because recompute, reached through
    // changed, works from case_ and not from the fields.
    for (QLineEdit *field : {name_, birth_, testing_, examiner_})
        connect(field, &QLineEdit::textEdited, this, [this] {
            readPerson();
            changed();
        });
    // QPlainTextEdit has no textEdited; textChanged is also raised by setPlainText, so this
    // handler needs its own check of loading_.
    connect(notes_, &QPlainTextEdit::textChanged, this, [this] {
        if (loading_) return;
        readPerson();
        changed();
    });
    return box;
}

QWidget *CaseWindow::buildSettings() {
    auto *box = new QWidget(this);
    auto *form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    bands_ = new QComboBox(box);
    bands_->setObjectName(QStringLiteral("bandSystemList"));
    bands_->setAccessibleName(tr("Range system"));
    // Each entry carries the engine's key as its data. readSettings stores that key and load finds
    // the entry by it, so the visible name is free to change with the language.
    for (const BandSystemInfo &system : BandSystems())
        bands_->addItem(Translated(system.shortName), Q(std::string(system.key)));
    level_ = new QComboBox(box);
    level_->setObjectName(QStringLiteral("levelList"));
    level_->setAccessibleName(tr("Confidence level"));
    // The data is an int, as confidenceLevel is, so that findData in load can match the two.
    for (int level : {68, 90, 95, 99}) level_->addItem(tr("%1 %").arg(level), level);
    axis_ = new QComboBox(box);
    axis_->setObjectName(QStringLiteral("axisList"));
    axis_->setAccessibleName(tr("Picture axis"));
    axis_->addItem(QStringLiteral("z"), QStringLiteral("z"));
    axis_->addItem(QStringLiteral("T"), QStringLiteral("t"));
    axis_->addItem(tr("IQ"), QStringLiteral("wechsler"));
    axis_->addItem(tr("Percentile rank"), QStringLiteral("percentile"));
    averageR_ = Field(box, "averageRField", tr("Average correlation between the tests"));
    averageR_->setAccessibleDescription(tr("For composites and for how common low scores are, e.g. 0.45"));
    cutOffScale_ = new QComboBox(box);
    cutOffScale_->setObjectName(QStringLiteral("cutOffScaleList"));
    cutOffScale_->setAccessibleName(tr("Cut-off for low scores, as"));
    cutOffScale_->addItem(tr("Percentile rank"), QStringLiteral("percentile"));
    cutOffScale_->addItem(QStringLiteral("z"), QStringLiteral("z"));
    cutOffValue_ = Field(box, "cutOffField", tr("Cut-off for low scores"));
    auto *cutOff = new QHBoxLayout;
    cutOff->addWidget(cutOffScale_);
    cutOff->addWidget(cutOffValue_);
    form->addRow(tr("Range s&ystem:"), bands_);
    form->addRow(tr("Confidence &level:"), level_);
    form->addRow(tr("Picture &axis:"), axis_);
    form->addRow(tr("Average &r:"), averageR_);
    form->addRow(tr("Low-score c&ut-off:"), cutOff);
    // QFormLayout makes a row's field the label's buddy when the field is a widget. This row holds
    // a layout, so the label's Alt key is given its target by hand.
    if (auto *label = qobject_cast<QLabel *>(form->labelForField(cutOff))) label->setBuddy(cutOffScale_);
    // Connected after the lists are filled, since the first addItem moves a list from no entry to
    // entry 0 and raises currentIndexChanged. At that point loading_ is false and table_ still
    // null: the handler would overwrite the remembered choices, and recompute would go through a
    // null pointer.
    for (QComboBox *list : {bands_, level_, axis_, cutOffScale_})
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            readSettings();
            changed();
        });
    for (QLineEdit *field : {averageR_, cutOffValue_})
        connect(field, &QLineEdit::textEdited, this, [this] {
            readSettings();
            changed();
        });
    return box;
}

QWidget *CaseWindow::buildRowButtons() {
    auto *buttons = new ButtonStrip(this, Qt::Horizontal);
    buttons->add(tr("A&dd Test"), "addTestButton", [this] { addTest(); });
    buttons->add(tr("Remove"), "removeButton", [this] { removeSelectedRows(); });
    buttons->add(tr("Move Up"), "moveUpButton", [this] { moveCurrentRow(-1); });
    buttons->add(tr("Move Down"), "moveDownButton", [this] { moveCurrentRow(+1); });
    buttons->add(tr("Ma&ke Composite"), "compositeButton", [this] { makeComposite(); });
    buttons->addStretch();
    return buttons;
}

void CaseWindow::load(const Case &theCase, const QString &path) {
    // setCurrentIndex and setPlainText raise change signals. Without this flag the first list set
    // would make readSettings copy the other lists, not yet filled, over the case just taken in
    // and into the remembered settings.
    loading_ = true;
    case_ = theCase;
    path_ = path;
    const CasePerson &person = case_.person;
    name_->setText(Q(person.name));
    birth_->setText(Q(person.birthDate));
    testing_->setText(Q(person.testDate));
    examiner_->setText(Q(person.examiner));
    notes_->setPlainText(Q(person.notes));
    const CaseSettings &settings = case_.settings;
    // findData gives -1 for a value the list does not have, and an index of -1 would leave the
    // list blank; max turns it into entry 0.
    bands_->setCurrentIndex(std::max(0, bands_->findData(Q(settings.bandSystem))));
    level_->setCurrentIndex(std::max(0, level_->findData(settings.confidenceLevel)));
    axis_->setCurrentIndex(std::max(0, axis_->findData(Q(settings.axis))));
    averageR_->setText(case_.correlations.average ? LocalNumber(PlainDecimal(*case_.correlations.average))
                                                  : QString());
    // A matrix from the file stands; the field can only give one average.
    averageR_->setEnabled(case_.correlations.matrix.empty());
    cutOffScale_->setCurrentIndex(std::max(0, cutOffScale_->findData(Q(settings.cutOff.scale))));
    cutOffValue_->setText(LocalNumber(PlainDecimal(settings.cutOff.value)));
    // The rows are built from the results, so these are worked out first. The recompute below
    // cannot replace showCase, as it refreshes results and marks but leaves the typed cells alone.
    results_ = ResultsOf(case_);
    table_->showCase(case_, results_);
    loading_ = false;
    recompute();
    // A case just loaded counts as saved, so closing it untouched asks nothing. That is also why
    // load calls recompute directly and not through changed.
    setWindowModified(false);
    updateTitle();
}

// Takes all the fields, whichever was edited. A date is stored even when it cannot be read, so
// that recompute can tell it from an empty one and ask for the right form.
void CaseWindow::readPerson() {
    if (loading_) return;
    CasePerson &person = case_.person;
    person.name = name_->text().toStdString();
    person.birthDate = birth_->text().trimmed().toStdString();
    person.testDate = testing_->text().trimmed().toStdString();
    person.examiner = examiner_->text().toStdString();
    person.notes = notes_->toPlainText().toStdString();
    updateTitle();
}

void CaseWindow::readSettings() {
    if (loading_) return;
    CaseSettings &settings = case_.settings;
    settings.bandSystem = bands_->currentData().toString().toStdString();
    settings.confidenceLevel = level_->currentData().toInt();
    settings.axis = axis_->currentData().toString().toStdString();
    // A decimal comma is taken as a point, so "0,45" and "0.45" both read as 0.45.
    const auto number = [](const QLineEdit *field) {
        return StrictNumber(
            field->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString());
    };
    // With a matrix in the case the average field is disabled and its text is not taken in.
    // Otherwise the average must lie strictly between -1 and 1: 0.45 is kept, while 1 leaves the
    // case without an average.
    if (case_.correlations.matrix.empty()) {
        const auto r = number(averageR_);
        case_.correlations.average = r && *r > -1 && *r < 1 ? r : std::nullopt;
    }
    // Goes in before the value, whose check depends on it: z admits any number that can be read, a
    // percentile rank has to lie strictly between 0 and 100.
    settings.cutOff.scale = cutOffScale_->currentData().toString().toStdString();
    if (const auto value = number(cutOffValue_);
        value && (settings.cutOff.scale == "z" || (*value > 0 && *value < 100)))
        settings.cutOff.value = *value;
    // newCase reads these keys back, so names and value types must agree in both places. They are
    // written at each change of a setting, whether or not the case is saved. The average
    // correlation is not among them.
    QSettings remembered;
    remembered.setValue(QStringLiteral("case/bandSystem"), Q(settings.bandSystem));
    remembered.setValue(QStringLiteral("case/confidenceLevel"), settings.confidenceLevel);
    remembered.setValue(QStringLiteral("case/axis"), Q(settings.axis));
    remembered.setValue(QStringLiteral("case/cutOffScale"), Q(settings.cutOff.scale));
    remembered.setValue(QStringLiteral("case/cutOffValue"), settings.cutOff.value);
}

// The common end of each edit. The handlers must have updated case_ before calling it, because
// recompute looks at nothing else.
void CaseWindow::changed() {
    if (loading_) return;
    setWindowModified(true);
    recompute();
}

void CaseWindow::recompute() {
    results_ = ResultsOf(case_);
    table_->showResults(case_, results_);
    picture_->showCase(case_, results_);
    // An age in the results wins. Without one, a date that was typed but cannot be read is asked
    // for again. Two readable dates without an age, such as birth 2016-09-21 and testing
    // 2015-03-02, are reported as out of order. One readable date with the other still empty
    // clears the line.
    const auto birth = ReadIsoDate(case_.person.birthDate), testing = ReadIsoDate(case_.person.testDate);
    if (!results_.age.empty())
        age_->setText(tr("%1 (years;months)").arg(Q(results_.age)));
    else if ((!case_.person.birthDate.empty() && !birth) || (!case_.person.testDate.empty() && !testing))
        age_->setText(tr("Type the dates as year, month and day: 2016-09-21."));
    else if (birth && testing)
        age_->setText(tr("The testing date comes before the date of birth."));
    else
        age_->clear();
    strengths_->setText(StrengthsSentence(case_, results_));
    composites_->setText(CompositeSentences(case_, results_).join(QLatin1Char('\n')));
    // Hidden and not just empty, so that Tab does not stop at a blank label.
    composites_->setVisible(!case_.composites.empty());
    lowScores_->setText(case_texts::LowScoreSentence(case_, results_.lowScores));
    lowScores_->setToolTip(MethodsNote(case_));
}

void CaseWindow::updateTitle() {
    // The person's name comes first, then the file's, then "New case". completeBaseName drops the
    // last suffix alone: "case.v2.morvane" gives "case.v2".
    QString name = Q(case_.person.name);
    if (name.isEmpty()) name = path_.isEmpty() ? tr("New case") : QFileInfo(path_).completeBaseName();
    // Qt shows the modified mark at [*] and removes the placeholder when there is nothing to mark.
    // setWindowModified relies on it being in the title.
    setWindowTitle(tr("%1[*] \u2013 Case").arg(name));
}

// The picture is checked for null because a change event can arrive before the constructor has
// made it. The base class gets the event in either case.
void CaseWindow::changeEvent(QEvent *event) {
    // The picture follows the desktop's scheme.
    if (event->type() == QEvent::PaletteChange && picture_) picture_->update();
    QMainWindow::changeEvent(event);
}

}  // namespace morvane
