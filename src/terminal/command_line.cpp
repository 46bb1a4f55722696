// The options through getopt_long, with its messages replaced by one line of our own.
#include "terminal/command_line.hpp"

#include <getopt.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace vellumore {

namespace {

// Long options without a short form get codes beyond every character.
constexpr int OPTION_PLAIN = 256;
// The codes must differ from one another: the switch in readCommandLine() tells the options apart
// by them, and longName() takes the first row that matches.
constexpr int OPTION_TRANSCRIPT = 257;
constexpr int OPTION_RECORD = 258;
constexpr int OPTION_REPLAY = 259;
constexpr int OPTION_SPEED = 260;
constexpr int OPTION_AT = 261;
constexpr int OPTION_RESUME = 262;
constexpr int OPTION_NO_KEEP = 263;

// The null flag in each row makes getopt_long return the row's code instead of storing it
// somewhere. The row of zeros marks the end of the table for getopt_long and has to stay last.
constexpr option LONG_OPTIONS[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"plain", no_argument, nullptr, OPTION_PLAIN},
    {"transcript", required_argument, nullptr, OPTION_TRANSCRIPT},
    {"record", required_argument, nullptr, OPTION_RECORD},
    {"replay", required_argument, nullptr, OPTION_REPLAY},
    {"speed", required_argument, nullptr, OPTION_SPEED},
    {"at", required_argument, nullptr, OPTION_AT},
    {"resume", no_argument, nullptr, OPTION_RESUME},
    {"no-keep", no_argument, nullptr, OPTION_NO_KEEP},
    {nullptr, 0, nullptr, 0},
};
// The leading colon makes a missing value ':' rather than '?', and silences getopt.
constexpr const char* SHORT_OPTIONS = ":hV";

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The option as it was written, without any "=value".
std::string writtenOption(const char* argument)
{
    const std::string_view text = argument;
    return std::string(text.substr(0, text.find('=')));
}

// Turns a code back into the option's full name, so a complaint shows '--speed' even where a
// shortened form was typed. An unknown code gives an empty string, which readCommandLine() uses to
// tell a known option from an unknown one; the null name of the closing row is skipped.
std::string longName(int code)
{
    for (const option& known : LONG_OPTIONS)
        if (known.name != nullptr && known.val == code) return std::string("--") + known.name;
    return {};
}

