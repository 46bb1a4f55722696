# Removes what `make install` put down, as MANIFEST lists it (one path a line, DESTDIR
# included), and then the game's own folders if that left them empty; nothing else. Run as a
# script: cmake -DMANIFEST=build/release/installed.txt -P uninstall.cmake

if(NOT DEFINED MANIFEST OR NOT EXISTS ${MANIFEST})
  message(FATAL_ERROR "nothing to uninstall: no install manifest ${MANIFEST}")
endif()
file(STRINGS ${MANIFEST} installed)
set(folders)
foreach(path IN LISTS installed)
  if(EXISTS ${path} OR IS_SYMLINK ${path})
    message(STATUS "Removing ${path}")
    file(REMOVE ${path})
  endif()
  get_filename_component(folder ${path} DIRECTORY)
  get_filename_component(folder_name ${folder} NAME)
  if(folder_name STREQUAL "vellumore")
    list(APPEND folders ${folder})
  endif()
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  # rmdir removes a folder only when it is empty.
  execute_process(COMMAND rmdir ${folder} ERROR_QUIET)
endforeach()
file(REMOVE ${MANIFEST})
