# Packs the built page (WEB_DIR) with README, the game's LICENSE and the widget's own licence
# (XTERM_LICENSE) into ARCHIVE, a zip that unpacks into one folder as it is to be served. Run as
# a script: cmake -D... -P web_dist.cmake
#
# The same tree gives the same bytes where zip is installed: the files go in by name, all
# stamped with the time of the last commit (SOURCE_DATE_EPOCH when it is set), without the
# extra fields that would carry the times of this machine's copies. A fixed time for every
# release would tell a server that answers by date that a changed index.html had not been
# modified. Without zip, CMake's own writer packs the same files, stamped but not repeatable.

foreach(var WEB_DIR README LICENSE XTERM_LICENSE ARCHIVE SOURCE_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "web_dist.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT EXISTS ${WEB_DIR}/index.html)
  message(FATAL_ERROR "no page in ${WEB_DIR}: build it first (make web)")
endif()

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_result ERROR_QUIET)
  if(git_result EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  endif()
endif()
string(TIMESTAMP mtime "%Y-%m-%d %H:%M:%S UTC" UTC)

get_filename_component(name ${ARCHIVE} NAME)
string(REGEX REPLACE "\\.zip$" "" name ${name})
get_filename_component(out_dir ${ARCHIVE} DIRECTORY)
set(stage ${out_dir}/${name})
file(REMOVE_RECURSE ${stage})
file(COPY ${WEB_DIR}/ DESTINATION ${stage})
file(COPY_FILE ${README} ${stage}/README.txt)
file(COPY_FILE ${LICENSE} ${stage}/LICENSE)
file(COPY_FILE ${XTERM_LICENSE} ${stage}/xterm-LICENSE)

# Every file readable by all and executable by none, whatever the build's umask made it.
file(GLOB_RECURSE staged LIST_DIRECTORIES false ${stage}/*)
file(CHMOD ${staged} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${out_dir} ${stage}/*)
list(SORT files)
file(REMOVE ${ARCHIVE})
find_program(ZIP zip)
if(ZIP)
  # zip keeps local time in its entries: the stamps and the packing both in UTC.
  set(ENV{TZ} UTC)
  execute_process(COMMAND touch -d ${mtime} -- ${files} WORKING_DIRECTORY ${out_dir})
  execute_process(COMMAND ${ZIP} -q -X -D -9 ${ARCHIVE} -- ${files}
                  WORKING_DIRECTORY ${out_dir} RESULT_VARIABLE tar_result)
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ARCHIVE} --format=zip --mtime=${mtime} -- ${files}
                  WORKING_DIRECTORY ${out_dir} RESULT_VARIABLE tar_result)
endif()
file(REMOVE_RECURSE ${stage})
if(NOT tar_result EQUAL 0)
  message(FATAL_ERROR "could not write ${ARCHIVE}")
endif()
message(STATUS "${ARCHIVE}")
