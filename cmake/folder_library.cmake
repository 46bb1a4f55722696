# One library per folder of src/, and the layers held by the build.
#
# A folder's library sees the headers of its own folder and of the folders it uses (and what
# they use in turn), through an include root of its own that holds only its folder; src/ as a
# whole is on no include path. At every build, check_includes.cmake reads the folder's files
# and refuses an include of any folder that is not in its USES list, so that a folder cannot
# reach round a neighbour below it to one further down that it was not meant to know either.

set(VELLUMORE_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include)

# vellumore_folder_library(FOLDER [TARGET name] [SOURCES files...] [USES folders...])
# Builds src/FOLDER (every .cpp in it unless SOURCES names them) as TARGET, vellumore_FOLDER
# unless named, linked to the libraries of the folders it USES.
function(vellumore_folder_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET" "SOURCES;USES")
  if(NOT arg_TARGET)
    set(arg_TARGET vellumore_${folder})
  endif()
  set(dir ${PROJECT_SOURCE_DIR}/src/${folder})
  if(NOT arg_SOURCES)
    file(GLOB arg_SOURCES CONFIGURE_DEPENDS ${dir}/*.cpp)
  endif()

  set(root ${VELLUMORE_INCLUDE_ROOTS}/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${dir} ${root}/${folder} SYMBOLIC)

  add_library(${arg_TARGET} STATIC ${arg_SOURCES})
  target_include_directories(${arg_TARGET} PUBLIC ${root})
  foreach(use IN LISTS arg_USES)
    get_property(library GLOBAL PROPERTY VELLUMORE_LIBRARY_${use})
    if(NOT library)
      message(FATAL_ERROR "src/${folder} uses src/${use}, which has no library yet: build it first")
    endif()
    target_link_libraries(${arg_TARGET} PUBLIC ${library})
  endforeach()
  set_property(GLOBAL PROPERTY VELLUMORE_LIBRARY_${folder} ${arg_TARGET})

  file(GLOB files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.hpp)
  string(REPLACE ";" "," uses "${arg_USES}")
  set(stamp ${VELLUMORE_INCLUDE_ROOTS}/${folder}.checked)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -DFOLDER=${dir} -DUSES=${uses} -DSTAMP=${stamp}
                             -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
                     DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
                     COMMENT "Checking the includes of src/${folder}" VERBATIM)
  add_custom_target(${arg_TARGET}_includes DEPENDS ${stamp})
  add_dependencies(${arg_TARGET} ${arg_TARGET}_includes)
endfunction()
