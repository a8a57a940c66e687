// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare/compare_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QVBoxLayout>

#include "compare/compare_form.h"
#include "compare/compare_picture.h"
#include "engine/conversion_text.h"
#include "engine/number_text.h"
#include "ui/button_strip.h"
#include "ui/desktop_wording.h"
#include "ui/user_alerts.h"
#include "ui/window_links.h"

namespace morvane {
namespace {

// The profile's choice of range names, so that both pictures agree.
BandSystem ChosenBands() {
    // Looked up again at each call, so a refresh, a saved picture and a printout each use the
    // choice stored at that moment.
    return BandSystemByKey(QSettings().value(QStringLiteral("profile/bandSystem")).toString().toStdString());
}

// The size is in pixels, not points, because the painters for PDF and print are scaled by hand. A
// size in points would already grow with the device's resolution and then be scaled a second time.
QFont PictureFont() {
    QFont font = QApplication::font();
    font.setPixelSize(13);
    return font;
}

// Draws from the origin in units of kSavedSize, so a caller whose device has another resolution
// must scale the painter first. SVG, PDF and print go through here.
void PaintOnPaper(QPainter &painter, const Comparison &comparison) {
    ComparePicture(comparison, CompareColours::Paper(), PictureFont(), ChosenBands())
        .paint(painter, QRectF(QPointF(0, 0), ComparePicture::kSavedSize));
}

// The folder Save Picture… starts in: Documents or Pictures where there is
// one, else the home folder.
QString PictureFolder() {
    QString folder = QDir::homePath();
    for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::PicturesLocation}) {
        const QString candidate = QStandardPaths::writableLocation(location);
        // The loop does not stop at the first hit, so Pictures wins over Documents when both
        // exist.
        if (!candidate.isEmpty() && QDir(candidate).exists()) folder = candidate;
    }
    return folder;
}

}  // namespace

CompareWindow::CompareWindow() {
    setObjectName(QStringLiteral("CompareWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Compare Scores"));

    auto *content = new QWidget(this);
    auto *columns = new QHBoxLayout(content);
    auto *left = new QVBoxLayout;
    form_ = new CompareForm(content);
    left->addWidget(form_);
    view_ = new CompareView(content);
    left->addWidget(view_, 1);
    sentence_ = new QLabel(content);
    sentence_->setObjectName(QStringLiteral("reportSentence"));
    sentence_->setAccessibleName(tr("Report sentence"));
    sentence_->setWordWrap(true);
    sentence_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow setTextInteractionFlags, which sets click focus for text selectable by keyboard;
    // strong focus lets Tab reach the sentence too.
    sentence_->setFocusPolicy(Qt::StrongFocus);
    left->addWidget(sentence_);
    columns->addLayout(left, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(buildButtons());
    side->addStretch();
    columns->addLayout(side);
    setCentralWidget(content);

    InstallMenuBar(*this);
    addMenuHandler(menu_items::kPrint, [this] {
        onPrint();
        return true;
    });
    // Three cases in order: selected text in a focused line edit is declined with false, selected
    // text in the focused sentence is copied by itself, and otherwise the whole report is copied.
    addMenuHandler(menu_items::kCopy, [this] {
        if (const auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            field && field->hasSelectedText())
            return false;
        if (QApplication::focusWidget() == sentence_ && sentence_->hasSelectedText()) {
            QApplication::clipboard()->setText(sentence_->selectedText());
            return true;
        }
        copyReport();
        return true;
    });
    auto *closeWindow = new QAction(this);
    closeWindow->setObjectName(QStringLiteral("closeWindow"));
    // Starts from the platform's own keys and adds Ctrl+W and Escape only where they are missing,
    // so that no sequence is listed twice. Where Close is already Ctrl+W, only Escape is added.
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)})
        if (!closeKeys.contains(key)) closeKeys << key;
    closeWindow->setShortcuts(closeKeys);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    // The action is in no menu of this window's making, and its shortcuts work only once it
    // belongs to a widget.
    addAction(closeWindow);

    connect(form_, &CompareForm::changed, this, &CompareWindow::refresh);
    connect(form_, &CompareForm::submitted, this, &CompareWindow::onSubmitted);
    // A false return means the form was left as it was, so the message is all that happens.
    connect(form_->lastConversionButton(), &QPushButton::clicked, this, [this] {
        if (!useLastConversion())
            ShowMessage(this, tr("There is no conversion yet: convert a score in the Morvane window first."));
    });
    // Covers the line edits that exist now, at any depth in the form. One created later would need
    // the filter installed separately, or Ctrl+C in it would not reach the report.
    for (QLineEdit *field : form_->findChildren<QLineEdit *>()) field->installEventFilter(this);
    resize(980, 760);
    // Comes last because it uses the form, the view, the sentence and the buttons; it puts the
    // window in its waiting state.
    refresh();
}

