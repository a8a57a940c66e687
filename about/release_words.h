// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace morvane {

// The authors as the release names them, "the Morvane authors", in the
// desktop's language, as they read inside a sentence. The name comes from the
// build; a build that names other authors shows their name as it is given.
QString AuthorsName();

}  // namespace morvane
