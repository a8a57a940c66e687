// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "profile/norms_panel.h"
#include "profile/profile_controls.h"
#include "profile/profile_export.h"
#include "profile/profile_view.h"
#include "ui/button_strip.h"
#include "ui/desktop_wording.h"
#include "ui/user_alerts.h"
#include "ui/window_links.h"

namespace morvane {
namespace {

constexpr QSize kStartSize(1040, 720);

QLabel *TextLabel(QWidget *parent, const char *name, qreal fontScale) {
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * fontScale);
    label->setFont(font);
    return label;
}

// The text with no place to break a line: its spaces do not break and a
// word joiner stands between each two characters.
QString Unbreakable(const QString &text) {
    QString whole;
    for (const QChar c : text) {
        if (!whole.isEmpty()) whole += QChar(0x2060);
        whole += c == QLatin1Char(' ') ? QChar(0x00a0) : c;
    }
    return whole;
}

}  // namespace

ProfileWindow::ProfileWindow() {
    setObjectName(QStringLiteral("ProfileWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Score Profile"));

    auto *content = new QWidget(this);
    auto *columns = new QHBoxLayout(content);
    pages_ = new QStackedWidget(content);
    waiting_ = new QLabel(pages_);
    waiting_->setObjectName(QStringLiteral("waitingMessage"));
    waiting_->setAlignment(Qt::AlignCenter);
    waiting_->setWordWrap(true);
    pages_->addWidget(waiting_);
    pages_->addWidget(buildProfilePage());
    // Under the profile, a raw score read through norms built from a sample
    // takes the place of the converter's score.
    auto *main = new QVBoxLayout;
    norms_ = new NormsPanel(content);
    main->addWidget(pages_, 1);
    main->addWidget(norms_);
    columns->addLayout(main, 1);

    auto *side = new QVBoxLayout;
    controls_ = new ProfileControls(content);
    side->addWidget(controls_);
    side->addWidget(buildButtons());
    // The small print sits in the column's free space, where it can wrap
    // without crowding the table. It scrolls when the window is too short
    // for it, rather than the controls above giving up lines of a message.
    notes_ = TextLabel(content, "notes", 0.85);
    notesArea_ = new QScrollArea(content);
    notesArea_->setObjectName(QStringLiteral("notesArea"));
    notesArea_->setFrameShape(QFrame::NoFrame);
    // Tab goes to the text itself, which the area scrolls into view.
    notesArea_->setFocusPolicy(Qt::NoFocus);
    notesArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notesArea_->setWidgetResizable(true);
    notesArea_->setWidget(notes_);
    notesArea_->setMaximumWidth(controls_->sizeHint().width());
    side->addSpacing(8);
    side->addWidget(notesArea_, 1);
    columns->addLayout(side);
    setCentralWidget(content);

    InstallMenuBar(*this);
    addMenuHandlers();
    connect(controls_, &ProfileControls::changed, this, &ProfileWindow::refresh);
    connect(norms_, &NormsPanel::changed, this, &ProfileWindow::refresh);
    for (QLineEdit *field : controls_->findChildren<QLineEdit *>()) field->installEventFilter(this);
    // Like the description, the profile goes away with the close key or Escape.
    auto *closeWindow = new QAction(this);
    closeWindow->setObjectName(QStringLiteral("closeWindow"));
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)})
        if (!closeKeys.contains(key)) closeKeys << key;
    closeWindow->setShortcuts(closeKeys);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    addAction(closeWindow);
    // The first thing to type is the test's name.
    setFocusProxy(controls_->testNameField());
    controls_->testNameField()->setFocus();
    resize(kStartSize);
    ConversionFeed *feed = ConversionFeed::instance();
    connect(feed, &ConversionFeed::conversionCompleted, this, &ProfileWindow::showConversion);
    if (feed->last()) showConversion(*feed->last());
    refresh();
}

QWidget *ProfileWindow::buildProfilePage() {
    auto *page = new QWidget(pages_);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new ProfileView(page);
    layout->addWidget(view_, 1);

    auto *lower = new QHBoxLayout;
    tableWidget_ = new QTableWidget(page);
    tableWidget_->setObjectName(QStringLiteral("profileTable"));
    tableWidget_->setAccessibleName(tr("Scores on every scale"));
    tableWidget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control rather than from cell to cell.
    tableWidget_->setTabKeyNavigation(false);
    tableWidget_->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget_->verticalHeader()->hide();
    tableWidget_->verticalHeader()->setDefaultSectionSize(tableWidget_->fontMetrics().height() + 8);
    tableWidget_->setAlternatingRowColors(true);
    tableWidget_->setShowGrid(false);
    tableWidget_->setWordWrap(false);
    tableWidget_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tableWidget_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lower->addWidget(tableWidget_, 0, Qt::AlignTop);
    lower->addStretch(1);

    // The sentence takes the page's whole width under the picture, where a
    // long one in German or with the true-score option still reads in two or
    // three lines.
    sentence_ = TextLabel(page, "reportSentence", 1.0);
    sentence_->setAccessibleName(tr("Report sentence"));
    layout->addWidget(sentence_);
    layout->addLayout(lower);
    return page;
}

