// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "ui/single_instance.h"

class QTimer;

namespace morvane {

// The about window, which is also the start-up screen: it stands alone for
// four seconds, or until a key or a click, then gives way to the converter.
// It is only ever hidden, never closed.
class AboutWindow : public QWidget, public SingleInstance<AboutWindow> {
    Q_OBJECT
public:
    // The start-up timer; it fires once, four seconds after the window is built.
    QTimer *splashTimer() const { return splashTimer_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SingleInstance<AboutWindow>;
    AboutWindow();

    void onSplashTimeout();
    // What the timer, a key and a click all do.
    static void giveWayToConverter();

    QTimer *splashTimer_ = nullptr;
};

}  // namespace morvane
