# `make install`: installs a build (stripped) into PREFIX under DESTDIR, and adds to LIST what
# it put down there, so that `make uninstall` (uninstall.cmake) removes exactly that: every
# file, and every folder the install had to make. CMake's own manifest names no folders and
# leaves DESTDIR out. Run as a script:
# cmake -DBUILD_DIR=build/release -DPREFIX=/usr/local -DLIST=build/release/installed.txt -P install.cmake

foreach(var BUILD_DIR PREFIX LIST)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "install.cmake needs -D${var}=...")
  endif()
endforeach()
get_filename_component(PREFIX ${PREFIX} ABSOLUTE)
get_filename_component(BUILD_DIR ${BUILD_DIR} ABSOLUTE)
set(destdir "$ENV{DESTDIR}")

# A rehearsal into a folder of its own shows which folders the install makes.
set(stage ${BUILD_DIR}/install-rehearsal)
file(REMOVE_RECURSE ${stage})
set(ENV{DESTDIR} ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --strip --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the install failed")
endif()
file(GLOB_RECURSE made LIST_DIRECTORIES true RELATIVE ${stage} ${stage}/*)
set(new_folders)
foreach(path IN LISTS made)
  if(IS_DIRECTORY ${stage}/${path} AND NOT EXISTS ${destdir}/${path})
    list(APPEND new_folders ${destdir}/${path})
  endif()
endforeach()
file(REMOVE_RECURSE ${stage})

set(ENV{DESTDIR} "${destdir}")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --strip --prefix ${PREFIX}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the install failed")
endif()
file(STRINGS ${BUILD_DIR}/install_manifest.txt files)
list(TRANSFORM files PREPEND "${destdir}")

# Added to what an earlier install left listed: files first, then folders, the deepest first.
set(listed_files ${files})
set(listed_folders ${new_folders})
if(EXISTS ${LIST})
  file(STRINGS ${LIST} earlier)
  foreach(line IN LISTS earlier)
    if(line MATCHES "^folder (.*)$")
      list(APPEND listed_folders ${CMAKE_MATCH_1})
    elseif(line MATCHES "^file (.*)$")
      list(APPEND listed_files ${CMAKE_MATCH_1})
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES listed_files)
list(REMOVE_DUPLICATES listed_folders)
list(SORT listed_folders ORDER DESCENDING)
list(TRANSFORM listed_files PREPEND "file ")
list(TRANSFORM listed_folders PREPEND "folder ")
list(JOIN listed_files "\n" text)
if(listed_folders)
  list(JOIN listed_folders "\n" folder_text)
  string(APPEND text "\n${folder_text}")
endif()
file(WRITE ${LIST} "${text}\n")