QWidget *ProfileWindow::buildButtons() {
    profileButtons_ = new ButtonStrip(this);
    profileButtons_->add(tr("Copy"), "copyButton", [this] { copyProfile(); });
    profileButtons_->add(tr("Save Picture\u2026"), "savePictureButton", [this] { onSavePicture(); });
    profileButtons_->add(tr("Print\u2026"), "printButton", [this] { onPrint(); });
    return profileButtons_;
}

void ProfileWindow::showConversion(const FinishedConversion &conversion) {
    if (!conversion.result.converted()) return;
    input_ = conversion.input;
    refresh();
}

void ProfileWindow::refresh() {
    profile_.reset();
    const std::optional<NormsScore> normed = norms_->score();
    if (normed)
        profile_ = NormsProfile(*normed, controls_->settings(), DesktopWording::instance());
    else if (input_ && !norms_->inUse())
        profile_ = MakeProfile(*input_, controls_->settings(), DesktopWording::instance());
    waiting_->setText(norms_->inUse() ? norms_->problem()
                                      : tr("Convert a score in the Morvane window to see its profile."));
    pages_->setCurrentIndex(profile_ ? 1 : 0);
    profileButtons_->setButtonsEnabled(profile_.has_value());
    notesArea_->setVisible(profile_.has_value());
    if (!profile_) return;
    table_ = MakeProfileTable(*profile_, controls_->ownScaleName(), controls_->testName());
    // The norms' notes take the place of the one about the normal curve.
    if (normed) table_.notes = NormsNotes(*normed) + table_.notes.mid(1);
    if (profile_->interval && controls_->reliabilityRestored())
        table_.notes.prepend(
            tr("The reliability was remembered from an earlier session; "
               "confirm it beside the interval's settings if it is this test's."));
    view_->setProfile(*profile_, table_.title);
    fillTable();
    // A line may break between words, never inside the interval or its r.
    QString sentence = table_.sentence;
    for (const ProfileRow &row : profile_->rows) {
        const QString interval = QString::fromStdString(row.interval);
        if (!interval.isEmpty()) sentence.replace(interval, Unbreakable(interval));
    }
    const qsizetype r = sentence.indexOf(QStringLiteral("(r = "));
    const qsizetype end = r < 0 ? -1 : sentence.indexOf(QLatin1Char(')'), r);
    if (end > r) sentence.replace(r, end + 1 - r, Unbreakable(sentence.mid(r, end + 1 - r)));
    sentence_->setText(sentence);
    QStringList small = table_.notes;
    small << table_.source;
    notes_->setText(small.join(QLatin1Char('\n')));
}

