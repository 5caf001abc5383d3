# `cpack -G DEB` in a build tree makes a Debian package of what `cmake --install` puts in place.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trevolankusmirado)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen decoder of twelve-digit railway wagon numbers")
set(CPACK_PACKAGE_DESCRIPTION
    "Type a freight or passenger wagon number digit by digit and see what each
group of digits means, from reference files, with the check digit verified.
A PC text page in code page 852, shown on any terminal through ncursesw.
Lists of numbers from arguments, files, sheets or a pipe are decoded without
the screens, as text, JSON Lines, CSV, TSV or a workbook, with the likely
numbers behind a wrong check digit.")
set(CPACK_PACKAGE_CONTACT "${TREVO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TREVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The dependencies (libncursesw6, libtinfo6, libc6, libstdc++6) as dpkg-shlibdeps reads them
# from the binaries, so they follow whatever the build linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The workbook library is loaded by its soname, which dpkg-shlibdeps cannot see: its package,
# named after the soname as Debian names library packages (libxlsxwriter.so.4: libxlsxwriter4).
string(REGEX REPLACE "^(lib[a-z]+)\\.so\\.([0-9]+)$" "\\1\\2" xlsxwriter_package
       "${TREVO_XLSXWRITER_SONAME}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${xlsxwriter_package}")
set(CPACK_INSTALL_SCRIPTS ${CMAKE_BINARY_DIR}/install/package-files.cmake)
include(CPack)
