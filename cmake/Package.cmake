# `cpack -G DEB` in a build tree makes a Debian package of what `cmake --install` puts in place.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trevolankusmirado)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The description is the one of debian/control, the source package's: its first line the
# summary, the lines after it the text ("." alone an empty line).
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/control control_lines ENCODING UTF-8)
set(in_description FALSE)
set(description "")
foreach(line IN LISTS control_lines)
  if(line MATCHES "^Description: (.*)$")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_MATCH_1}")
    set(in_description TRUE)
  elseif(in_description AND line MATCHES "^ (.*)$")
    if(CMAKE_MATCH_1 STREQUAL ".")
      string(APPEND description "\n")
    else()
      string(APPEND description "${CMAKE_MATCH_1}\n")
    endif()
  else()
    set(in_description FALSE)
  endif()
endforeach()
string(STRIP "${description}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_CONTACT "${TREVO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TREVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The dependencies (libncursesw6, libtinfo6, libc6, libstdc++6) as dpkg-shlibdeps reads them
# from the binaries, so they follow whatever the build linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The workbook library is loaded by its soname, only for a workbook, which dpkg-shlibdeps cannot
# see: its package, named after the soname as Debian names library packages
# (libxlsxwriter.so.4: libxlsxwriter4), recommended as debian/control does.
string(REGEX REPLACE "^(lib[a-z]+)\\.so\\.([0-9]+)$" "\\1\\2" xlsxwriter_package
       "${TREVO_XLSXWRITER_SONAME}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${xlsxwriter_package}")
set(CPACK_INSTALL_SCRIPTS ${CMAKE_BINARY_DIR}/install/package-files.cmake)
include(CPack)
