// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/release_words.h"

#include <QCoreApplication>
#include <string>

#include "morvane_version.h"

namespace morvane {
namespace {

// What the catalogues hold. The translations are looked up by the name the
// build gives, so they apply while the two agree.
//: The authors of the program, as they read inside a sentence: "© 2026 the Morvane authors",
//: "In no event shall the Morvane authors be liable ...".
[[maybe_unused]] constexpr const char *kCataloguedAuthors =
    QT_TRANSLATE_NOOP("morvane::Release", "the Morvane authors");

}  // namespace

QString AuthorsName() {
    return QCoreApplication::translate("morvane::Release", std::string(release::kAuthors).c_str());
}

}  // namespace morvane