// A speed of the replay: a number of 0 or more, written in full, with no blank around it
// (strtod would pass over one in front).
std::optional<double> speedOf(const char* text)
{
    const std::string_view written = text;
    if (std::any_of(written.begin(), written.end(),
                    [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an older value would
    // make a good number look bad.
    errno = 0;
    const double speed = std::strtod(text, &end);
    // An empty text leaves end at its start, and "2x" leaves it at the x. "1e999" sets errno, and
    // the negated comparison turns down NaN along with negative numbers. The search for letters
    // refuses the other spellings strtod accepts, such as "0x10" and "inf". So "0", "0.5" and
    // "1e1" pass, the last as 10.
    if (end == text || *end != '\0' || errno != 0 || !(speed >= 0) || !std::isfinite(speed) ||
        std::string_view(text).find_first_of("xXnN") != std::string_view::npos)
        return std::nullopt;
    return speed;
}

// A command's number: digits alone, of a size a recording can hold.
std::optional<std::size_t> commandNumberOf(const char* text)
{
    const std::string_view digits = text;
    // Nine digits make at most 999999999, which fits even a 32-bit unsigned long, so stoul below
    // cannot throw. A sign is refused like any other character that is not a digit; leading zeros
    // are allowed, so "007" is command 7.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return static_cast<std::size_t>(std::stoul(std::string(digits)));
}

// Starts from a fresh CommandLine, so a refusal carries nothing of the options read before it.
CommandLine refused(std::string complaint)
{
    CommandLine line;
    line.action = CommandLine::Action::REFUSE;
    line.complaint = std::move(complaint);
    return line;
}

}  // namespace

// Reads the options from left to right and returns at the first one that settles the matter:
// "--help --bogus" asks for the help, while "--bogus --help" is refused. Rules that join two
// options wait until all are read. An option given twice keeps its last value.
CommandLine readCommandLine(const std::vector<std::string>& arguments)
{
    // getopt wants argv as C strings, and may reorder them: a copy of our own.
    std::vector<std::string> words{"vellumore"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of words, which must not grow or change from here on;
    // optarg points into the same strings.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    CommandLine line;
    bool speedGiven = false;
    optind = 0;  // glibc starts afresh, so that the function may be called more than once
    opterr = 0;
    for (;;) {
        const int code = getopt_long(argc, argv.data(), SHORT_OPTIONS, LONG_OPTIONS, nullptr);
        // The options are used up, or a "--" ended them; optind now stands at the first argument
        // that is not an option, if there is one.
        if (code == -1) break;
        switch (code) {
            case 'h':
                line.action = CommandLine::Action::HELP;
                return line;
            case 'V':
                line.action = CommandLine::Action::VERSION;
                return line;
            case OPTION_PLAIN:
                line.plain = true;
                break;
            case OPTION_TRANSCRIPT:
                line.transcript = optarg;
                break;
            case OPTION_RECORD:
                line.record = optarg;
                break;
            case OPTION_REPLAY:
                line.replay = optarg;
                break;
            case OPTION_RESUME:
                line.resume = true;
                break;
            case OPTION_NO_KEEP:
                line.noKeep = true;
                break;
            case OPTION_SPEED: {
                const auto speed = speedOf(optarg);
                if (!speed)
                    return refused("option '--speed' needs a number of 0 or more, not " +
                                   quoted(optarg));
                line.speed = *speed;
                // Kept apart from the value, so that "--speed 1" without a replay is refused too,
                // although 1 is the default.
                speedGiven = true;
                break;
            }
            case OPTION_AT: {
                const auto at = commandNumberOf(optarg);
                if (!at)
                    return refused("option '--at' needs the number of a command, not " +
                                   quoted(optarg));
                line.at = *at;
                break;
            }
            // The value is missing because the option was the last word. Only long options take
            // values here, so optopt holds a code from the table and longName() finds its name.
            case ':':
                return refused("option " + quoted(longName(optopt)) +
                               (optopt == OPTION_SPEED || optopt == OPTION_AT
                                    ? " needs a number"
                                    : " needs a file name"));
            default:
                // -h and -V never fail: a known option here is a long one given a value.
                if (!longName(optopt).empty())
                    return refused("option " + quoted(longName(optopt)) + " takes no value");
                // An unknown short option leaves its letter in optopt. The complaint is built from
                // that letter and not from argv, because in a bundle such as "-xV" getopt has not
                // yet moved past the word.
                if (optopt != 0)
                    return refused("unknown option " +
                                   quoted(std::string{'-', static_cast<char>(optopt)}));
                // For an unknown or ambiguous long option optopt is 0, and getopt has already
                // stepped past the word, so it is the one before optind. "--bogus=3" is reported
                // as '--bogus'.
                return refused("unknown option " +
                               quoted(writtenOption(argv[static_cast<std::size_t>(optind - 1)])));
        }
    }
    // No plain arguments are taken. getopt normally moves them behind the options, so in "foo
    // --plain" the option is still read before 'foo' is refused.
    if (optind < argc)
        return refused("unexpected argument " + quoted(argv[static_cast<std::size_t>(optind)]));
    // These checks come after the loop so that the order of the options does not matter: "--speed
    // 2 --replay FILE" is as good as the other way round.
    if (speedGiven && !line.replay) return refused("option '--speed' goes with '--replay'");
    if (line.at && !line.replay) return refused("option '--at' goes with '--replay'");
    if (line.resume && line.replay)
        return refused("options '--resume' and '--replay' do not go together");
    // The action is still the one a new CommandLine starts with, since only help, version and
    // refusals set it.
    return line;
}

// The text is written by hand, not made from the tables: a change to LONG_OPTIONS, to the keys in
// ReplayKeys::press() or to the range of REPLAY_SPEEDS has to be made here as well.
std::string usageText()
{
    return "Usage: vellumore [--plain] [--transcript FILE] [--record FILE] [--no-keep]\n"
           "                 [--resume | --replay FILE [--speed N] [--at N]]\n"
           "A text adventure: slay the wizard Mordimar and bring back the Orb of Destiny.\n"
           "\n"
           "  -h, --help             show this help and exit\n"
           "  -V, --version          show the version and exit\n"
           "      --plain            plain lines on a terminal too, as through a pipe:\n"
           "                         for screen readers, braille displays, any size\n"
           "      --transcript FILE  append everything the game shows and every line typed\n"
           "                         to FILE\n"
           "      --record FILE      write every key and clock reading of the game to FILE,\n"
           "                         a recording that --replay plays again exactly\n"
           "      --replay FILE      play the recording in FILE again, then play on from\n"
           "                         where it ends; Ctrl+C stops it; saves stay in memory\n"
           "      --speed N          with --replay: waits last 1/N of their recorded time\n"
           "                         (default 1; 0: no waits)\n"
           "      --at N             with --replay: replay to the player's Nth command (a\n"
           "                         line entered at the > prompt) and stand there paused;\n"
           "                         with --plain, play on from the input from there\n"
           "      --resume           play on the game last played in this directory, where\n"
           "                         it was left: broken off with Ctrl+C, a hang-up or a\n"
           "                         signal, killed, or crashed (not one quit or won)\n"
           "      --no-keep          keep nothing of this game for --resume (so does\n"
           "                         VELLUMORE_NO_KEEP set to anything but empty)\n"
           "\n"
           "Every game played at a terminal is kept for --resume as it goes, a recording\n"
           "written at every prompt: one game a directory, the last one played there.\n"
           "Games on pipes and replays keep nothing.\n"
           "\n"
           "Keys of a full-screen replay:\n"
           "  Space                  pause, and go on\n"
           "  Right, Left            while paused: one command forward, one back (back\n"
           "                         only without --transcript and --record)\n"
           "  + and -                faster and slower: 1/4x to 16x, and no waits\n"
           "  Enter                  play on from this moment (the rest is dropped)\n"
           "  Ctrl+C                 end the game, as ever\n"
           "\n"
           "Files:\n"
           "  game.sav               the saved game, in the current directory\n"
           "  $XDG_STATE_HOME/vellumore/\n"
           "                         the kept games, one a directory (when XDG_STATE_HOME\n"
           "                         is unset or not absolute: ~/.local/state/vellumore/)\n"
           "\n"
           "Exit status:\n"
           "  0  the game ended: quit, won, Ctrl+C, a signal or the end of the input\n"
           "  1  a fatal error ended it (its report stands on the screen)\n"
           "  2  a wrong command line, a transcript or recording that cannot be opened,\n"
           "     a recording that cannot be replayed, --resume with no game to resume or a\n"
           "     kept game that cannot be resumed, or a terminal that cannot show the full\n"
           "     screen\n";
}

// VELLUMORE_VERSION must be a macro that expands to a string literal, since the compiler joins it
// to its neighbours.
std::string versionText() { return "vellumore " VELLUMORE_VERSION "\n"; }

}  // namespace vellumore
