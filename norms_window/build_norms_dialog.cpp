// SPDX-License-Identifier: GPL-3.0-or-later
#include "norms_window/build_norms_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/batch/csv_preview.h"
#include "engine/number_text.h"
#include "ui/desktop_wording.h"
#include "ui/english_plurals.h"
#include "ui/opened_norms.h"
#include "ui/user_alerts.h"

namespace morvane {
namespace {

const QString kFolderKey = QStringLiteral("buildNorms/folder");
const QString kMethodKey = QStringLiteral("buildNorms/method");
const QString kLowerKey = QStringLiteral("buildNorms/lowerIsBetter");
const QString kReliabilityKey = QStringLiteral("buildNorms/reliability");
const QString kBandsKey = QStringLiteral("buildNorms/ageBands");

QString FromStd(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString Decimal(double value, int places) { return LocalNumber(FixedDecimal(value, places)); }

QString Optional(const std::optional<double> &value, int places) {
    return value ? Decimal(*value, places) : QStringLiteral("\u2013");
}

QString MethodTitle(stats::RankMethod method) {
    switch (method) {
        case stats::RankMethod::blom:
            return BuildNormsDialog::tr("Blom (a = 3/8)");
        case stats::RankMethod::tukey:
            return BuildNormsDialog::tr("Tukey (a = 1/3)");
        case stats::RankMethod::rankit:
            return BuildNormsDialog::tr("Rankit (a = 1/2)");
        case stats::RankMethod::vanDerWaerden:
            return BuildNormsDialog::tr("Van der Waerden (a = 0)");
    }
    return {};
}

// A number as the user types it: the desktop's decimal mark or a point.
std::optional<double> TypedNumber(const QString &text) {
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok) value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Band edges as "6 7 8 9" or "6, 7, 8"; with semicolons between them an edge
// may have a decimal comma: "6,5; 7; 7,5".
std::optional<std::vector<double>> Edges(const QString &text) {
    const QRegularExpression between(text.contains(QLatin1Char(';')) ? QStringLiteral("\\s*;\\s*")
                                                                     : QStringLiteral("[\\s,]+"));
    std::vector<double> edges;
    for (const QString &part : text.trimmed().split(between, Qt::SkipEmptyParts)) {
        const std::optional<double> edge = TypedNumber(part);
        if (!edge || (!edges.empty() && *edge <= edges.back())) return std::nullopt;
        edges.push_back(*edge);
    }
    if (edges.size() < 2) return std::nullopt;
    return edges;
}

QStringList HeaderOf(const QString &path, QString &problem) {
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (file == nullptr) {
        problem = BuildNormsDialog::tr("This file cannot be opened.");
        return {};
    }
    batch::FileSource source(file);
    const batch::CsvPreview preview = batch::ReadCsvPreview(source, 0, {}, DesktopWording::instance());
    std::fclose(file);
    if (preview.end == batch::CsvPreview::End::emptyInput)
        problem = BuildNormsDialog::tr("This file is empty.");
    if (preview.end == batch::CsvPreview::End::badInput || preview.end == batch::CsvPreview::End::readFailed)
        problem = FromStd(preview.problem);
    QStringList names;
    for (const std::string &name : preview.header) names << FromStd(name);
    return names;
}

}  // namespace

BuildNormsDialog::BuildNormsDialog() {
    setObjectName(QStringLiteral("BuildNormsDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Build Norms"));
    job_ = new BuildNormsJob(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildChoices());

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("buildProgress"));
    progress_->setAccessibleName(tr("Sample read"));
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    progress_->hide();
    layout->addWidget(progress_);

