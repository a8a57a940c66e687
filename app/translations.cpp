// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/english_plurals.h"
#include "ui/pictures.h"

namespace morvane {
namespace {

// Picks one language by matching the desktop's ordered preferences against the .qm files found on
// disk, then loads the translators for it into the application. Listing and loading share this
// prefix, so a name cut out of a file name is one that can be loaded again. The application object
// must exist first, since it owns the translators.
const QString kPrefix = QStringLiteral("morvane_");

bool IsEnglish(const QString &language) {
    return language == QLatin1String("C") || language == QLatin1String("en") ||
           language.startsWith(QLatin1String("en_"));
}

}  // namespace

QString TranslationFolder() { return QDir(PictureFolder()).filePath(QStringLiteral("translations")); }

QStringList TranslatedLanguages(const QString &folder) {
    QStringList languages;
    // "morvane_de.qm" loses its 8-character prefix and then the 3 characters of ".qm", which
    // leaves "de".
    for (const QString &file : QDir(folder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files))
        languages << file.mid(kPrefix.size()).chopped(3);
    return languages;
}

QString ChooseLanguage(const QStringList &preferred, const QStringList &available) {
    for (QString language : preferred) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (IsEnglish(language)) return {};
        if (available.contains(language)) return language;
        // "de_CH" falls back to "de" here, before the next preference gets its turn: a later "fr"
        // with a file of its own does not win over it.
        const QString alone = language.section(QLatin1Char('_'), 0, 0);
        if (available.contains(alone)) return alone;
    }
    return {};
}

QString InstallTranslations(QCoreApplication &application) {
    // Installed first, so that it is asked last: English counts for one.
    QCoreApplication::installTranslator(new EnglishPlurals(&application));
    const QString folder = TranslationFolder();
    const QString language = ChooseLanguage(QLocale::system().uiLanguages(), TranslatedLanguages(folder));
    if (language.isEmpty()) return language;

    auto *own = new QTranslator(&application);
    if (own->load(kPrefix + language, folder)) QCoreApplication::installTranslator(own);
    // Qt's buttons, print and file dialogs, shortcut names and --help lines,
    // where the system has Qt's translations for the language.
    auto *qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // The name tells the choice, not how loading went: a translator that fails to load is simply
    // not installed.
    return language;
}

}  // namespace morvane
