// The program's command line, read as GNU programs read theirs:
// vellumore [--plain] [--transcript FILE] [--record FILE] [--no-keep]
//           [--resume | --replay FILE [--speed N] [--at N]], and --help and --version.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vellumore {

struct CommandLine {
    enum class Action { PLAY, HELP, VERSION, REFUSE };
    Action action = Action::PLAY;
    bool plain = false;                     // plain lines also on a terminal
    std::optional<std::string> transcript;  // the file that gets a record of the game
    std::optional<std::string> record;      // the file that gets the game's recording
    std::optional<std::string> replay;      // the recording played again
    double speed = 1;                       // how much faster the replay's waits pass; 0: at once
    std::optional<std::size_t> at;          // the player's command the replay stands at first
    bool resume = false;                    // the game kept for this folder played on
    bool noKeep = false;                    // this game is not kept for --resume
    std::string complaint;                  // REFUSE: what was wrong, as one line
};

// The arguments after the program's name. The first --help, --version or fault decides.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

std::string usageText();    // for --help
std::string versionText();  // for --version

}  // namespace vellumore
