# Installation: the program, its data folder, and what a desktop needs to offer it (launcher,
# AppStream metadata, icons). The program reads its files by bare name from its working
# directory, so the launcher starts it in the installed data folder.
include(GNUInstallDirs)

set(TARNEX_APP_ID io.github.tarnex.Tarnex)
# The program names its launcher to the desktop (the Wayland app id).
target_compile_definitions(tarnexgui PRIVATE TARNEX_DESKTOP_ID="${TARNEX_APP_ID}")
target_compile_definitions(tarnexpdf PRIVATE TARNEX_DESKTOP_ID="${TARNEX_APP_ID}")
# Relative to the prefix; the launcher gets the absolute folder when it is installed.
set(TARNEX_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/tarnex)

# Each family's data file and picture, from the one list of the families.
set(TARNEX_DATA_FILES ${TARNEX_FAMILY_FILES} ${TARNEX_FAMILY_PICTURES})
list(TRANSFORM TARNEX_DATA_FILES PREPEND ${PROJECT_SOURCE_DIR}/data/ OUTPUT_VARIABLE tarnex_data_paths)

install(TARGETS tarnex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tarnexgui tarnexpdf tarnexprint LIBRARY DESTINATION ${TARNEX_MODULE_SUBDIR})
# A stripped install (the package) also drops the compiler's .comment note from the program and
# its modules, as Debian's own package build does: strip keeps it.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file ${CMAKE_INSTALL_BINDIR}/tarnex ${TARNEX_MODULE_SUBDIR}/libtarnexgui.so
                 ${TARNEX_MODULE_SUBDIR}/libtarnexpdf.so ${TARNEX_MODULE_SUBDIR}/libtarnexprint.so)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
")
install(FILES ${tarnex_data_paths} DESTINATION ${TARNEX_DATA_SUBDIR})
set(TARNEX_DOC_SUBDIR ${CMAKE_INSTALL_DATADIR}/doc/tarnex)
install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshot.png
        DESTINATION ${TARNEX_DOC_SUBDIR})

add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${PROJECT_BINARY_DIR}/packaging)
include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
