// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for Morvane's start-up: a window of the same size with as many
// line edits and buttons, and nothing else, so the gap between the two is the
// cost of Morvane's own code.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    for (int i = 0; i < 10; ++i) layout->addWidget(new QLineEdit);
    layout->addWidget(new QPushButton("Calculate"));
    layout->addWidget(new QPushButton("Clear"));
    window.resize(535, 445);
    window.show();
    return app.exec();
}
