#pragma once

#include <QPixmap>
#include <QWidget>

namespace morvane {

// A picture drawn unscaled from the top left corner, with a mouse-down event.
// A missing picture leaves it blank.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);

    void setBackdrop(const QPixmap &picture);
    const QPixmap &backdrop() const { return backdrop_; }

signals:
    void mouseDown(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap backdrop_;
};

}  // namespace morvane
