// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile_view.h"

#include <QEvent>
#include <QPainter>

#include "profile/profile_picture.h"

namespace morvane {

ProfileView::ProfileView(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("profilePicture"));
    setAccessibleName(tr("Normal curve"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ProfileView::setProfile(const ScoreProfile &profile, const QString &testName) {
    // The view keeps its own copy, which later repaints draw from.
    profile_ = profile;
    testName_ = testName;
    setAccessibleDescription(ProfilePicture::Description(profile));
    update();
}

QSize ProfileView::sizeHint() const { return ProfilePicture::kSavedSize.toSize(); }

QSize ProfileView::minimumSizeHint() const { return {460, 260}; }

void ProfileView::paintEvent(QPaintEvent *) {
    // Until the first setProfile there is nothing to draw.
    if (!profile_) return;
    QPainter painter(this);
    QFont font = this->font();
    // A font set in points reports a pixel size of -1, so the size really in use is taken from
    // QFontInfo.
    font.setPixelSize(QFontInfo(font).pixelSize());
    // The picture holds only a reference to the profile, so it is built anew for each paint and
    // gone before profile_ can change.
    ProfilePicture(*profile_, PictureColours::FromPalette(palette()), font, testName_).paint(painter, rect());
}

void ProfileView::changeEvent(QEvent *event) {
    // A switch between light and dark schemes repaints in the new colours.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) update();
    QWidget::changeEvent(event);
}

}  // namespace morvane
