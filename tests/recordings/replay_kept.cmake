# Replays a kept recording with the real binary and compares the transcript of the replay,
# byte for byte, with the one kept beside it.
#   cmake -DBINARY=vellumore -DRECORDING=walk.rec -DEXPECTED=walk.txt -DWORK=folder -P this
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${BINARY}" --replay "${RECORDING}" --speed 0 --plain --transcript transcript.txt
  WORKING_DIRECTORY "${WORK}"
  INPUT_FILE /dev/null
  OUTPUT_QUIET
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "The replay of ${RECORDING} ended with status ${status}:\n${errors}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/transcript.txt" "${EXPECTED}"
                RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u "${EXPECTED}" "${WORK}/transcript.txt" OUTPUT_VARIABLE changes)
  message(FATAL_ERROR "The replay of ${RECORDING} no longer shows what it showed:\n${changes}")
endif()
