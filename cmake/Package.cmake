# `cpack -G DEB` in a build tree makes a Debian package of what `cmake --install` puts in place.

# The one place that names the maintainer (the package's field, the changelog, the copyright's
# contact): given at configure time, else taken from DEBFULLNAME and DEBEMAIL as Debian's own
# tools take it, else from the git identity of the source tree. Nobody is made up.
set(maintainer_default "")
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(maintainer_default "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} config user.name
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE git_name
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} config user.email
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE git_email
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(git_name AND git_email)
      set(maintainer_default "${git_name} <${git_email}>")
    endif()
  endif()
endif()
set(TREVO_PACKAGE_MAINTAINER "${maintainer_default}"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trevolankusmirado)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen decoder of twelve-digit railway wagon numbers")
set(CPACK_PACKAGE_DESCRIPTION
    "Type a freight or passenger wagon number digit by digit and see what each
group of digits means, from reference files, with the check digit verified.
A PC text page in code page 852, shown on any terminal through ncursesw.
Lists of numbers from arguments or a pipe are decoded without the screens,
as text or as JSON Lines, with the likely numbers behind a wrong check digit.")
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
include(CPack)