void ProfileWindow::fillTable() {
    tableWidget_->clear();
    tableWidget_->setColumnCount(int(table_.headers.size()));
    tableWidget_->setHorizontalHeaderLabels(table_.headers);
    tableWidget_->setRowCount(int(table_.rows.size()));
    for (int row = 0; row < table_.rows.size(); ++row) {
        for (int column = 0; column < table_.rows[row].size(); ++column) {
            auto *item = new QTableWidgetItem(table_.rows[row][column]);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignRight | Qt::AlignVCenter);
            tableWidget_->setItem(row, column, item);
        }
    }
    // The columns as wide as the widest they get with any range system and
    // with or without an interval around either score, so the table and the
    // sentence beside it stay put while the user tries the options.
    QList<int> widths(3, 0);
    const QFontMetrics cells = tableWidget_->fontMetrics();
    const QFontMetrics headers = tableWidget_->horizontalHeader()->fontMetrics();
    const auto measure = [&](const ProfileTable &table) {
        for (qsizetype column = 0; column < table.headers.size() && column < 3; ++column)
            widths[column] = std::max(widths[column], headers.horizontalAdvance(table.headers[column]));
        for (const QStringList &row : table.rows)
            for (qsizetype column = 0; column < row.size() && column < 3; ++column)
                widths[column] = std::max(widths[column], cells.horizontalAdvance(row[column]));
    };
    measure(table_);
    const Wording &wording = DesktopWording::instance();
    for (const BandSystemInfo &system : BandSystems()) {
        for (const bool aroundTrueScore : {false, true}) {
            ProfileSettings settings = profile_->settings;
            settings.bandSystem = system.id;
            if (!settings.interval) settings.interval = IntervalSettings{0.9, ConfidenceLevel::p95, false};
            settings.interval->aroundTrueScore = aroundTrueScore;
            measure(MakeProfileTable(MakeProfile(profile_->input, settings, wording),
                                     controls_->ownScaleName(), controls_->testName()));
        }
        // Any range a score may fall in, and any an interval may span with a
        // reliability of .80 or more: at 95 % no more than three ranges.
        for (std::size_t lower = 0; lower < system.bands.size(); ++lower) {
            const DescriptiveBand &band = system.bands[lower];
            widths[1] = std::max(widths[1], cells.horizontalAdvance(Capitalised(Translated(band.label))));
            for (std::size_t upper = lower + 1; upper < std::min(system.bands.size(), lower + 3); ++upper) {
                const std::string between = wording.compose(
                    kRangeBetweenText, {wording.text(band.label), wording.text(system.bands[upper].label)});
                widths[2] = std::max(widths[2],
                                     cells.horizontalAdvance(Capitalised(QString::fromStdString(between))));
            }
        }
    }
    const int padding = 2 * tableWidget_->style()->pixelMetric(QStyle::PM_HeaderMargin) + 16;
    int total = 2 * tableWidget_->frameWidth();
    for (int column = 0; column < 3; ++column) {
        if (column < tableWidget_->columnCount())
            tableWidget_->setColumnWidth(column, widths[column] + padding);
        total += widths[column] + padding;
    }
    tableWidget_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableWidget_->setFixedWidth(total);
    tableWidget_->updateGeometry();
}

void ProfileWindow::copyProfile() const {
    if (!profile_) return;
    QApplication::clipboard()->setMimeData(ProfileMimeData(table_));
}

QString ProfileWindow::savePicture(const QString &path, PdfContent content) const {
    if (!profile_) return tr("There is no profile to save yet.");
    return SaveProfilePicture(*profile_, table_, path, content);
}

void ProfileWindow::printProfile(QPrinter &printer) const {
    if (profile_) PrintProfile(printer, *profile_, table_);
}

void ProfileWindow::onSavePicture() {
    if (!profile_) return;
    const QString folder = SavePictureFolder();
    QString filter;
    //: The name a saved picture is offered under; keep the ending .png.
    QString path =
        QFileDialog::getSaveFileName(this, tr("Save Picture"), QDir(folder).filePath(tr("Score profile.png")),
                                     PictureFileFilters(), &filter);
    if (path.isEmpty()) return;
    // A name typed without an ending takes the one of the chosen type.
    if (QFileInfo(path).suffix().isEmpty()) {
        const qsizetype star = filter.indexOf(QLatin1String("*."));
        if (star >= 0) path += filter.mid(star + 1, 4);
    }
    const QString problem =
        savePicture(path, filter == PdfPageFilter() ? PdfContent::page : PdfContent::picture);
    if (!problem.isEmpty()) ShowMessage(this, problem);
}

void ProfileWindow::onPrint() {
    if (!profile_) return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    printProfile(printer);
}

bool ProfileWindow::textSelected() const {
    if (const auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        return field->hasSelectedText();
    return sentence_->hasSelectedText() && QApplication::focusWidget() == sentence_;
}

bool ProfileWindow::eventFilter(QObject *watched, QEvent *event) {
    // A field claims Ctrl+C for itself even with nothing selected; then the
    // shortcut is Copy for the whole profile.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        if (const auto *field = qobject_cast<QLineEdit *>(watched); field && !field->hasSelectedText()) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ProfileWindow::addMenuHandlers() {
    addMenuHandler(menu_items::kPrint, [this] {
        onPrint();
        return true;
    });
    addMenuHandler(menu_items::kCopy, [this] {
        // A selection in a field is the application's to copy; a label has no copy slot.
        if (textSelected() && QApplication::focusWidget() == sentence_)
            QApplication::clipboard()->setText(
                sentence_->selectedText().remove(QChar(0x2060)).replace(QChar(0x00a0), QLatin1Char(' ')));
        else if (textSelected())
            return false;
        else
            copyProfile();
        return true;
    });
}

void ProfileWindow::enableMenuItems(MenuItemSwitches &items) {
    items.setItemEnabled(menu_items::kControl, true);
    items.setItemEnabled(menu_items::kDescription, true);
    items.setItemEnabled(menu_items::kAbout, true);
    items.setItemEnabled(menu_items::kPrint, profile_.has_value());
    items.setItemEnabled(menu_items::kCopy, profile_.has_value() || textSelected());
}

}  // namespace morvane
