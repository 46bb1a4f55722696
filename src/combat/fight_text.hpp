// How the fight prints its lines: a creature's or a weapon's word set into a fixed text.
#pragma once

#include <string_view>

#include "console/console.hpp"

namespace vellumore {

// Prints one line in which "{}" stands for `word`: the text before it, the word and the text
// after it go out as three pieces, the way every fight message is built.
inline void printNaming(Console& console, std::string_view text, std::string_view word)
{
    const auto slot = text.find("{}");
    if (slot == std::string_view::npos) {
        console.printLine(text);
        return;
    }
    console.printText(text.substr(0, slot));
    console.printText(word);
    console.printText(text.substr(slot + 2));
    console.endLine();
}

// The line of a single ">" that parts the steps of an exchange.
inline void printSeparator(Console& console) { console.printLine(">"); }

}  // namespace vellumore