QWidget *CompareWindow::buildButtons() {
    reportButtons_ = new ButtonStrip(this);
    reportButtons_->add(tr("Copy"), "copyButton", [this] { copyReport(); });
    reportButtons_->add(tr("Save Picture\u2026"), "savePictureButton", [this] { onSavePicture(); });
    reportButtons_->add(tr("Print\u2026"), "printButton", [this] { onPrint(); });
    return reportButtons_;
}

// The one place that sets report_. It runs on each change of the form, which keeps report_ filled
// exactly when the form has a comparison; savePicture relies on that when it reads the title and
// sentence.
void CompareWindow::refresh() {
    const std::optional<Comparison> &comparison = form_->comparison();
    // Dropped first, so that input which no longer gives a comparison cannot leave the previous
    // report to be copied or printed.
    report_.reset();
    if (comparison) report_ = MakeCompareReport(*comparison);
    reportButtons_->setButtonsEnabled(report_.has_value());
    const QString sentence = report_ ? report_->sentence : form_->waitingText();
    sentence_->setText(sentence);
    view_->setComparison(comparison, ChosenBands(), report_ ? report_->sentence : QString());
    view_->setVisible(comparison.has_value());
}

// With no refused field there is nothing to do, as the results follow the form's changed signal
// through refresh.
void CompareWindow::onSubmitted() {
    if (QWidget *field = form_->firstRefusedField()) {
        field->setFocus(Qt::OtherFocusReason);
        // Selected so that typing replaces the refused entry; a field of another kind only gets
        // the focus.
        if (auto *line = qobject_cast<QLineEdit *>(field)) line->selectAll();
        Beep();
    }
}

bool CompareWindow::useLastConversion() {
    const std::optional<FinishedConversion> &last = ConversionFeed::instance()->last();
    if (!last || !last->result.converted()) return false;
    // The score as the converter's field shows it.
    const auto shown = [&](ScaleId scale) {
        return QString::fromStdString(ScaleText(scale, last->result[scale], DesktopWording::instance()));
    };
    // A standard score keeps the scale it was entered on, but its text is written anew from the
    // result, not taken from what the user typed.
    if (const auto *standard = std::get_if<StandardScoreInput>(&last->input)) {
        form_->setScoreA(standard->scale, shown(standard->scale));
    } else {
        // A raw score comes as its z, to the hundredth the converter shows.
        form_->setScoreA(ScaleId::z, shown(ScaleId::z));
    }
    return true;
}

// Does nothing without a report, so callers need no check of their own. The clipboard takes
// ownership of the mime data.
void CompareWindow::copyReport() const {
    if (report_) QApplication::clipboard()->setMimeData(CompareMimeData(*report_));
}

