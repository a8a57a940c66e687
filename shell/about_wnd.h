#pragma once

#include <QWidget>

class QTimer;

namespace morvane {

// The about window, which is also the start-up screen: it stands alone for
// four seconds, or until a key or a click, then gives way to the converter.
// It is only ever hidden, never closed.
class AboutWnd : public QWidget {
    Q_OBJECT
public:
    // The about window, built and shown on the first call.
    static AboutWnd *instance();

    QTimer *Timer1() const { return timer1_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    AboutWnd();

    void Timer1_Action();
    // What the timer, a key and a click all do.
    static void dismiss();

    QTimer *timer1_ = nullptr;
};

}  // namespace morvane
