# SPDX-License-Identifier: GPL-3.0-or-later
# Debian package of Morvane, made by CPack from the install rules:
#   cmake --build <build dir> --target package
# leaves morvane_<version>_<arch>.deb in the build directory.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Morvane authors")
set(CPACK_PACKAGE_CONTACT "the Morvane authors <authors@morvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Standard-score converter for test scores")
# Kept under 80 columns a line: dpkg and apt show these lines as they are.
set(CPACK_PACKAGE_DESCRIPTION
"Morvane turns a test score into every common standard-score scale: z, T,
Wechsler IQ, Normal Curve Equivalent (NCE), CEEB, AGCT and percentile rank.
Type a raw score with the mean and standard deviation of its distribution,
or any one standard score, and read every scale at once.")

# The install rules use GNUInstallDirs paths relative to this prefix.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# A RelWithDebInfo build carries its debug information; the package should not.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps reads the executable's libraries and declares the Qt, C++
# and C runtime packages with the versions this build needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries of the spreadsheet and statistics files, named too, so that
# the package says what morvane-convert needs even where shlibdeps is off.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libreadstat1, libzip4, libexpat1, zlib1g")
# Qt's own words (buttons, the print and file dialogs) in the desktop's
# language; the program's own translations are in the package.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# Debian's own naming, morvane_3.0.0_amd64.deb, which apt-get accepts as a path.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

include(CPack)
