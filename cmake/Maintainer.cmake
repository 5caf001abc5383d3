# The one place that names the maintainer of the Debian package (its field, the changelog, the
# copyright's contact): given at configure time, else taken from DEBFULLNAME and DEBEMAIL as
# Debian's own tools take it, else the author of the source tree's last commit. Nobody is made
# up.
set(maintainer_default "")
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(maintainer_default "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%an%x20<%ae>
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE maintainer_default
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
set(TREVO_PACKAGE_MAINTAINER "${maintainer_default}"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
if(TREVO_PACKAGE_MAINTAINER STREQUAL "")
  message(WARNING "No maintainer for the Debian package: set TREVO_PACKAGE_MAINTAINER "
                  "(\"Name <address>\"), or DEBFULLNAME and DEBEMAIL")
endif()
