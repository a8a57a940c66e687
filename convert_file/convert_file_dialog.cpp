// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_file/convert_file_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "convert_file/conversion_options_panel.h"
#include "convert_file/conversion_report.h"
#include "convert_file/file_conversion_job.h"
#include "convert_file/file_preview.h"
#include "convert_file/file_questions.h"
#include "convert_file/table_problem_text.h"
#include "engine/batch/csv_preview.h"
#include "engine/batch/same_file.h"
#include "engine/batch/table_job.h"
#include "ui/desktop_wording.h"
#include "ui/user_alerts.h"

namespace morvane {
namespace {

// Runs the window that takes a file from being chosen to being converted. openFile and
// onSheetChosen go through showPreviewOf, which reads CSV at once and hands other formats to a
// reader that answers in onPreviewRead; both ways end in showPreview, which fills the table and
// offers the columns to the options panel. onConvert collects the options and an output path and
// starts the job, a timer polls its progress, and onFinished reports the end. inputReadable_ says
// whether the preview was read. setConverting derives the state of the Convert button from it, so
// it is called again after each change.
constexpr std::size_t kPreviewRows = 10;
// A fixed scale for the progress bar, whose values are int, while byte counts may be larger. One
// step is a tenth of a percent.
constexpr int kProgressSteps = 1000;
const QString kFolderKey = QStringLiteral("convertFile/folder");

QString FromStd(const std::string &text) { return QString::fromStdString(text); }

QString DelimiterSentence(char delimiter) {
    switch (delimiter) {
        case ',':
            return ConvertFileDialog::tr("Fields are separated by commas.");
        case ';':
            return ConvertFileDialog::tr("Fields are separated by semicolons.");
        case '\t':
            return ConvertFileDialog::tr("Fields are separated by tabs.");
        default:
            return ConvertFileDialog::tr("Fields are separated by “%1”.").arg(QChar::fromLatin1(delimiter));
    }
}

// The three cases are a header alone, a file longer than the preview, and a file shown whole. The
// empty case comes first, so the others can speak of rows.
QString RowsSentence(const batch::CsvPreview &preview) {
    if (preview.rows.empty()) return ConvertFileDialog::tr("The file has a header and no rows.");
    if (preview.moreRows)
        return ConvertFileDialog::tr("The first %Ln rows are shown.", "The first row is shown.",
                                     int(preview.rows.size()));
    return ConvertFileDialog::tr("Every row of the file is shown.");
}

// Empty for a preview that was read; showPreview asks for a sentence when it was not.
QString ProblemSentence(const batch::CsvPreview &preview) {
    using End = batch::CsvPreview::End;
    switch (preview.end) {
        case End::read:
            break;
        case End::emptyInput:
            return ConvertFileDialog::tr("This file is empty: there is no header and nothing to convert.");
        case End::badInput:
            return ConvertFileDialog::tr("This file cannot be converted: %1.").arg(FromStd(preview.problem));
        case End::readFailed:
            return ConvertFileDialog::tr("This file cannot be read: %1.").arg(FromStd(preview.problem));
    }
    return {};
}

// A cell on one line, as a table row has room for.
QTableWidgetItem *CellItem(const std::string &text) {
    // simplified() turns line breaks and runs of blanks into single spaces, so a two-line note
    // fits one row. The tooltip keeps the text as it is in the file.
    auto *item = new QTableWidgetItem(FromStd(text).simplified());
    item->setToolTip(FromStd(text));
    return item;
}

// Beside the input, named after it and in its format: scores.csv becomes
// scores-converted.csv.
QString SuggestedOutputPath(const QString &inputPath, batch::TableFormat input) {
    const QFileInfo file(inputPath);
    const batch::TableFormat output = batch::OutputFormatOf(input, {});
    QString suffix = file.suffix();
    // The file's own suffix is kept while the format stays the same, so a scores.txt read and
    // written as CSV becomes scores-converted.txt. Without a suffix, or with another output
    // format, the format's name is used.
    if (suffix.isEmpty() || output != input) suffix = FromStd(std::string(batch::FormatName(output)));
    // completeBaseName() drops the last suffix alone: study.v2.csv becomes study.v2-converted.csv.
    return file.dir().filePath(ConvertFileDialog::tr("%1-converted.%2", "the name of a converted file")
                                   .arg(file.completeBaseName(), suffix));
}

}  // namespace

ConvertFileDialog::ConvertFileDialog() {
    setObjectName(QStringLiteral("ConvertFileDialog"));
    // Closing deletes the dialog, so it must be created with new, and a pointer kept elsewhere
    // dangles once the window has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Convert File"));
    setSizeGripEnabled(true);

    previewReader_ = new FilePreviewReader(this);
    connect(previewReader_, &FilePreviewReader::ready, this, &ConvertFileDialog::onPreviewRead);
    job_ = new FileConversionJob(this);
    connect(job_, &FileConversionJob::finished, this, &ConvertFileDialog::onFinished);
    progressTimer_ = new QTimer(this);
    // Ten polls a second while a conversion runs; onConvert starts the timer and onFinished stops
    // it.
    progressTimer_->setInterval(100);
    connect(progressTimer_, &QTimer::timeout, this, &ConvertFileDialog::showProgress);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildFileRow());
    auto *middle = new QHBoxLayout;
    middle->addWidget(buildPreview(), 1);
    options_ = new ConversionOptionsPanel(this);
    middle->addWidget(options_);
    layout->addLayout(middle, 1);
    progressRow_ = buildProgress();
    layout->addWidget(progressRow_);
    progressRow_->hide();
    report_ = new ConversionReport(this);
    layout->addWidget(report_);
    // Built in reading order, which Tab follows.
    layout->addWidget(buildButtons());
    // Comes last, because it touches widgets that each of the build functions and the options
    // panel have to create first.
    setConverting(false);
}

