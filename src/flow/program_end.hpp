// One run of the program from its start to its end, and how it ended as an exit status.
#pragma once

#include <exception>
#include <string>

namespace vellumore {

class Console;

inline constexpr int STATUS_OK = 0;
inline constexpr int STATUS_FATAL_ERROR = 1;  // the report stands on the screen
inline constexpr int STATUS_FAILURE = 2;      // the program itself, or its command line, went wrong

// What went wrong, in words for the error stream; none of them takes memory to say.
const char* describeFailure(const std::exception& error);

// Runs the program until it ends, by quitting, the victory, the break key or an error, and
// presents its last screen; nothing escapes. For STATUS_FAILURE, `failure` says what went
// wrong.
int playToTheEnd(Console& console, std::string& failure);

}  // namespace vellumore
