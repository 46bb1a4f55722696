// The victory ending: the defeat, the closing story, the end and its last key.
#include "flow/ending.hpp"

#include "console/console.hpp"
#include "flow/story.hpp"

namespace vellumore {

void playEnding(Console& console)
{
    console.endLine();
    console.printLine("@@@ You have defeated Mordimar!!! @@@");
    console.pauseSeconds(2);
    for (const auto& paragraph : story::ENDING) {
        console.endLine();
        for (std::string_view line : paragraph) console.printLine(line);
    }
    console.endLine();
    console.printLine("@@@ The End @@@");
    console.pauseSeconds(30);
    console.endLine();
    console.printLine("@@@ Press any key @@@");
    console.waitKey();
}

}  // namespace vellumore