ConvertFileDialog::~ConvertFileDialog() = default;

QWidget *ConvertFileDialog::buildFileRow() {
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    fileName_ = new QLineEdit(row);
    fileName_->setObjectName(QStringLiteral("fileName"));
    fileName_->setReadOnly(true);
    fileName_->setPlaceholderText(tr("No file chosen"));
    auto *label = new QLabel(tr("File:"), row);
    label->setBuddy(fileName_);
    fileName_->setAccessibleName(tr("File to convert"));
    chooseFile_ = new QPushButton(tr("Choose &File…"), row);
    chooseFile_->setObjectName(QStringLiteral("chooseFileButton"));
    // Buttons in a QDialog are auto-default: with the focus here, Enter would open the file
    // chooser again. Turned off, Enter goes to Convert, the default button.
    chooseFile_->setAutoDefault(false);
    connect(chooseFile_, &QPushButton::clicked, this, &ConvertFileDialog::chooseFile);
    layout->addWidget(label);
    layout->addWidget(fileName_, 1);
    layout->addWidget(chooseFile_);
    return row;
}

QWidget *ConvertFileDialog::buildSheetRow(QWidget *parent) {
    sheetRow_ = new QWidget(parent);
    auto *layout = new QHBoxLayout(sheetRow_);
    layout->setContentsMargins(0, 0, 0, 0);
    sheet_ = new QComboBox(sheetRow_);
    sheet_->setObjectName(QStringLiteral("sheet"));
    sheet_->setAccessibleName(tr("Sheet to convert"));
    // A long sheet name is shown whole in the open list, not in the box.
    sheet_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sheet_->setMinimumContentsLength(16);
    auto *label = new QLabel(tr("S&heet:"), sheetRow_);
    label->setBuddy(sheet_);
    layout->addWidget(label);
    layout->addWidget(sheet_);
    layout->addStretch();
    // showSheets brings the row back when there is more than one sheet to choose from.
    sheetRow_->hide();
    // This signal also comes when code changes the index, not just the user, which is why
    // showSheets blocks it while filling the box.
    connect(sheet_, &QComboBox::currentIndexChanged, this, &ConvertFileDialog::onSheetChosen);
    return sheetRow_;
}

