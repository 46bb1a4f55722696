# `make uninstall`: removes what `make install` put down, as install.cmake listed it in
# MANIFEST (the files, then the folders the install made, the deepest first), and nothing
# else: a folder that has come to hold something else stays, and so does a folder put where
# a file was. A file is removed whatever it holds now, changed or not. Run as a script:
# cmake -DMANIFEST=build/release/installed.txt -P uninstall.cmake

if(NOT DEFINED MANIFEST OR NOT EXISTS ${MANIFEST})
  message(FATAL_ERROR "nothing to uninstall: no list of installed files ${MANIFEST}")
endif()
file(STRINGS ${MANIFEST} installed)
foreach(line IN LISTS installed)
  if(line MATCHES "^file (.*)$")
    set(path ${CMAKE_MATCH_1})
    if(IS_DIRECTORY ${path} AND NOT IS_SYMLINK ${path})
      # A folder has come where the install put a file: it is someone's, and stays.
      message(STATUS "Leaving ${path}/: a folder now, not the file installed there")
    elseif(EXISTS ${path} OR IS_SYMLINK ${path})
      message(STATUS "Removing ${path}")
      file(REMOVE ${path})
    endif()
  elseif(line MATCHES "^folder (.*)$")
    # rmdir removes a folder only when it is empty.
    execute_process(COMMAND rmdir ${CMAKE_MATCH_1} ERROR_QUIET RESULT_VARIABLE gone)
    if(gone EQUAL 0)
      message(STATUS "Removing ${CMAKE_MATCH_1}/")
    endif()
  endif()
endforeach()
file(REMOVE ${MANIFEST})
