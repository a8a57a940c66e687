// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace morvane {

// The folder of the program's translations, morvane_de.qm and its siblings:
// "translations" in the folder the pictures are read from, which is
// share/morvane both in the build tree and in an installed copy.
QString TranslationFolder();

// The languages the folder has a translation for: "de", "fr", "es".
QStringList TranslatedLanguages(const QString &folder);

// Of the desktop's languages in its order of preference ("de-CH", "fr",
// ...), the first that has a translation among `available`, matched on the
// whole name and then on the language alone. Empty when English comes first,
// since the program is written in English, or when none fits.
QString ChooseLanguage(const QStringList &preferred, const QStringList &available);

// Installs the program's translation for the desktop's languages (Qt reads
// them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG), and Qt's own for its
// dialogs and buttons, before anything builds a text. Returns the language
// chosen, or an empty text for English.
QString InstallTranslations(QCoreApplication &application);

}  // namespace morvane
