# Installed, the program lives with its data in one directory, and a launcher on PATH starts it
# there, so that it can be started from anywhere.
set(TREVO_INSTALL_DATADIR ${CMAKE_INSTALL_LIBDIR}/trevolankusmirado)

install(TARGETS trevolankusmirado DESTINATION ${TREVO_INSTALL_DATADIR})
# From the stage, so that the help viewer built into pomoc/ comes along; the maintainers' note
# on the sources of the data stays in the source tree.
install(DIRECTORY ${TREVO_STAGE_DIR}/bazy ${TREVO_STAGE_DIR}/pomoc
        DESTINATION ${TREVO_INSTALL_DATADIR} USE_SOURCE_PERMISSIONS
        PATTERN ZRODLA.md EXCLUDE)

# The launcher finds the data directory relative to itself, so the installed tree can be
# moved (or packaged through DESTDIR) as a whole.
file(RELATIVE_PATH TREVO_LAUNCHER_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TREVO_INSTALL_DATADIR})
configure_file(${PROJECT_SOURCE_DIR}/scripts/launcher.sh.in
               ${CMAKE_BINARY_DIR}/launcher/trevolankusmirado @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/trevolankusmirado
        DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/doc/trevolankusmirado.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
