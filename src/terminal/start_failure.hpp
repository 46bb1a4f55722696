// What went wrong when the full screen could not start, in words for the error stream.
#pragma once

#include <string>

namespace vellumore {

// `error` is errno just after the call that failed (0 when the terminal's description was
// read but cannot place the cursor), `descriptorFree` whether a file could still be opened
// just after, `type` the terminal type (TERM; null when unset). A limit of open files or of
// memory is said to be one, rather than blamed on the terminal type.
std::string startFailureReport(int error, bool descriptorFree, const char* type);

// Whether this process may open one more file now.
bool descriptorFree();

}  // namespace vellumore
