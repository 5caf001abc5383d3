# Installed in Debian's layout: the program on PATH, its help viewer where a package keeps the
# executables of its own, the reference files and the help texts with the files that are the
# same on every architecture. The program finds them from its own place (app/data_home.h).
set(TREVO_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_LIBEXECDIR}/trevolankusmirado)
set(TREVO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/trevolankusmirado)
set(TREVO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/trevolankusmirado)

install(TARGETS trevolankusmirado_installed DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS text_viewer DESTINATION ${TREVO_INSTALL_PROGRAMDIR})
# A library is not to be run: read-only, as Debian keeps shared objects.
install(TARGETS trevo_screens LIBRARY DESTINATION ${TREVO_INSTALL_SCREENSDIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The maintainers' note on the sources of the data goes with the documentation.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/bazy DESTINATION ${TREVO_INSTALL_DATADIR}
        PATTERN ZRODLA.md EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/pomoc DESTINATION ${TREVO_INSTALL_DATADIR})
# The JSON Schema of the lines decode and marking write, for the programs that read them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/doc/schema DESTINATION ${TREVO_INSTALL_DATADIR})

# The help launch starts "text.exe" in pomoc/, as the help texts expect it; a relative link
# there leads to the viewer, so the tree can be moved (or packaged through DESTDIR) as a whole.
file(RELATIVE_PATH TREVO_HELP_TO_VIEWER ${CMAKE_INSTALL_PREFIX}/${TREVO_INSTALL_DATADIR}/pomoc
     ${CMAKE_INSTALL_PREFIX}/${TREVO_INSTALL_PROGRAMDIR}/text.exe)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(CREATE_LINK ${TREVO_HELP_TO_VIEWER} ${CMAKE_BINARY_DIR}/install/text.exe SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install/text.exe DESTINATION ${TREVO_INSTALL_DATADIR}/pomoc)

# Manual pages and the changelog compressed as Debian keeps them, without a time stamp, so that
# the same sources give the same package.
find_program(TREVO_GZIP gzip REQUIRED)
function(trevo_compressed source compressed)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${TREVO_GZIP} -9 -n -c ${source} > ${compressed}
    DEPENDS ${source}
    VERBATIM)
endfunction()
set(TREVO_MANUAL_EN ${CMAKE_BINARY_DIR}/install/man/trevolankusmirado.1.gz)
set(TREVO_MANUAL_PL ${CMAKE_BINARY_DIR}/install/man/pl/trevolankusmirado.1.gz)
set(TREVO_CHANGELOG ${CMAKE_BINARY_DIR}/install/changelog.gz)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install/man/pl)
trevo_compressed(${PROJECT_SOURCE_DIR}/doc/trevolankusmirado.1 ${TREVO_MANUAL_EN})
trevo_compressed(${PROJECT_SOURCE_DIR}/doc/trevolankusmirado.pl.1 ${TREVO_MANUAL_PL})
# The Debian source package's changelog and copyright are the binary package's too.
trevo_compressed(${PROJECT_SOURCE_DIR}/debian/changelog ${TREVO_CHANGELOG})
add_custom_target(trevo_install_files ALL
                  DEPENDS ${TREVO_MANUAL_EN} ${TREVO_MANUAL_PL} ${TREVO_CHANGELOG})

install(FILES ${TREVO_MANUAL_EN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TREVO_MANUAL_PL} DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/doc/reference.md
              ${PROJECT_SOURCE_DIR}/bazy/ZRODLA.md
        DESTINATION ${TREVO_INSTALL_DOCDIR})
# The files only a Debian package holds (its copyright, its changelog, lintian's overrides) go
# into what cpack packs, not into every install: a script of cpack's own puts them there.
set(TREVO_PACKAGE_DOCDIR ${TREVO_INSTALL_DOCDIR})
set(TREVO_PACKAGE_OVERRIDES_DIR ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
configure_file(${PROJECT_SOURCE_DIR}/packaging/package-files.cmake.in
               ${CMAKE_BINARY_DIR}/install/package-files.cmake @ONLY)

# Bash completion where the bash-completion package looks for it (its pkg-config file says;
# without it, the place Debian's package uses).
pkg_get_variable(bash_completion_dir bash-completion completionsdir)
pkg_get_variable(bash_completion_prefix bash-completion prefix)
if(bash_completion_dir AND bash_completion_prefix)
  file(RELATIVE_PATH TREVO_BASH_COMPLETION_DIR ${bash_completion_prefix} ${bash_completion_dir})
else()
  set(TREVO_BASH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/bash-completion
        DESTINATION ${TREVO_BASH_COMPLETION_DIR} RENAME trevolankusmirado)
# zsh and fish completion where Debian's zsh and fish look for the completions of packages.
set(TREVO_ZSH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
set(TREVO_FISH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zsh-completion
        DESTINATION ${TREVO_ZSH_COMPLETION_DIR} RENAME _trevolankusmirado)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/fish-completion
        DESTINATION ${TREVO_FISH_COMPLETION_DIR} RENAME trevolankusmirado.fish)
