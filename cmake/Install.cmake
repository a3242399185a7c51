# Installation: the programs and their read-only files in one program folder
# (lib/quillo/, where they find Langs/ and art/ beside them), commands in bin/
# as links into it, desktop entries and hicolor icons. Settings and downloads
# of an installed program go to the user's XDG folders.
include(GNUInstallDirs)
set(QUILLO_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/quillo)

set(QUILLO_INSTALLED_PROGRAMS quillo-cli Quillo Karbin)
install(TARGETS ${QUILLO_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${QUILLO_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/langs/ DESTINATION ${QUILLO_INSTALL_DIR}/Langs)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/art/png/ DESTINATION ${QUILLO_INSTALL_DIR}/art)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/art/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# Desktop entries and AppStream metainfo are named by the same ids.
set(QUILLO_APP_IDS com.corvane.quillo com.corvane.karbin)
foreach(id IN LISTS QUILLO_APP_IDS)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/bash-completion/quillo-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# A command on the path: a relative link into the program folder, so the
# tree can be moved (DESTDIR, a package).
function(quillo_install_command command program)
  file(RELATIVE_PATH target /${CMAKE_INSTALL_BINDIR} /${QUILLO_INSTALL_DIR}/${program})
  set(bin "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
  install(CODE "file(MAKE_DIRECTORY \"${bin}\")
    file(CREATE_LINK \"${target}\" \"${bin}/${command}\" SYMBOLIC)")
endfunction()
quillo_install_command(quillo-cli quillo-cli)
quillo_install_command(quillo Quillo)
quillo_install_command(karbin Karbin)

# Manual pages, the copyright and the package's change log, compressed the
# way Debian installs them (gzip -9n: no name, no time stamp).
include(cmake/Docs.cmake)
include(cmake/Package.cmake)