    summary_ = new QTableWidget(this);
    summary_->setObjectName(QStringLiteral("groupSummary"));
    summary_->setAccessibleName(tr("Description of each group"));
    summary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summary_->setTabKeyNavigation(false);
    summary_->verticalHeader()->hide();
    summary_->setColumnCount(9);
    summary_->setHorizontalHeaderLabels({tr("Group"), tr("n"), tr("Mean"), tr("SD"), tr("Median"),
                                         tr("Skewness"), tr("Kurtosis"), tr("Min"), tr("Max")});
    layout->addWidget(summary_, 1);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("buildMessage"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(message_);

    auto *buttons = new QHBoxLayout;
    build_ = new QPushButton(tr("&Build"), this);
    build_->setObjectName(QStringLiteral("buildButton"));
    build_->setDefault(true);
    openNorms_ = new QPushButton(tr("Open the &Norms"), this);
    openNorms_->setObjectName(QStringLiteral("openBuiltNorms"));
    openNorms_->setAutoDefault(false);
    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("closeButton"));
    close_->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(build_);
    buttons->addWidget(openNorms_);
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(100);
    connect(progressTimer_, &QTimer::timeout, this,
            [this] { progress_->setValue(int(1000 * job_->progress())); });
    connect(build_, &QPushButton::clicked, this, &BuildNormsDialog::build);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(openNorms_, &QPushButton::clicked, this, [this] {
        const QString problem = OpenedNorms::instance()->open(builtNorms_);
        if (!problem.isEmpty()) ShowMessage(this, problem);
    });
    connect(job_, &BuildNormsJob::finished, this, &BuildNormsDialog::onFinished);
    resize(820, 600);
    updateButtons();
}

QWidget *BuildNormsDialog::buildChoices() {
    auto *choices = new QWidget(this);
    auto *form = new QFormLayout(choices);
    form->setContentsMargins(0, 0, 0, 0);
    const QSettings settings;

    auto *sampleRow = new QHBoxLayout;
    sample_ = new QLineEdit(choices);
    sample_->setObjectName(QStringLiteral("samplePath"));
    sample_->setReadOnly(true);
    sample_->setAccessibleName(tr("Sample file"));
    chooseSample_ = new QPushButton(tr("C&hoose\u2026"), choices);
    chooseSample_->setObjectName(QStringLiteral("chooseSample"));
    chooseSample_->setAutoDefault(false);
    sampleRow->addWidget(sample_, 1);
    sampleRow->addWidget(chooseSample_);
    auto *sampleLabel = new QLabel(tr("&Sample:"), choices);
    sampleLabel->setBuddy(sample_);
    form->addRow(sampleLabel, sampleRow);
    connect(chooseSample_, &QPushButton::clicked, this, &BuildNormsDialog::chooseSample);

    score_ = new QComboBox(choices);
    score_->setObjectName(QStringLiteral("scoreColumn"));
    score_->setAccessibleDescription(tr("The column of the sample that holds the raw scores"));
    form->addRow(tr("Raw s&core column:"), score_);

    group_ = new QComboBox(choices);
    group_->setObjectName(QStringLiteral("groupColumn"));
    group_->setAccessibleDescription(
        tr("A column that splits the sample into groups, each normed on its own"));
    form->addRow(tr("&Group column:"), group_);
    ages_ = new QCheckBox(tr("It holds &ages, grouped in bands with the edges"), choices);
    ages_->setObjectName(QStringLiteral("groupIsAge"));
    bands_ = new QLineEdit(settings.value(kBandsKey).toString(), choices);
    bands_->setObjectName(QStringLiteral("ageBands"));
    bands_->setAccessibleName(tr("Age band edges"));
    bands_->setAccessibleDescription(
        tr("Increasing ages: 6 7 8 makes the bands from 6 up to 7 and from 7 up to 8"));
    //: A hint inside the empty field of age band edges.
    bands_->setPlaceholderText(tr("e.g. 6 7 8 9 10"));
    form->addRow(ages_, bands_);

    method_ = new QComboBox(choices);
    method_->setObjectName(QStringLiteral("rankMethod"));
    for (const stats::RankMethodInfo &info : stats::kRankMethods)
        method_->addItem(MethodTitle(info.id), FromStd(info.name));
    method_->setCurrentIndex(
        std::max(0, method_->findData(settings.value(kMethodKey, QStringLiteral("blom")))));
    form->addRow(tr("Rank &method:"), method_);
    lowerIsBetter_ = new QCheckBox(tr("&Lower raw scores are better (errors, time)"), choices);
    lowerIsBetter_->setObjectName(QStringLiteral("lowerIsBetter"));
    lowerIsBetter_->setChecked(settings.value(kLowerKey, false).toBool());
    form->addRow(lowerIsBetter_);
    reliability_ = new QLineEdit(settings.value(kReliabilityKey).toString(), choices);
    reliability_->setObjectName(QStringLiteral("normsReliability"));
    reliability_->setAccessibleName(tr("Reliability"));
    reliability_->setAccessibleDescription(
        tr("Optional: the test's reliability, for a 95 % interval of each T score"));
    reliability_->setMaximumWidth(110);
    form->addRow(tr("&Reliability:"), reliability_);

    tablePath_ = new QLineEdit(choices);
    tablePath_->setObjectName(QStringLiteral("tablePath"));
    form->addRow(tr("Norm &table (CSV):"), tablePath_);
    normsPath_ = new QLineEdit(choices);
    normsPath_->setObjectName(QStringLiteral("normsPath"));
    form->addRow(tr("Norms &file:"), normsPath_);

    for (QComboBox *box : {score_, group_, method_})
        connect(box, &QComboBox::currentIndexChanged, this, &BuildNormsDialog::updateButtons);
    for (QLineEdit *field : {bands_, reliability_, tablePath_, normsPath_})
        connect(field, &QLineEdit::textChanged, this, &BuildNormsDialog::updateButtons);
    connect(ages_, &QCheckBox::toggled, this, &BuildNormsDialog::updateButtons);
    return choices;
}

void BuildNormsDialog::chooseSample() {
    QSettings settings;
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose Sample"),
                                                      settings.value(kFolderKey, QDir::homePath()).toString(),
                                                      tr("CSV files (*.csv *.txt);;All files (*)"));
    if (path.isEmpty()) return;
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
    openSample(path);
}

