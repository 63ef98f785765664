# Where the program lands when installed, and the Debian package made from
# that layout by `cpack -G DEB`.
#
# The program keeps its help pictures beside itself and restarts itself from
# its own folder, so it lives in a folder of its own under lib/, reached
# through a link in bin/.
set(QUILLET_PROGRAM_DIR lib/quillet)
set(QUILLET_APP_ID org.quillet.Quillet)

set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR "Quillet developers")
set(CPACK_PACKAGE_CONTACT "Quillet developers <quillet@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
"Quillet composes key binds for the multiplayer game SOF2 by clicking: a key,
one of four bind kinds, and a radio sound or a message decorated with colour
codes and chat tokens. It appends the bind line to up to seven sof2mp.cfg
files and on leaving copies the first of them over the others.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A tool for a game rather than a game: it lives in /usr/bin, not /usr/games,
# with its manual page in section 1.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps (Debian's libqt6gui6 also carries the
# X11 and JPEG plug-ins). No library names the font: the windows ask for
# Liberation Sans when MS Sans Serif is missing.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")

set(CPACK_GENERATOR DEB)
include(CPack)
