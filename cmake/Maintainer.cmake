# The one place that names the maintainer (the package's field, the changelog, the copyright's
# contact): given at configure time, else taken from DEBFULLNAME and DEBEMAIL as Debian's own
# tools take it, else from the git identity of the source tree or its newest commit. Nobody is made up.
# An empty value is never kept: a configure that found nobody (git not yet installed, as after
# scripts/run on a fresh machine) must not hide the maintainer from the configures after it.
if(DEFINED CACHE{TREVO_PACKAGE_MAINTAINER} AND "$CACHE{TREVO_PACKAGE_MAINTAINER}" STREQUAL "")
  unset(TREVO_PACKAGE_MAINTAINER CACHE)
endif()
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
    else()
      # A clone on a machine without a git identity: whoever made the newest commit.
      execute_process(COMMAND ${GIT_EXECUTABLE} log -1 "--format=%an <%ae>"
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE git_author
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      set(maintainer_default "${git_author}")
    endif()
  endif()
endif()
if(NOT maintainer_default STREQUAL "")
  set(TREVO_PACKAGE_MAINTAINER "${maintainer_default}"
      CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
endif()
if("${TREVO_PACKAGE_MAINTAINER}" STREQUAL "")
  message(WARNING "No maintainer for the Debian package: set TREVO_PACKAGE_MAINTAINER "
                  "(\"Name <address>\"), or DEBFULLNAME and DEBEMAIL")
endif()
