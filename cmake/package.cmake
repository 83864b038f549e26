# The Debian package: `cmake --build build --target package` writes tarnex_<version>_amd64.deb
# with everything the install rules lay out, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference and calculator for screw threads")
# Written out in lines, as Debian's tools show it: CPack does not wrap it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tarnex shows the basic dimensions of a screw thread for a chosen nominal size"
  "and pitch: major, pitch and minor diameter, profile height and pitch, the"
  "section properties of the core circle, the size's series, a drawing of the"
  "profile and the Polish standards that govern the family."
  ""
  "Five families: metric ISO, trapezoidal ISO, inch UN, parallel pipe threads G"
  "and threads for steel installation tubes. Its user interface is in Polish.")
set(CPACK_PACKAGE_CONTACT "${TARNEX_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The launcher and the manual page are written with the prefix that the install is run with: the
# staging folder must come in through DESTDIR, not as the prefix, or its path ends up in them.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from the binary (dpkg-shlibdeps); the window's narrow face is only in fonts-liberation.
# The profile drawings are shipped as pictures and need no font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own texts (the size editor's menu, the message box's button) in Polish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
