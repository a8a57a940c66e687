// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

#include "compare/compare_report.h"
#include "ui/menu_client.h"
#include "ui/single_instance.h"

class QLabel;
class QPrinter;

namespace morvane {

class ButtonStrip;
class CompareForm;
class CompareView;

// Compare Scores: whether two scores of one person differ reliably and how
// rare the difference is, or whether a score changed reliably between two
// testings; a picture of both on one axis, and a sentence for a report. A
// single instance; closing destroys it.
class CompareWindow : public QMainWindow, public SingleInstance<CompareWindow>, public MenuClient {
    Q_OBJECT
public:
    CompareForm *form() const { return form_; }
    // The report on show: empty while nothing is compared.
    const std::optional<CompareReport> &report() const { return report_; }

    void copyReport() const;
    // Writes PNG, SVG or PDF by the file name's ending; an empty text, or why not.
    QString savePicture(const QString &path) const;
    void printReport(QPrinter &printer) const;
    // Takes the converter's last conversion as score A; false when there is none.
    bool useLastConversion();

    void enableMenuItems(MenuItemSwitches &items) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SingleInstance<CompareWindow>;
    CompareWindow();

    QWidget *buildButtons();
    void refresh();
    void onSubmitted();
    void onSavePicture();
    void onPrint();

    CompareForm *form_ = nullptr;
    CompareView *view_ = nullptr;
    QLabel *sentence_ = nullptr;
    ButtonStrip *reportButtons_ = nullptr;
    std::optional<CompareReport> report_;
};

}  // namespace morvane
