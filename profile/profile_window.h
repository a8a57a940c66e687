// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <optional>

#include "engine/profile.h"
#include "form/calculate_command.h"
#include "profile/profile_export.h"
#include "profile/profile_table.h"
#include "ui/menu_client.h"
#include "ui/single_instance.h"

class QLabel;
class QPrinter;
class QScrollArea;
class QStackedWidget;
class QTableWidget;

namespace morvane {

class ButtonStrip;
class NormsPanel;
class ProfileControls;
class ProfileView;

// The score profile: the converter's last conversion as a picture on the
// normal curve, a table of every scale with its descriptive range and
// confidence interval, and a sentence for a report. It follows each new
// conversion and never touches the converter. A single instance; closing
// destroys it.
class ProfileWindow : public QMainWindow, public SingleInstance<ProfileWindow>, public MenuClient {
    Q_OBJECT
public:
    // The profile on show, if there is a conversion to show.
    const std::optional<ScoreProfile> &profile() const { return profile_; }
    const ProfileTable &table() const { return table_; }
    ProfileControls *controls() const { return controls_; }
    NormsPanel *normsPanel() const { return norms_; }

    // Puts the profile on the clipboard: text, HTML table and sentence.
    void copyProfile() const;
    QString savePicture(const QString &path, PdfContent content = PdfContent::picture) const;
    void printProfile(QPrinter &printer) const;

    void enableMenuItems(MenuItemSwitches &items) override;

public slots:
    void showConversion(const morvane::FinishedConversion &conversion);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SingleInstance<ProfileWindow>;
    ProfileWindow();

    QWidget *buildProfilePage();
    QWidget *buildButtons();
    void addMenuHandlers();
    void refresh();
    void fillTable();
    void onSavePicture();
    void onPrint();
    // True when the focused field has a selection for Copy to take instead.
    bool textSelected() const;

    std::optional<ConversionInput> input_;
    std::optional<ScoreProfile> profile_;
    ProfileTable table_;
    QStackedWidget *pages_ = nullptr;
    ProfileView *view_ = nullptr;
    QTableWidget *tableWidget_ = nullptr;
    QLabel *sentence_ = nullptr;
    QLabel *notes_ = nullptr;
    QScrollArea *notesArea_ = nullptr;
    ProfileControls *controls_ = nullptr;
    NormsPanel *norms_ = nullptr;
    QLabel *waiting_ = nullptr;
    ButtonStrip *profileButtons_ = nullptr;
};

}  // namespace morvane
