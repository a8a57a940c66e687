// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>

#include "engine/profile.h"

namespace morvane {

// The profile's picture on screen, in the colours of the window's palette.
class ProfileView : public QWidget {
    Q_OBJECT
public:
    explicit ProfileView(QWidget *parent = nullptr);

    void setProfile(const ScoreProfile &profile, const QString &testName = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::optional<ScoreProfile> profile_;
    QString testName_;
};

}  // namespace morvane
