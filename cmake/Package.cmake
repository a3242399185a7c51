# cpack -G DEB: one package with the programs (scripts/package.sh builds it,
# scripts/check_package.sh installs it, runs lintian and starts it).
set(CPACK_PACKAGE_NAME quillo)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "Quillo developers <${QUILLO_SUPPORT_MAILBOX}>")
# All four parts of the version, as the change log and the metainfo give it.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILLO_VENDOR_SITE}/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "disk cleaner with review lists, and an online installer")
# CPack puts the summary first; each line here at most 80 characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillo finds temporary and junk files by category (temporary folders,
caches, the recycle bin, recent-document lists) and by file-name ending in
chosen folders. It shows them in check-box lists for review and deletes only
what stays ticked; files in use, read-only and special files are left.

quillo-cli offers the same scan and clean from a terminal, with a JSON report
for scripts and a systemd timer for cleaning on a schedule.

Karbin downloads one installer over HTTP with resume, checks its code
signature against the expected publisher and starts it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The windows' fonts and the desktop opener are used at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-wqy-microhei, xdg-utils, qt6-qpa-plugins")
include(CPack)
