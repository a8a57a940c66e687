// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "cli/cli_texts.h"
#include "engine/wording.h"

namespace morvane::cli {

// Makes the command speak the user's language (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) through GNU gettext, with the catalogues in share/locale beside the
// executable's folder: the build tree's, or the installed /usr/share/locale.
// Only messages follow the locale; numbers are read and written as the files
// have them, whatever the locale says.
void UseUsersLanguage();

// A text of cli_texts.h in the user's language; the English when there is no
// translation.
std::string_view Translated(std::string_view english);

// The form of a counting text that the user's language uses for count; the
// English rule (singular for 1 only) when there is no translation.
std::string_view Translated(const texts::CountText &text, unsigned long count);

// The engine's texts for standard error in the user's language. What goes into
// the files stays English, for the scripts that read them.
class UsersWording : public Wording {
public:
    std::string text(const MarkedText &marked) const override;
};

}  // namespace morvane::cli
