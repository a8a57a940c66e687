/*
 * Builds a small window on first use and keeps that one object from then on. The constructor lays
 * it out, centres it and starts a four-second timer; the timer, a key, a mouse press and a close
 * request then all end in dismiss(), which hides the window and raises the converter's.
 */
#include "shell/about_wnd.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "converter/canvas.h"
#include "converter/control_wnd.h"
#include "converter/pictures.h"
#include "shell/handle_about_menu.h"
#include "shell/menu.h"

namespace morvane {

// The pointer is set before show(), so events that showing sets off find the window in place. The
// constructor must not call dismiss(): that comes back here with the pointer still null and would
// build window after window.
AboutWnd *AboutWnd::instance() {
    static AboutWnd *window = nullptr;
    if (!window) {
        window = new AboutWnd;
        window->show();
    }
    return window;
}

AboutWnd::AboutWnd() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("AboutWnd"));
    setAccessibleName(QStringLiteral("About Morvane"));
    setFixedSize(334, 200);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFocusPolicy(Qt::StrongFocus);

    auto *title = new Canvas(this);
    title->setObjectName(QStringLiteral("Canvas1"));
    title->setPicture(Picture::smallTitleBanner);
    title->setGeometry(11, 33, 313, 20);

    auto *notice = new QLabel(QStringLiteral("© 2026 the Morvane authors"), this);
    notice->setObjectName(QStringLiteral("StaticText5"));
    notice->setGeometry(0, 176, 334, 16);
    QFont font = notice->font();
    font.setPixelSize(10);
    notice->setFont(font);
    notice->setAlignment(Qt::AlignCenter);
    QPalette blue = notice->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 128));
    notice->setPalette(blue);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &AboutWnd::Timer1_Action);
    // Started only here, so a later showing does not get a fresh four seconds.
    timer1_->start(4000);

    auto *icon = new Canvas(this);
    icon->setObjectName(QStringLiteral("Canvas2"));
    icon->setPicture(Picture::programIcon);
    icon->setGeometry(134, 80, 65, 65);

    Menu::instance()->installShortcutsOn(*this);

    // With an available area of 1920 by 1040 at the origin, the centre is (959, 519) and the top
    // left corner lands at (793, 420).
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect place = rect();
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
}

void AboutWnd::Timer1_Action() { dismiss(); }

void AboutWnd::dismiss() {
    instance()->hide();
    BringToFront(ControlWnd::instance());
}

void AboutWnd::keyPressEvent(QKeyEvent *event) {
    dismiss();
    QWidget::keyPressEvent(event);
}

// Clicks on the two pictures reach here too: the canvases pass them on.
void AboutWnd::mousePressEvent(QMouseEvent *event) {
    dismiss();
    QWidget::mousePressEvent(event);
}

void AboutWnd::closeEvent(QCloseEvent *event) {
    // A window manager's close key hides it like any other dismissal.
    event->ignore();
    dismiss();
}

}  // namespace morvane
