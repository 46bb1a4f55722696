// One run of the program from its start to its end, and how it ended as an exit status.
#pragma once

#include <string>

namespace vellumore {

class Console;

inline constexpr int STATUS_OK = 0;
inline constexpr int STATUS_FATAL_ERROR = 1;  // the report stands on the screen
inline constexpr int STATUS_FAILURE = 2;      // the program itself went wrong

// Runs the program until it ends, by quitting, the victory, the break key or an error, and
// presents its last screen. For STATUS_FAILURE, `failure` says what went wrong.
int playToTheEnd(Console& console, std::string& failure);

}  // namespace vellumore
