# SPDX-License-Identifier: GPL-3.0-or-later
# "cpack -G DEB" in the build folder makes the Debian package of what
# "cmake --install" puts into /usr.
set(CPACK_PACKAGE_NAME sorvanto)
set(CPACK_PACKAGE_VENDOR "The Sorvanto team")
set(CPACK_PACKAGE_CONTACT "The Sorvanto team <sorvanto@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://sorvanto.example.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "printable catalogue of an MP3 collection")
set(CPACK_PACKAGE_DESCRIPTION
    "Sorvanto walks a folder, a disk or a CD and lists its albums and tracks, named
from the file names or from their ID3 tags. The list can be corrected, re-read,
sorted and cut, and is exported into a word-processor document to print.
.
sorvanto-cli scans and exports on the command line.")
set(CPACK_PACKAGE_VERSION
    ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the executables link decide the dependencies (dpkg-shlibdeps),
# not a list kept by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# LibreOffice Writer only for the live export; without it the program writes
# DOCX itself. Qt's translations speak the desktop's language in Qt's dialogs.
# qt6-wayland lets the window be a Wayland client where the session is one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, xdg-utils")
if(SORVANTO_HAS_LIBREOFFICE)
    string(PREPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer, ")
endif()
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")

include(CPack)
