// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

namespace morvane {

// Qt shows a plain widget of the program's own, a picture or the about window,
// to screen readers as a nameless panel. Screen readers then learn its role
// from here. Qt keeps the first interface it makes for a widget, so this is
// installed before any window of the program is built.
void InstallAccessibleRoles();

// The role the widget is shown in; read whenever a screen reader asks, so it
// may be set before or after the widget is shown.
void ExposeAs(QWidget *widget, QAccessible::Role role);

// A picture that acts on a click becomes a button whose Press action clicks
// its centre, so that it works for screen readers and switch access too.
void ExposeAsPressable(QWidget *widget);

}  // namespace morvane