QWidget *ConvertFileDialog::buildPreview() {
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Above the rows it shows, and before them for Tab.
    layout->addWidget(buildSheetRow(box));
    preview_ = new QTableWidget(box);
    preview_->setObjectName(QStringLiteral("previewTable"));
    preview_->setAccessibleName(tr("First rows of the file"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setSelectionMode(QAbstractItemView::NoSelection);
    preview_->setWordWrap(false);
    // A table takes Tab to move between its cells, which would trap the
    // keyboard in a preview nobody edits.
    preview_->setTabKeyNavigation(false);
    preview_->setAlternatingRowColors(true);
    preview_->horizontalHeader()->setStretchLastSection(true);
    preview_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    preview_->verticalHeader()->setDefaultSectionSize(preview_->fontMetrics().height() + 8);
    preview_->setMinimumWidth(preview_->fontMetrics().averageCharWidth() * 48);
    auto *label = new QLabel(tr("&Preview, by line of the file:"), box);
    label->setBuddy(preview_);
    previewNote_ = new QLabel(box);
    previewNote_->setObjectName(QStringLiteral("previewNote"));
    previewNote_->setWordWrap(true);
    // Notes may hold text from outside, such as the reason a file could not be opened, which must
    // not be read as markup.
    previewNote_->setTextFormat(Qt::PlainText);
    previewNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    layout->addWidget(preview_, 1);
    layout->addWidget(previewNote_);
    return box;
}

QWidget *ConvertFileDialog::buildProgress() {
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    progress_ = new QProgressBar(row);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setAccessibleName(tr("Conversion progress"));
    progressText_ = new QLabel(row);
    progressText_->setObjectName(QStringLiteral("progressText"));
    // Room for a growing count, so that the bar beside it does not shrink each time the number
    // gains a digit.
    progressText_->setMinimumWidth(progressText_->fontMetrics().averageCharWidth() * 24);
    layout->addWidget(progress_, 1);
    layout->addWidget(progressText_);
    return row;
}

QWidget *ConvertFileDialog::buildButtons() {
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](const QString &text, const char *name) {
        auto *button = new QPushButton(text, row);
        button->setObjectName(QString::fromLatin1(name));
        // Leaves Convert as the one button Enter presses when the focus is on none that takes the
        // key itself.
        button->setAutoDefault(false);
        return button;
    };
    openFolder_ = add(tr("Open Folde&r"), "openFolderButton");
    convert_ = add(tr("&Convert…"), "convertButton");
    convert_->setDefault(true);
    cancel_ = add(tr("Cancel"), "cancelButton");
    close_ = add(tr("Close"), "closeButton");
    connect(openFolder_, &QPushButton::clicked, this, &ConvertFileDialog::onOpenFolder);
    connect(convert_, &QPushButton::clicked, this, &ConvertFileDialog::onConvert);
    // Cancel speaks to the job alone. The window keeps its converting state until the job's
    // finished signal brings onFinished.
    connect(cancel_, &QPushButton::clicked, job_, &FileConversionJob::cancel);
    // Goes through reject(), as Escape does, so both follow the same rule while a conversion runs.
    connect(close_, &QPushButton::clicked, this, &ConvertFileDialog::reject);
    layout->addWidget(openFolder_);
    layout->addStretch();
    layout->addWidget(convert_);
    layout->addWidget(cancel_);
    layout->addWidget(close_);
    openFolder_->hide();
    return row;
}

bool ConvertFileDialog::converting() const { return job_->running(); }

void ConvertFileDialog::chooseFile() {
    QSettings settings;
    QString folder =
        inputPath_.isEmpty() ? settings.value(kFolderKey).toString() : QFileInfo(inputPath_).path();
    // Third choice, after the folder of the file now open and the folder remembered from an
    // earlier choice.
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = AskForCsvFile(this, folder);
    // An empty path means that no file was picked. With a file already open the window then stays
    // as it was; without one there is nothing to show, and it closes.
    if (!path.isEmpty()) {
        settings.setValue(kFolderKey, QFileInfo(path).path());
        openFile(path);
    } else if (inputPath_.isEmpty()) {
        close();
    }
}

void ConvertFileDialog::openFile(const QString &path) {
    inputPath_ = path;
    // A name whose format is not recognised is read as CSV, so a text file with an unusual suffix
    // can still be tried.
    inputFormat_ =
        batch::FormatOfPath(QFile::encodeName(path).toStdString()).value_or(batch::TableFormat::csv);
    // Belongs to the previous file's conversion; emptied, it also makes onOpenFolder do nothing.
    outputPath_.clear();
    // Must come before the preview: chosenSheet() would otherwise ask for a sheet of the previous
    // file, and showPreview fills the list only when it is empty.
    showSheets({});
    fileName_->setText(QDir::toNativeSeparators(path));
    // A path longer than the box shows its beginning and not its end.
    fileName_->setCursorPosition(0);
    report_->clear();
    progressRow_->hide();
    openFolder_->hide();
    showPreviewOf(path);
    // Follows showPreviewOf, which has set inputReadable_ by now for CSV. For other formats it is
    // still false, so Convert stays disabled until onPreviewRead.
    setConverting(false);
    if (inputReadable_) convert_->setFocus();
}

void ConvertFileDialog::showSheets(const std::vector<std::string> &names) {
    // The first item added makes the box select it, which would call onSheetChosen and read the
    // file a second time.
    const QSignalBlocker quiet(sheet_);
    sheet_->clear();
    for (const std::string &name : names) sheet_->addItem(FromStd(name));
    // The names are kept even when the row is hidden, so chosenSheet() can still name the single
    // sheet of a workbook.
    sheetRow_->setVisible(names.size() > 1);
}

std::string ConvertFileDialog::chosenSheet() const {
    // By name, which the engine looks for first; a sheet without one by its
    // number.
    if (sheet_->currentIndex() < 0) return {};
    const std::string name = sheet_->currentText().toStdString();
    // The box counts from 0 and the engine is given numbers from 1: a nameless sheet at index 2 is
    // asked for as "3".
    return name.empty() ? std::to_string(sheet_->currentIndex() + 1) : name;
}

// Like openFile for the same path, but the sheet list stays, since it holds the choice just made.
void ConvertFileDialog::onSheetChosen() {
    report_->clear();
    progressRow_->hide();
    openFolder_->hide();
    showPreviewOf(inputPath_);
    setConverting(false);
}

void ConvertFileDialog::showPreviewOf(const QString &path) {
    // clear() removes the cells and headers but keeps the table's size, so the rows and columns
    // are set to zero as well.
    preview_->clear();
    preview_->setRowCount(0);
    preview_->setColumnCount(0);
    // False until showPreview finds the rows readable, so a file that fails, or is still being
    // read, cannot be converted.
    inputReadable_ = false;
    // Takes the previous file's columns out of the choices while the new ones are unknown.
    options_->setColumns({}, ',');
    // A CSV preview reads its first rows only; a workbook or statistics
    // file is read whole, which takes seconds for a large one.
    if (inputFormat_ == batch::TableFormat::csv) {
        previewReader_->forget();
        // The preview is complete when this returns, so callers can use inputReadable_ straight
        // away. The other path below returns while the reading still goes on.
        showPreview(ReadFilePreview(path, inputFormat_, {}, kPreviewRows));
        return;
    }
    previewNote_->setText(tr("Reading the file…"));
    previewReader_->start(path, inputFormat_, chosenSheet(), kPreviewRows);
}

void ConvertFileDialog::onPreviewRead(const FilePreview &read) {
    // Read while the user stayed where they picked the file, the preview
    // moves them on as an instant one would have.
    QWidget *focus = focusWidget();
    // Taken before the calls below, which enable and disable widgets and may move the focus.
    // Someone who has gone on to the sheet box or the options is left there.
    const bool stayed = focus == nullptr || focus == chooseFile_ || focus == fileName_;
    showPreview(read);
    setConverting(false);
    // A window in the background keeps its focus where it was.
    if (inputReadable_ && stayed && isActiveWindow()) convert_->setFocus();
}

void ConvertFileDialog::showPreview(const FilePreview &read) {
    // Filled from the first reading alone. A later one, for a sheet the user picked, would
    // otherwise put the choice back to the first sheet.
    if (sheet_->count() == 0 && !read.sheets.empty()) showSheets(read.sheets);
    switch (read.end) {
        case FilePreview::End::read:
            break;
        case FilePreview::End::notOpened:
            // Returning here leaves the table empty and inputReadable_ false, as showPreviewOf set
            // them.
            previewNote_->setText(tr("This file cannot be opened: %1.").arg(read.openFailure));
            return;
        case FilePreview::End::notSpooled: {
            const QString reason = TableProblemReason(read.problem, inputFormat_);
            // A failed write at this stage concerns the preparing of the rows and not what the
            // file holds, so the sentence does not say that the file cannot be converted.
            previewNote_->setText(read.problem.kind == batch::TableProblem::Kind::writeFailed
                                      ? tr("This file cannot be read: %1.").arg(reason)
                                      : tr("This file cannot be converted: %1.").arg(reason));
            return;
        }
    }
    const batch::CsvPreview &preview = read.rows;
    std::size_t columns = preview.header.size();
    // A row may have more cells than the header. With 3 names and a row of 5 cells the table gets
    // 5 columns, and the last two show the table's own numbers for names.
    for (const batch::CsvPreview::Row &row : preview.rows) columns = std::max(columns, row.cells.size());
    preview_->setColumnCount(int(columns));
    preview_->setRowCount(int(preview.rows.size()));
    for (std::size_t column = 0; column < preview.header.size(); ++column)
        preview_->setHorizontalHeaderItem(int(column), CellItem(preview.header[column]));
    for (std::size_t row = 0; row < preview.rows.size(); ++row) {
        // With the header on row 3, the first row below it, index 0, is numbered 3 + 0 + 1 = 4.
        // Without a header row the line recorded with the row is used, which need not rise by one
        // each time.
        const batch::CsvPreview::Row &shown = preview.rows[row];
        // Numbered as the refused rows are named: a sheet's row or a case
        // as the file's own program shows it, a CSV file's line.
        const std::uint64_t number = read.headerRow ? *read.headerRow + row + 1 : shown.line;
        preview_->setVerticalHeaderItem(int(row),
                                        new QTableWidgetItem(QLocale().toString(qulonglong(number))));
        for (std::size_t column = 0; column < shown.cells.size(); ++column)
            preview_->setItem(int(row), int(column), CellItem(shown.cells[column]));
    }

    // Columns as wide as their cells, up to a width that keeps a long note
    // from pushing the scores out of sight.
    preview_->resizeColumnsToContents();
    // Long cells are cut to keep the columns in view, but never a column's
    // name, which is what the user picks the score column by.
    const int widest = preview_->fontMetrics().averageCharWidth() * 28;
    const QHeaderView *header = preview_->horizontalHeader();
    // The header's margin on both sides and a little more, so that the name is not cut by its own
    // padding.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
    for (int column = 0; column < preview_->columnCount(); ++column) {
        const QTableWidgetItem *name = preview_->horizontalHeaderItem(column);
        const int nameWidth = name ? header->fontMetrics().horizontalAdvance(name->text()) + margins : 0;
        // The cap applies to cells and the name overrides it. With a cap of 200, cells 500 wide
        // and a name of 80 give 200; a name of 260 gives 260.
        preview_->setColumnWidth(column,
                                 std::max(nameWidth, std::min(preview_->columnWidth(column), widest)));
    }

    // Set before the note and the columns below, which both depend on it. A header without rows
    // can count as read too.
    inputReadable_ = preview.end == batch::CsvPreview::End::read;
    // A workbook's or data file's cells come as they are; only CSV has a
    // delimiter worth telling.
    const QString delimiter = inputFormat_ == batch::TableFormat::csv
                                  ? DelimiterSentence(preview.delimiter) + QLatin1Char(' ')
                                  : QString();
    previewNote_->setText(inputReadable_ ? delimiter + RowsSentence(preview) : ProblemSentence(preview));
    options_->setColumns(inputReadable_ ? preview.header : std::vector<std::string>{}, preview.delimiter);
}

void ConvertFileDialog::onConvert() {
    // The preview may be unread or a conversion already running, and a second start would replace
    // the paths the running one reports on.
    if (converting() || !inputReadable_) return;
    QString problem;
    QWidget *fault = nullptr;
    const std::optional<batch::BatchOptions> options = options_->options(problem, fault);
    if (!options) {
        ShowMessage(this, problem);
        // Puts the user on the control that can mend the problem once the message is shown.
        if (fault) fault->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString output = AskForConvertedFile(this, SuggestedOutputPath(inputPath_, inputFormat_));
    // No name was chosen, so nothing has changed yet and the options stay as they are.
    if (output.isEmpty()) return;
    // Compares the files and not the text of the paths, as two paths can lead to one file. Writing
    // over the input would destroy the rows being read.
    if (batch::IsSameFile(QFile::encodeName(output).toStdString(),
                          QFile::encodeName(inputPath_).toStdString())) {
        ShowMessage(this, tr("The converted file cannot replace the file it is converted from. "
                             "Choose another name."));
        return;
    }
    batch::TableRun formats;
    formats.input = inputFormat_;
    // The name just chosen has a say in the format, so a different suffix in the save dialog can
    // change what is written.
    formats.output = batch::OutputFormatOf(inputFormat_, QFile::encodeName(output).toStdString());
    formats.sheet = chosenSheet();
    // Kept for onFinished, which names the file in the report, and for onOpenFolder.
    outputPath_ = output;
    report_->clear();
    openFolder_->hide();
    job_->start({inputPath_, outputPath_, *options, formats});
    // Shows Cancel, which takes the focus at the end of this method in place of the controls
    // disabled here.
    setConverting(true);
    progressRow_->show();
    // Replaces what an earlier conversion left in the bar at once, without waiting for the timer's
    // first tick.
    showProgress();
    progressTimer_->start();
    cancel_->setFocus();
}

void ConvertFileDialog::showProgress() {
    const batch::BatchProgress done = job_->progress();
    progressText_->setText(tr("Rows done: %1").arg(QLocale().toString(qulonglong(done.rows))));
    // A total of zero would be divided by below, so it is treated like an unknown size.
    if (done.bytesTotal && *done.bytesTotal > 0) {
        progress_->setRange(0, kProgressSteps);
        // 5,000 of 20,000 bytes give 5,000 × 1000 / 20,000 = 250 steps. Multiplying first keeps
        // the fraction that integer division would drop, and the cap holds the bar at full if more
        // bytes are read than the total says.
        progress_->setValue(
            int(std::min<std::uint64_t>(done.bytesRead * kProgressSteps / *done.bytesTotal, kProgressSteps)));
    } else {
        // Without a size only the rows tell how far it is: a busy bar.
        progress_->setRange(0, 0);
    }
}

void ConvertFileDialog::onFinished(const batch::BatchSummary &summary) {
    // Stopped first, so that no later poll writes over the final figures.
    progressTimer_->stop();
    const bool written = summary.end == batch::BatchSummary::End::finished;
    if (written) {
        // The bar may still be in its busy state, with a range of 0 to 0, and needs its scale back
        // before it can show as full.
        progress_->setRange(0, kProgressSteps);
        progress_->setValue(kProgressSteps);
    } else {
        progress_->reset();
    }
    progressText_->setText(tr("Rows done: %1").arg(QLocale().toString(qulonglong(summary.rows))));
    // The input's path and format are still those of this run, as the controls for choosing
    // another file or sheet were disabled meanwhile.
    const ConversionReportText text = DescribeConversionEnd(summary, inputFormat_, inputPath_, outputPath_);
    report_->showText(text);
    openFolder_->setVisible(written);
    // Has to come before the description is set below, because it empties the descriptions of both
    // buttons. It also makes Close visible again for the focus.
    setConverting(false);
    // Screen readers speak the description of the button the focus lands on.
    QPushButton *next = written ? openFolder_ : close_;
    next->setAccessibleDescription(text.heading);
    next->setFocus(Qt::OtherFocusReason);
}

void ConvertFileDialog::onOpenFolder() {
    if (outputPath_.isEmpty()) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(outputPath_).absolutePath()));
}

