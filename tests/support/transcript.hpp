// Transcripts: a whole walk through the game as a script of keys, replayed on the fake host.
#pragma once

#include <string>
#include <string_view>

#include "support/fake_host.hpp"

namespace vellumore::testing {

// Script lines, one directive each ('#' starts a comment):
//   start TICK       the virtual clock at the start (before any key)
//   > TEXT           the text typed, then Enter
//   key K            one key: a character, or Enter, Esc, Backspace, Space, Up, Down, Left, Right
//   any              a key for a "press any key" wait
//   wait TICKS       the next key comes that many ticks after the one before it was taken
// Returns an empty text, or what was wrong with the script.
std::string scriptKeys(std::string_view script, FakeHost& host);

// Plays the script from the start of the program until it ends or runs out of keys, and
// gives every line written, one per line of text.
std::string replayTranscript(std::string_view script);

}  // namespace vellumore::testing
