// Replaying a transcript script on the fake host.
#include "support/transcript.hpp"

#include <map>
#include <sstream>

#include "console/console.hpp"
#include "support/game_harness.hpp"

namespace vellumore::testing {

namespace {

// Turns a text script into timed keys and plays the whole program on them, giving the written
// lines as one text. The script is read to its end first, and a line that is not understood stops
// everything before a console is made. Then the program runs until it ends, runs out of keys or
// meets a fatal error, and the last line of the text says which.
const std::map<std::string, Key, std::less<>>& namedKeys()
{
    static const std::map<std::string, Key, std::less<>> keys{
        {"Enter", "\r"},
        {"Esc", "\x1b"},
        {"Backspace", "\x08"},
        {"Space", " "},
        {"Up", specialKey(scan::UP)},
        {"Down", specialKey(scan::DOWN)},
        {"Left", specialKey(scan::LEFT)},
        {"Right", specialKey(scan::RIGHT)},
    };
    return keys;
}

}  // namespace

std::string scriptKeys(std::string_view script, FakeHost& host)
{
    std::istringstream in{std::string(script)};
    std::string line;
    double delay = 0;
    int number = 0;
    auto send = [&](Key key) {
        host.keyAfter(delay, std::move(key));
        // A wait counts for one key only: after "wait 5" and "> go", the g has a delay of 5 ticks,
        // the o and the Enter none.
        delay = 0;
    };
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so a message names the line as the
        // script has it.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        if (line.starts_with("> ") || line == ">") {
            // A bare ">" leaves no text to type, so it sends Enter alone.
            for (char ch : line.substr(line.size() > 1 ? 2 : 1)) send(Key(1, ch));
            send("\r");
        } else if (line == "any") {
            send(" ");
        } else if (line.starts_with("key ")) {
            const std::string name = line.substr(4);
            const auto named = namedKeys().find(name);
            if (named != namedKeys().end())
                send(named->second);
            else if (name.size() == 1)
                send(name);
            else
                return "line " + std::to_string(number) + ": unknown key " + name;
        } else if (line.starts_with("wait ")) {
            delay = std::stod(line.substr(5));
        } else if (line.starts_with("start ")) {
            // Sets the clock while the script is still being read, so it holds before the program
            // starts, wherever the line stands.
            host.setNow(std::stod(line.substr(6)));
        } else {
            return "line " + std::to_string(number) + ": cannot read " + line;
        }
    }
    return {};
}

std::string replayTranscript(std::string_view script)
{
    FakeHost host;
    const std::string problem = scriptKeys(script, host);
    if (!problem.empty()) return "script error: " + problem + "\n";
    Console console(host);
    MemorySaveStore saves;  // a whole run, its saves and loads among them
    std::string text;
    try {
        const ProgramRun run = runWholeProgram(console, saves);
        for (const std::string& line : run.lines) text += line + "\n";
        text += run.ended ? "[the program ended]\n" : "[out of keys]\n";
    } catch (const FatalError& error) {
        // The run's own lines are lost with the exception, so they are read again from the log.
        for (const std::string& line : logLines(console, 0)) text += line + "\n";
        text += "[fatal error " + std::to_string(error.errorNumber) + "]\n";
    }
    return text;
}

}  // namespace vellumore::testing
