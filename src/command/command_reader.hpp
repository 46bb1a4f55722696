// One typed line into a command for a handler, or a refusal.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "command/command.hpp"
#include "world/ids.hpp"

namespace vellumore {

class Console;

inline constexpr std::size_t MAX_LINE_WORDS = 20;

// Words 1..20 of a line (index 0 unused); words after the line's last read as empty, and a
// line with more than twenty words keeps its first twenty.
using LineWords = std::array<std::string, MAX_LINE_WORDS + 1>;

// Word 3 of a "put" line that makes word 4 the container.
inline constexpr std::string_view CONTAINER_KEYWORDS[] = {"in", "from", "to"};
bool isContainerKeyword(std::string_view word);

// Every line that stands for a command as a whole, and only as a whole: the shortcuts of the
// verbs ("n", "i", "look") and the lines of the whole-line commands.
std::span<const std::string_view> wholeLineCommands();

LineWords splitLine(std::string_view line);
NounId findNoun(std::string_view word);

// Interprets the line the player typed. A line it cannot use is refused with its sentence and
// gives nothing.
std::optional<Reading> readCommand(std::string_view line, Console& console);

}  // namespace vellumore
