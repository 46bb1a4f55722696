// The game's own story texts: the title screen and the victory ending.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace vellumore::story {

// Holds the story as fixed lines, already broken to width, so printing code needs no wrapping. The
// three ending paragraphs are gathered at the bottom into one list of views, which playEnding
// walks in order. Those views point at the arrays here and copy nothing, so the arrays must keep
// static storage and stand before the list.
inline constexpr std::array<std::string_view, 2> CREDITS{
    "A text adventure of the old school",
    "Written and kept by the Vellumore developers",
};

// The size has to match the number of lines: one too few is a compile error, one too many adds an
// empty line at the end.
inline constexpr std::array<std::string_view, 6> INTRODUCTION{
    "Long ago the evil wizard Mordimar found the Orb of Destiny,",
    "a relic of terrible and ancient power. Its magic has made",
    "him nearly invincible. From his Shadow Castle his power",
    "has drained the life force of the surrounding forest, tree",
    "by tree and creature by creature, until almost nothing",
    "living is left.",
};

inline constexpr std::array<std::string_view, 3> QUEST{
    "Determined to stop Mordimar, you set out to re-acquire",
    "the Orb of Destiny and to bring peace back to the forest",
    "once more.",
};

inline constexpr std::array<std::string_view, 4> ENDING_DEED{
    "Mordimar's crumbled body lies at your feet. You lift the",
    "Orb of Destiny and gaze into it, and you sense the world",
    "returning to normal. The happiness of the woodland",
    "creatures fills your heart.",
};
inline constexpr std::array<std::string_view, 2> ENDING_VOICES{
    "'You have done a great deed!' the little voices sing.",
    "'Now we can come out and play again!'",
};
// A single line is still an array, so that it converts to the same span type as the longer
// paragraphs.
inline constexpr std::array<std::string_view, 1> ENDING_THANKS{
    "The world thanks you for your courage.",
};

// Each paragraph of the ending follows a blank line.
inline constexpr std::array<std::span<const std::string_view>, 3> ENDING{ENDING_DEED, ENDING_VOICES,
                                                                         ENDING_THANKS};

}  // namespace vellumore::story
