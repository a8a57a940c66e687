// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/users_language.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace morvane::cli {
namespace {

constexpr char kDomain[] = "morvane-convert";

// share/locale beside the folder of the running executable; where the build
// installs it when the executable's folder has none.
std::string CatalogueFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = executable.parent_path().parent_path() / "share" / "locale";
        if (std::filesystem::is_directory(beside, error)) return beside.string();
    }
    return MORVANE_LOCALE_DIR;
}

const char *Variable(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// glibc's gettext speaks a language only in a locale the system has generated.
// A desktop that names one the system lacks (a container, a minimal install)
// would get English although the catalogue is there; the windows, which read
// the variables themselves, would not. Then the language goes to gettext
// through LANGUAGE, on top of the built-in C.UTF-8 locale.
void UseLanguageWithoutItsLocale() {
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    if (Variable("LANGUAGE")) return;
    const char *locale = Variable("LC_ALL");
    if (!locale) locale = Variable("LC_MESSAGES");
    if (!locale) locale = Variable("LANG");
    if (!locale) return;
    // "de_DE.UTF-8@euro" -> "de_DE"
    const std::string name(locale, std::string_view(locale).find_first_of(".@") == std::string_view::npos
                                       ? std::string_view(locale).size()
                                       : std::string_view(locale).find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return;
    ::setenv("LANGUAGE", name.c_str(), 1);
}

}  // namespace

void UseUsersLanguage() {
    // UTF-8 for the system's own messages (strerror), with the C library's
    // character classes: tolower on a header must not turn Turkish.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    if (std::setlocale(LC_MESSAGES, "") == nullptr) UseLanguageWithoutItsLocale();
    ::bindtextdomain(kDomain, CatalogueFolder().c_str());
    // The texts are UTF-8, as the files and every current terminal are.
    ::bind_textdomain_codeset(kDomain, "UTF-8");
}

std::string_view Translated(std::string_view english) {
    // The texts are string literals, so the view ends where the literal does.
    return ::dgettext(kDomain, english.data());
}

std::string_view Translated(const texts::CountText &text, unsigned long count) {
    return ::dngettext(kDomain, text.one, text.many, count);
}

std::string UsersWording::text(const MarkedText &marked) const {
    // gettext files a text with a context under "context\004text".
    const std::string key = std::string(marked.context) + '\004' + marked.english;
    const char *translated = ::dgettext(kDomain, key.c_str());
    return translated == key.c_str() ? std::string(marked.english) : std::string(translated);
}

}  // namespace morvane::cli
