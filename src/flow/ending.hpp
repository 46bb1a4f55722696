// The victory ending, played once Mordimar is slain; the program ends after it.
#pragma once

namespace vellumore {

class Console;

void playEnding(Console& console);

}  // namespace vellumore