void BuildNormsDialog::openSample(const QString &path) {
    QString problem;
    const QStringList names = HeaderOf(path, problem);
    sample_->setText(QDir::toNativeSeparators(path));
    score_->clear();
    group_->clear();
    summary_->setRowCount(0);
    builtNorms_.clear();
    score_->addItems(names);
    //: The first choice of the group column: the sample is normed as one group.
    group_->addItem(tr("None: one group"));
    group_->addItems(names);
    // A sample that names its columns as morvane-norms' examples do needs no choosing.
    for (const QString &name : {QStringLiteral("raw"), QStringLiteral("score")}) {
        const auto named = std::find_if(names.begin(), names.end(), [&name](const QString &column) {
            return column.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (named == names.end()) continue;
        score_->setCurrentIndex(int(named - names.begin()));
        break;
    }
    const QFileInfo info(path);
    const QString stem = QDir(info.absolutePath()).filePath(info.completeBaseName());
    //: Added to the sample's name to name the norm table written beside it.
    tablePath_->setText(QDir::toNativeSeparators(stem + tr(" norms") + QStringLiteral(".csv")));
    normsPath_->setText(QDir::toNativeSeparators(stem + QStringLiteral(".morvane-norms")));
    message_->setText(problem);
    updateButtons();
}

void BuildNormsDialog::updateButtons() {
    const bool idle = !job_->running();
    const bool ready = idle && score_->count() > 0 && !tablePath_->text().trimmed().isEmpty() &&
                       !normsPath_->text().trimmed().isEmpty();
    build_->setEnabled(ready);
    openNorms_->setEnabled(idle && !builtNorms_.isEmpty());
    bands_->setEnabled(ages_->isChecked());
    for (QWidget *choice :
         std::initializer_list<QWidget *>{chooseSample_, score_, group_, ages_, method_, lowerIsBetter_,
                                          reliability_, tablePath_, normsPath_})
        choice->setEnabled(idle);
    bands_->setEnabled(idle && ages_->isChecked());
}

void BuildNormsDialog::remember() const {
    QSettings settings;
    settings.setValue(kMethodKey, method_->currentData());
    settings.setValue(kLowerKey, lowerIsBetter_->isChecked());
    settings.setValue(kReliabilityKey, reliability_->text().trimmed());
    settings.setValue(kBandsKey, bands_->text().trimmed());
}

void BuildNormsDialog::build() {
    if (job_->running() || score_->count() == 0) return;
    BuildNormsRequest request;
    request.samplePath = QDir::fromNativeSeparators(sample_->text());
    request.scoreColumn = score_->currentText();
    if (group_->currentIndex() > 0) request.groupColumn = group_->currentText();
    if (ages_->isChecked() && group_->currentIndex() > 0) {
        const auto edges = Edges(bands_->text());
        if (!edges) {
            message_->setText(tr("The age band edges must be two or more increasing ages, such as 6 7 8 9."));
            bands_->setFocus();
            return;
        }
        request.ageBands = *edges;
    }
    request.options.method = stats::RankMethodNamed(method_->currentData().toString().toStdString())
                                 .value_or(stats::RankMethod::blom);
    request.options.lowerIsBetter = lowerIsBetter_->isChecked();
    if (!reliability_->text().trimmed().isEmpty()) {
        const std::optional<double> r = TypedNumber(reliability_->text());
        if (!r || *r <= 0 || *r >= 1) {
            message_->setText(
                tr("The reliability must be a number between 0 and 1, such as %1.").arg(LocalNumber("0.9")));
            reliability_->setFocus();
            return;
        }
        request.reliability = r;
    }
    request.tablePath = QDir::fromNativeSeparators(tablePath_->text().trimmed());
    request.normsPath = QDir::fromNativeSeparators(normsPath_->text().trimmed());
    if (QFileInfo(request.tablePath).absoluteFilePath() == QFileInfo(request.normsPath).absoluteFilePath() ||
        QFileInfo(request.tablePath).absoluteFilePath() == QFileInfo(request.samplePath).absoluteFilePath() ||
        QFileInfo(request.normsPath).absoluteFilePath() == QFileInfo(request.samplePath).absoluteFilePath()) {
        message_->setText(tr("The sample, the norm table and the norms file need three different names."));
        return;
    }
    remember();
    builtNorms_.clear();
    summary_->setRowCount(0);
    message_->setText(tr("Building the norms\u2026"));
    progress_->setValue(0);
    progress_->show();
    job_->start(request);
    progressTimer_->start();
    updateButtons();
}

void BuildNormsDialog::onFinished(const BuildNormsResult &result) {
    progressTimer_->stop();
    progress_->hide();
    showSummary(result);
    QStringList lines;
    if (result.built) {
        builtNorms_ = QDir::fromNativeSeparators(normsPath_->text().trimmed());
        lines << tr("Norms built and written to %1 and %2; groups: %3.")
                     .arg(QFileInfo(tablePath_->text()).fileName(), QFileInfo(normsPath_->text()).fileName(),
                          QString::number(result.norms.groups.size()));
    } else if (result.cancelled) {
        lines << tr("Building was cancelled; no file was written.");
    } else {
        lines << result.problem;
    }
    if (result.refused > 0)
        lines << tr("%1 of %2 rows could not be used:", "%1 of %2 row could not be used:",
                    NumerusCount(result.rows))
                     .arg(QString::number(result.refused), QString::number(result.rows))
              << result.firstRefusals;
    if (result.leftOut > 0)
        lines << tr("%1 rows without a raw score were left out.", "%1 row without a raw score was left out.",
                    NumerusCount(result.leftOut))
                     .arg(QString::number(result.leftOut));
    for (const QString &group : result.emptyGroups)
        lines << tr("Nobody in the sample falls in the band %1.").arg(group);
    for (const stats::NormGroup &group : result.norms.groups) lines << WarningSentences(group, result.limits);
    message_->setText(lines.join(QLatin1Char('\n')));
    updateButtons();
    if (result.built) openNorms_->setFocus();
    emit buildEnded(result.built);
}

void BuildNormsDialog::showSummary(const BuildNormsResult &result) {
    const auto &groups = result.norms.groups;
    summary_->setRowCount(int(groups.size()));
    for (int row = 0; row < int(groups.size()); ++row) {
        const stats::GroupSummary &s = groups[std::size_t(row)].summary;
        const QStringList cells{FromStd(groups[std::size_t(row)].name),
                                QString::number(s.n),
                                Decimal(s.mean, 2),
                                Optional(s.sd, 2),
                                LocalNumber(PlainDecimal(s.median)),
                                Optional(s.skewness, 2),
                                Optional(s.kurtosis, 2),
                                LocalNumber(PlainDecimal(s.min)),
                                LocalNumber(PlainDecimal(s.max))};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignRight | Qt::AlignVCenter);
            // A group with a warning stands out without colour alone.
            if (column == 0 && !s.warnings.empty()) item->setText(cells[column] + QStringLiteral(" \u26a0"));
            summary_->setItem(row, column, item);
        }
    }
    summary_->resizeColumnsToContents();
}

void BuildNormsDialog::closeEvent(QCloseEvent *event) {
    // Closing gives up a build in progress; the job writes nothing once stopped.
    job_->cancel();
    QDialog::closeEvent(event);
}

}  // namespace morvane
