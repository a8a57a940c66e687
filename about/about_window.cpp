// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/about_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <string_view>

#include "about/release_words.h"
#include "morvane_version.h"
#include "ui/accessibility.h"
#include "ui/canvas.h"
#include "ui/form_style.h"
#include "ui/key_events.h"
#include "ui/menu_items.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/window_links.h"

namespace morvane {
namespace {

constexpr int kSplashMilliseconds = 4000;

QString RightsLine() {
    //: The copyright line: %1 is the year, %2 the authors ("the Morvane authors").
    return AboutWindow::tr("© %1 %2").arg(ToQString(release::kCopyrightYear), AuthorsName());
}

}  // namespace

AboutWindow::AboutWindow() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint) {
    ExposeAs(this, QAccessible::Dialog);
    setObjectName(QStringLiteral("AboutWnd"));
    setAccessibleName(tr("About Morvane"));
    setFixedSize(334, 200);
    UseFormBackground(this);
    setFocusPolicy(Qt::StrongFocus);

    auto *title = new Canvas(this);
    title->setObjectName(QStringLiteral("Canvas1"));
    title->setPicture(Picture::smallTitleBanner);
    title->setGeometry(11, 33, 313, 20);
    ExposeAs(title, QAccessible::Graphic);
    title->setAccessibleName(QStringLiteral("Morvane"));

    auto *notice = new QLabel(RightsLine(), this);
    notice->setObjectName(QStringLiteral("StaticText5"));
    notice->setGeometry(0, 176, 334, 16);
    notice->setFont(PixelFont(10));
    notice->setAlignment(Qt::AlignCenter);
    SetFormInk(notice, FormInk::credit);

    // In the eight pixels left under the rights line, which keeps its place.
    auto *version = new QLabel(tr("Version %1").arg(ToQString(release::kVersion)), this);
    version->setObjectName(QStringLiteral("versionText"));
    version->setGeometry(0, 190, 334, 10);
    version->setFont(PixelFont(9));
    version->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    SetFormInk(version, FormInk::credit);

    splashTimer_ = new QTimer(this);
    splashTimer_->setObjectName(QStringLiteral("Timer1"));
    splashTimer_->setSingleShot(true);
    connect(splashTimer_, &QTimer::timeout, this, &AboutWindow::onSplashTimeout);
    splashTimer_->start(kSplashMilliseconds);

    auto *icon = new Canvas(this);
    icon->setObjectName(QStringLiteral("Canvas2"));
    icon->setPicture(Picture::programIcon);
    icon->setGeometry(134, 80, 65, 65);
    ExposeAs(icon, QAccessible::Graphic);
    icon->setAccessibleName(tr("Morvane icon"));

    InstallMenuShortcuts(*this);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect place = rect();
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
}

void AboutWindow::onSplashTimeout() { giveWayToConverter(); }

void AboutWindow::giveWayToConverter() {
    instance()->hide();
    OpenByMenuItem(menu_items::kControl);
}

void AboutWindow::keyPressEvent(QKeyEvent *event) {
    // Holding Ctrl on the way to Ctrl+Q must not flash the converter first.
    if (!IsModifierAlone(*event)) giveWayToConverter();
    QWidget::keyPressEvent(event);
}

// Clicks on the two pictures reach here too: the canvases pass them on.
void AboutWindow::mousePressEvent(QMouseEvent *event) {
    giveWayToConverter();
    QWidget::mousePressEvent(event);
}

void AboutWindow::closeEvent(QCloseEvent *event) {
    // A window manager's close key hides it like any other dismissal.
    event->ignore();
    giveWayToConverter();
}

}  // namespace morvane
