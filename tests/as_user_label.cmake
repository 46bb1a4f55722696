# Read by ctest after the tests found in the test program. The tests of refused files tell
# something only when an ordinary user runs them: permission bits refuse nothing to root, and
# there they skip. The label lets CI run exactly these as one (ctest -L as_user).
set(AS_USER_TESTS
    SavedGameTest.AnUnreadableFileIsRefused
    FailedSaveTest.AWriteProtectedSaveStaysRefused
    SaveFileTest.AFolderThePlayerCannotWriteIsSavedInPlace)
# A name that no longer matches a test would drop it from the run without a word.
if(DEFINED vellumore_tests_TESTS)
  foreach(test IN LISTS AS_USER_TESTS)
    list(FIND vellumore_tests_TESTS "${test}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "as_user_label.cmake names ${test}, which the test program lacks")
    endif()
  endforeach()
endif()
set_tests_properties(${AS_USER_TESTS} PROPERTIES LABELS as_user)
