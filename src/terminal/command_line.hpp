// The program's command line, read as GNU programs read theirs:
// vellumore [--plain] [--transcript FILE], and --help and --version.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vellumore {

struct CommandLine {
    enum class Action { PLAY, HELP, VERSION, REFUSE };
    Action action = Action::PLAY;
    bool plain = false;                     // plain lines also on a terminal
    std::optional<std::string> transcript;  // the file that gets a record of the game
    std::string complaint;                  // REFUSE: what was wrong, as one line
};

// The arguments after the program's name. The first --help, --version or fault decides.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

std::string usageText();    // for --help
std::string versionText();  // for --version

}  // namespace vellumore
