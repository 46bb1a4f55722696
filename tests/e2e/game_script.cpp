// The script of a game in a pane, with what the shell finds after it.
#include "game_script.hpp"

#include <fstream>

namespace vellumore::e2e {

std::string gameScript(const std::string& dir, const std::string& term,
                       const std::vector<std::string>& arguments, const std::string& setting)
{
    const std::string script = dir + "/run.sh";
    std::string quoted;
    for (const std::string& argument : arguments) quoted += " '" + argument + "'";
    std::ofstream(script) << "cd \"$(dirname \"$0\")\" || exit 1\n"
                          << "ulimit -c 0\n"  // the crashes asked for leave no core
                          << "TERM=" << term << " LANG=C.UTF-8 LC_ALL=C.UTF-8 "
                          << "XDG_STATE_HOME=\"$(pwd)/state\" "
                          << "sh -c 'echo $$ > game.pid; " << setting << "; exec \"$0\" \"$@\"' '"
                          << VELLUMORE_BINARY << "'" << quoted << "\n"
                          << "echo \"[exit=$?]\"\n"
                          << "echo \"[modes: $(stty -a | tr ' ;' '\\n\\n' | "
                          << "grep -x -e echo -e -echo -e icanon -e -icanon | "
                          << "tr '\\n' ' ')]\"\n";
    return "sh " + script;
}

}  // namespace vellumore::e2e
