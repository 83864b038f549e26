# Runs at install time, inside `cmake --install`, like launcher.cmake: writes the manual page
# with the data folder of this installation and installs it compressed, as man expects.
# Expects TARNEX_MANPAGE_IN, TARNEX_MANPAGE_OUT, TARNEX_VERSION, GZIP and, relative to the
# prefix or absolute, TARNEX_DATA_FOLDER, TARNEX_DOC_FOLDER and the section folder TARNEX_MAN1.

function(tarnex_absolute out path)
  if(NOT IS_ABSOLUTE "${path}")
    set(path "${CMAKE_INSTALL_PREFIX}/${path}")
  endif()
  file(TO_CMAKE_PATH "${path}" path)
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

tarnex_absolute(TARNEX_DATA_FOLDER "${TARNEX_DATA_FOLDER}")
tarnex_absolute(TARNEX_DOC_FOLDER "${TARNEX_DOC_FOLDER}")
tarnex_absolute(man1 "${TARNEX_MAN1}")
# roff takes a backslash as an escape and a leading dot or quote as a request.
foreach(var TARNEX_DATA_FOLDER TARNEX_DOC_FOLDER)
  string(REPLACE "\\" "\\e" ${var} "${${var}}")
endforeach()

configure_file("${TARNEX_MANPAGE_IN}" "${TARNEX_MANPAGE_OUT}" @ONLY)
# -n: no name or time stamp in the archive, so that the same page gives the same bytes.
execute_process(COMMAND "${GZIP}" -9nf "${TARNEX_MANPAGE_OUT}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip could not compress ${TARNEX_MANPAGE_OUT}")
endif()
file(INSTALL "${TARNEX_MANPAGE_OUT}.gz" DESTINATION "${man1}"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
