# Runs at install time, inside `cmake --install`: writes the launcher with the absolute paths
# of this installation. Expects TARNEX_LAUNCHER_IN, TARNEX_LAUNCHER_OUT, TARNEX_DESKTOP_ID and,
# relative to the prefix or absolute, TARNEX_BINARY, TARNEX_DATA_FOLDER, TARNEX_APPLICATIONS.
# DESTDIR only stages the files: it is left out of the paths written into the launcher.

function(tarnex_absolute out path)
  if(NOT IS_ABSOLUTE "${path}")
    set(path "${CMAKE_INSTALL_PREFIX}/${path}")
  endif()
  file(TO_CMAKE_PATH "${path}" path)
  if(path MATCHES "[\n\r]")
    message(FATAL_ERROR "A launcher cannot name a path with a line break: ${path}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# A string value of a desktop entry escapes its backslashes.
function(tarnex_desktop_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

tarnex_absolute(binary "${TARNEX_BINARY}")
tarnex_absolute(folder "${TARNEX_DATA_FOLDER}")
tarnex_absolute(applications "${TARNEX_APPLICATIONS}")

# Exec=: a literal % is doubled; a path with a reserved character is quoted, with ", `, $ and \
# escaped inside the quotes; then the string rule doubles every backslash once more.
set(exec "${binary}")
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
endif()

tarnex_desktop_string(TARNEX_LAUNCH_EXEC "${exec}")
tarnex_desktop_string(TARNEX_LAUNCH_BINARY "${binary}")
tarnex_desktop_string(TARNEX_LAUNCH_PATH "${folder}")
configure_file("${TARNEX_LAUNCHER_IN}" "${TARNEX_LAUNCHER_OUT}" @ONLY)
file(INSTALL "${TARNEX_LAUNCHER_OUT}" DESTINATION "${applications}")