// Sets the widgets to match the state it is given; it neither starts nor stops the job. It is also
// called when nothing is converting, to bring Convert in line with inputReadable_.
void ConvertFileDialog::setConverting(bool converting) {
    fileName_->setEnabled(!converting);
    chooseFile_->setEnabled(!converting);
    sheet_->setEnabled(!converting);
    preview_->setEnabled(!converting);
    options_->setEnabled(!converting);
    convert_->setEnabled(!converting && inputReadable_);
    // Cancel and Close replace each other, so one of the two is there at any time.
    cancel_->setVisible(converting);
    close_->setVisible(!converting);
    // The last report's heading would otherwise still be spoken when the focus came back to one of
    // these buttons.
    for (QPushButton *button : {openFolder_, close_}) button->setAccessibleDescription(QString());
}

void ConvertFileDialog::reject() {
    // While a conversion runs, Escape cancels it and leaves the window open, so that its end can
    // be reported. Pressed again after that, it closes the window.
    if (converting()) {
        job_->cancel();
        return;
    }
    QDialog::reject();
}

void ConvertFileDialog::closeEvent(QCloseEvent *event) {
    // The window's close button, or the desktop closing it: whatever is
    // being written goes, and the window with it.
    job_->cancelAndWait();
    setConverting(false);
    // QDialog's handler calls reject() for a visible dialog, and reject() keeps the window open
    // while converting() is true. The job therefore has to be over before this line.
    QDialog::closeEvent(event);
}

}  // namespace morvane