// The ending is compared in lower case, so "Result.PNG" is saved as PNG. The picture comes from
// the form's comparison, the title and description from report_.
QString CompareWindow::savePicture(const QString &path) const {
    const std::optional<Comparison> &comparison = form_->comparison();
    if (!comparison) return tr("There is nothing to save yet.");
    const QString failed = tr("The file could not be written.");
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return RenderComparePicture(*comparison, 2, ChosenBands()).save(path, "PNG") ? QString() : failed;
    QPainter painter;
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(path);
        // Size and view box are equal, so one drawing unit is one unit of the picture and the
        // painter needs no scaling.
        svg.setSize(ComparePicture::kSavedSize.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), ComparePicture::kSavedSize));
        svg.setTitle(report_->title);
        svg.setDescription(report_->sentence);
        if (!painter.begin(&svg)) return failed;
        PaintOnPaper(painter, *comparison);
        // Ended by hand while the generator still exists: the painter is declared outside this
        // block and would otherwise outlive the device it draws on.
        return painter.end() ? QString() : failed;
    }
    if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(path);
        pdf.setTitle(report_->title);
        pdf.setCreator(QCoreApplication::applicationName());
        // The picture's units count 96 to the inch and points 72, so 96 units become a page length
        // of 72 points. Without margins the picture fills the page.
        pdf.setPageSize(QPageSize(ComparePicture::kSavedSize * 72.0 / 96.0, QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!painter.begin(&pdf)) return failed;
        // Turns picture units into device dots: at 1200 dots per inch the factor is 12.5, and 96
        // units cover 1200 dots, one inch.
        const qreal scale = pdf.resolution() / 96.0;
        painter.scale(scale, scale);
        PaintOnPaper(painter, *comparison);
        return painter.end() ? QString() : failed;
    }
    return tr("Pictures can be saved as PNG, SVG or PDF; end the file name with .png, .svg or .pdf.");
}

void CompareWindow::printReport(QPrinter &printer) const {
    const std::optional<Comparison> &comparison = form_->comparison();
    if (!comparison || !report_) return;
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Fits the picture to the printable width: 4800 dots for a picture 960 units wide would give a
    // factor of 5. Everything drawn after this, text included, is measured in picture units.
    const qreal scale = page.width() / ComparePicture::kSavedSize.width();
    painter.scale(scale, scale);
    PaintOnPaper(painter, *comparison);
    QTextDocument document;
    document.setDefaultFont(PictureFont());
    // Set in picture units because the painter is already scaled; the text then wraps at the
    // picture's right edge.
    document.setTextWidth(ComparePicture::kSavedSize.width());
    document.setHtml(ToHtml(*report_));
    // Moves the origin 16 units below the picture, since the layout draws the document from the
    // origin.
    painter.translate(0, ComparePicture::kSavedSize.height() + 16);
    // Paper is white whatever the screen's scheme.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.end();
}

void CompareWindow::onSavePicture() {
    if (!report_) return;
    QString filter;
    //: The name a saved picture is offered under; keep the ending .png.
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save Picture"), QDir(PictureFolder()).filePath(tr("Score comparison.png")),
        tr("PNG image (*.png);;SVG drawing (*.svg);;PDF (*.pdf)"), &filter);
    if (path.isEmpty()) return;
    // A name typed without an ending takes the one of the chosen filter. In "SVG drawing (*.svg)"
    // the four characters after the star are ".svg"; a filter with a longer ending would be cut
    // short here.
    if (QFileInfo(path).suffix().isEmpty()) {
        const qsizetype star = filter.indexOf(QLatin1String("*."));
        if (star >= 0) path += filter.mid(star + 1, 4);
    }
    const QString problem = savePicture(path);
    if (!problem.isEmpty()) ShowMessage(this, problem);
}

void CompareWindow::onPrint() {
    if (!report_) return;
    QPrinter printer;
    // The dialog writes the user's choices into this printer, so the same object has to go on to
    // printReport.
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    printReport(printer);
}

bool CompareWindow::eventFilter(QObject *watched, QEvent *event) {
    // A field claims Ctrl+C even with nothing selected; then Copy is the report's.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        if (const auto *field = qobject_cast<QLineEdit *>(watched); field && !field->hasSelectedText()) {
            // Ignoring the event leaves the key to the shortcut, and returning true keeps the
            // field from seeing the event and claiming it. With text selected the event passes on
            // and the field copies as usual.
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CompareWindow::enableMenuItems(MenuItemSwitches &items) {
    items.setItemEnabled(menu_items::kControl, true);
    items.setItemEnabled(menu_items::kDescription, true);
    items.setItemEnabled(menu_items::kProfile, true);
    items.setItemEnabled(menu_items::kAbout, true);
    items.setItemEnabled(menu_items::kPrint, report_.has_value());
    const auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // Follows the Copy handler: selected text in a field is enough even when there is no report.
    items.setItemEnabled(menu_items::kCopy, report_.has_value() || (field && field->hasSelectedText()));
}

}  // namespace morvane
