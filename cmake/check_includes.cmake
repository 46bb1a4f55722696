# Refuses an include, in the files of one folder of src/, of a folder that the folder may not
# use: run by the build (see folder_library.cmake) with FOLDER (the folder's path), USES (the
# folders it may include besides itself, separated by commas) and STAMP (touched when all is
# well). Every quoted include names its folder: "world/ids.hpp", never "ids.hpp" or "../".
cmake_minimum_required(VERSION 3.25)
get_filename_component(own ${FOLDER} NAME)
get_filename_component(src ${FOLDER} DIRECTORY)
string(REPLACE "," ";" allowed "${USES}")
list(APPEND allowed ${own})
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${src} ${src}/*)

file(GLOB files ${FOLDER}/*.cpp ${FOLDER}/*.hpp)
set(faults)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  get_filename_component(name ${file} NAME)
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*)[\">].*$" "\\1\\2" path "${line}")
    string(SUBSTRING "${path}" 0 1 quote)
    string(SUBSTRING "${path}" 1 -1 path)
    string(REGEX MATCH "^[^/]*" first "${path}")
    if(quote STREQUAL "<" AND NOT first IN_LIST folders)
      continue()  # the standard library, POSIX, ncurses, emscripten
    endif()
    if(NOT path MATCHES "/" OR NOT first IN_LIST allowed)
      list(APPEND faults "src/${own}/${name} includes ${path}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " listed)
  string(REPLACE ";" ", " may "${allowed}")
  message(FATAL_ERROR "An include runs against the layers:\n  ${listed}\n"
                      "src/${own} may include only from: ${may}")
endif()
file(TOUCH ${STAMP})
