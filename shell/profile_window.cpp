// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/profile_window.h"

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
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

#include "converter/converter_window.h"
#include "converter/desktop_wording.h"
#include "converter/user_alerts.h"
#include "shell/about_window.h"
#include "shell/description_window.h"
#include "shell/menu.h"
#include "shell/profile_controls.h"
#include "shell/profile_export.h"
#include "shell/profile_view.h"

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

}  // namespace

ProfileWindow::ProfileWindow() {
    setObjectName(QStringLiteral("ProfileWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Score Profile"));

    auto *content = new QWidget(this);
    auto *columns = new QHBoxLayout(content);
    pages_ = new QStackedWidget(content);
    auto *waiting = new QLabel(tr("Convert a score in the Morvane window to see its profile."), pages_);
    waiting->setObjectName(QStringLiteral("waitingMessage"));
    waiting->setAlignment(Qt::AlignCenter);
    waiting->setWordWrap(true);
    pages_->addWidget(waiting);
    pages_->addWidget(buildProfilePage());
    columns->addWidget(pages_, 1);

    auto *side = new QVBoxLayout;
    controls_ = new ProfileControls(content);
    side->addWidget(controls_);
    side->addWidget(buildButtons());
    // The small print sits in the column's free space, where it can wrap
    // without crowding the table.
    notes_ = TextLabel(content, "notes", 0.85);
    notes_->setMaximumWidth(controls_->sizeHint().width());
    side->addSpacing(8);
    side->addWidget(notes_);
    side->addStretch();
    columns->addLayout(side);
    setCentralWidget(content);

    Menu::instance()->installOn(*this);
    addMenuHandlers();
    connect(controls_, &ProfileControls::changed, this, &ProfileWindow::refresh);
    for (QLineEdit *field : controls_->findChildren<QLineEdit *>()) field->installEventFilter(this);
    resize(kStartSize);
    follow(ConverterWindow::existing());
    // A converter built after this window is followed as soon as it takes
    // the focus, which it must do before it can convert anything.
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this] { follow(ConverterWindow::existing()); });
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
    tableWidget_->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget_->verticalHeader()->hide();
    tableWidget_->verticalHeader()->setDefaultSectionSize(tableWidget_->fontMetrics().height() + 8);
    tableWidget_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableWidget_->setAlternatingRowColors(true);
    tableWidget_->setShowGrid(false);
    tableWidget_->setWordWrap(false);
    tableWidget_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tableWidget_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lower->addWidget(tableWidget_, 0, Qt::AlignTop);

    sentence_ = TextLabel(page, "reportSentence", 1.0);
    sentence_->setAccessibleName(tr("Report sentence"));
    sentence_->setMinimumWidth(sentence_->fontMetrics().averageCharWidth() * 24);
    lower->addWidget(sentence_, 1);
    layout->addLayout(lower);
    return page;
}

QWidget *ProfileWindow::buildButtons() {
    auto *buttons = new QWidget(this);
    auto *layout = new QVBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](const QString &text, const char *name, const std::function<void()> &action) {
        auto *button = new QPushButton(text, buttons);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        layout->addWidget(button);
        profileButtons_ << button;
    };
    add(tr("Copy"), "copyButton", [this] { copyProfile(); });
    add(tr("Save Picture\u2026"), "savePictureButton", [this] { onSavePicture(); });
    add(tr("Print\u2026"), "printButton", [this] { onPrint(); });
    return buttons;
}

void ProfileWindow::follow(ConverterWindow *converter) {
    if (!converter || converter == followed_) return;
    followed_ = converter;
    connect(converter, &ConverterWindow::conversionCompleted, this, &ProfileWindow::showConversion);
    if (converter->lastConversion()) showConversion(*converter->lastConversion());
}

void ProfileWindow::showConversion(const FinishedConversion &conversion) {
    if (!conversion.result.converted()) return;
    input_ = conversion.input;
    refresh();
}

void ProfileWindow::refresh() {
    profile_.reset();
    if (input_) profile_ = MakeProfile(*input_, controls_->settings(), DesktopWording::instance());
    pages_->setCurrentIndex(profile_ ? 1 : 0);
    for (QPushButton *button : profileButtons_) button->setEnabled(profile_.has_value());
    notes_->setVisible(profile_.has_value());
    if (!profile_) return;
    table_ = MakeProfileTable(*profile_, controls_->ownScaleName());
    view_->setProfile(*profile_);
    fillTable();
    sentence_->setText(table_.sentence);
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
    tableWidget_->resizeColumnsToContents();
    tableWidget_->updateGeometry();
}

void ProfileWindow::copyProfile() const {
    if (!profile_) return;
    QApplication::clipboard()->setMimeData(ProfileMimeData(table_));
}

QString ProfileWindow::savePicture(const QString &path) const {
    if (!profile_) return tr("There is no profile to save yet.");
    return SaveProfilePicture(*profile_, path);
}

void ProfileWindow::printProfile(QPrinter &printer) const {
    if (profile_) PrintProfile(printer, *profile_, table_);
}

void ProfileWindow::onSavePicture() {
    if (!profile_) return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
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
    const QString problem = savePicture(path);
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
    addMenuHandler(menu_items::kControl, ShowsInFront<ConverterWindow>());
    addMenuHandler(menu_items::kDescription, ShowsInFront<DescriptionWindow>());
    addMenuHandler(menu_items::kAbout, ShowsInFront<AboutWindow>());
    addMenuHandler(menu_items::kPrint, [this] {
        onPrint();
        return true;
    });
    addMenuHandler(menu_items::kCopy, [this] {
        // A selection in a field is the application's to copy; a label has no copy slot.
        if (textSelected() && QApplication::focusWidget() == sentence_)
            QApplication::clipboard()->setText(sentence_->selectedText());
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
