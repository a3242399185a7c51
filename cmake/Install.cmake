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
install(FILES ${CMAKE_SOURCE_DIR}/packaging/quillo.desktop ${CMAKE_SOURCE_DIR}/packaging/karbin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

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

# cpack -G DEB: one package with the programs (scripts/package.sh builds it,
# scripts/check_package.sh installs and starts it).
set(CPACK_PACKAGE_NAME quillo)
set(CPACK_PACKAGE_VENDOR "Quillo developers")
set(CPACK_PACKAGE_CONTACT "Quillo developers <maintainers@quillo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Disk cleaner with review lists, and an online installer")
set(CPACK_PACKAGE_DESCRIPTION "Quillo finds temporary and junk files by category and by file-name
ending, shows them in check-box lists for review and deletes only what stays ticked.
Karbin downloads one installer over HTTP with resume, checks its code signature and starts it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The windows' fonts and the desktop opener are used at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-wqy-microhei, xdg-utils, qt6-qpa-plugins")
include(CPack)
