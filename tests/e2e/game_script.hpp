// The shell script a tmux pane runs the game with, as a player's shell would.
#pragma once

#include <string>
#include <vector>

namespace vellumore::e2e {

// Writes run.sh into `dir` and gives the command that runs it: the game in `dir` with the
// terminal type and the arguments (no quotes in them), `setting` a shell command (without
// single quotes) run by the game's own shell alone just before it starts (after the shell
// has written its process id: dash cannot redirect under a tight ulimit -n), its id in
// game.pid, no core dump, and
// after it the exit status and the terminal's modes as "[exit=N]" and
// "[modes: icanon echo ]", as a player's next command would find them. The games it keeps for
// --resume go to `dir`/state (XDG_STATE_HOME), never to the home of whoever runs the tests.
std::string gameScript(const std::string& dir, const std::string& term,
                       const std::vector<std::string>& arguments = {},
                       const std::string& setting = ":");

}  // namespace vellumore::e2e
