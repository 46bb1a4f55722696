// What the browser's terminal widget sends for the keys pressed, in the game's form.
#pragma once

#include <string_view>
#include <vector>

#include "console/host.hpp"

namespace vellumore {

struct TerminalInput {
    enum class Kind { KEY, BREAK };
    Kind kind = Kind::KEY;
    Key key;  // for KEY
};

// Decodes the UTF-8 text the widget sends for keys and pastes: characters, the Enter,
// Backspace and Escape keys, and the escape sequences of arrows, editing and function keys.
// Ctrl+C is the break key. Keys with Shift, Ctrl or Alt held and characters the PC cannot
// show mean nothing to the game and are left out.
std::vector<TerminalInput> decodeTerminalInput(std::string_view text);

}  // namespace vellumore
