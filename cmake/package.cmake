# The Debian package without Debian's build tools: `cmake --build build --target package` writes
# tarnex_<version>_amd64.deb with everything the install rules lay out, under /usr, as
# `dpkg-buildpackage -b` does from debian/.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})

# What the package says of itself comes from the source package's control file, so that this
# package and the one dpkg-buildpackage makes are the same.
file(READ ${PROJECT_SOURCE_DIR}/debian/control control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/control)
# A field's value, continuation lines joined with a line break.
function(tarnex_control_field out field)
  string(REGEX MATCH "\n${field}: ([^\n]*(\n [^\n]*)*)" found "\n${control}")
  if(NOT found)
    message(FATAL_ERROR "debian/control has no ${field} field")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
# A list of relations without the substitution variables that the Debian build fills in.
function(tarnex_control_relations out field)
  tarnex_control_field(value ${field})
  string(REGEX REPLACE "\\$\\{[^}]*\\}" "" value "${value}")
  string(REGEX REPLACE "[ \n]+" " " value "${value}")
  string(REGEX REPLACE "( ?, ?)+" ", " value "${value}")
  string(REGEX REPLACE "^, |, $" "" value "${value}")
  string(STRIP "${value}" value)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

tarnex_control_field(CPACK_PACKAGE_CONTACT Maintainer)
tarnex_control_field(CPACK_DEBIAN_PACKAGE_SECTION Section)
tarnex_control_field(CPACK_DEBIAN_PACKAGE_PRIORITY Priority)
tarnex_control_field(description Description)
# The synopsis, then the extended text without its leading blanks and with its empty lines.
string(FIND "${description}" "\n" end)
string(SUBSTRING "${description}" 0 ${end} CPACK_PACKAGE_DESCRIPTION_SUMMARY)
math(EXPR end "${end} + 2")
string(SUBSTRING "${description}" ${end} -1 description)
string(REPLACE "\n .\n" "\n\n" description "${description}")
string(REPLACE "\n " "\n" CPACK_PACKAGE_DESCRIPTION "${description}")
# Libraries from the binary (dpkg-shlibdeps) and what the control file adds: the window's
# narrow face, only in fonts-liberation; Qt's own texts in Polish as a recommendation.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
tarnex_control_relations(CPACK_DEBIAN_PACKAGE_DEPENDS Depends)
tarnex_control_relations(CPACK_DEBIAN_PACKAGE_RECOMMENDS Recommends)

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The launcher and the manual page are written with the prefix that the install is run with: the
# staging folder must come in through DESTDIR, not as the prefix, or its path ends up in them.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
