// Interpreting a line: the whole-line commands first, then verb and noun.
#include "command/command_reader.hpp"

#include <algorithm>

#include "console/console.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

struct WholeLine {
    std::string_view line;
    VerbId verb;
    NounId noun;
};

// The lines that stand for a command as a whole, and only as a whole.
constexpr WholeLine WHOLE_LINE_COMMANDS[] = {
    {"go north", VERB_GO, NORTH},     {"n", VERB_GO, NORTH},    {"north", VERB_GO, NORTH},
    {"go south", VERB_GO, SOUTH},     {"s", VERB_GO, SOUTH},    {"south", VERB_GO, SOUTH},
    {"go east", VERB_GO, EAST},       {"e", VERB_GO, EAST},     {"east", VERB_GO, EAST},
    {"go west", VERB_GO, WEST},       {"w", VERB_GO, WEST},     {"west", VERB_GO, WEST},
    {"go up", VERB_GO, UP},           {"u", VERB_GO, UP},       {"up", VERB_GO, UP},
    {"go down", VERB_GO, DOWN},       {"d", VERB_GO, DOWN},     {"down", VERB_GO, DOWN},
    {"inventory", VERB_INVENTORY, 0}, {"i", VERB_INVENTORY, 0}, {"inv", VERB_INVENTORY, 0},
    {"look", VERB_LOOK, 0},           {"l", VERB_LOOK, 0},      {"help", VERB_HELP, 0},
    {"hint", VERB_HELP, 0},           {"list", VERB_LIST, 0},   {"save", VERB_SAVE, 0},
    {"save game", VERB_SAVE, 0},      {"quit", VERB_QUIT, 0},
};

// The lines of WHOLE_LINE_COMMANDS, for Tab to offer.
constexpr auto WHOLE_LINES = [] {
    std::array<std::string_view, std::size(WHOLE_LINE_COMMANDS)> lines{};
    std::size_t at = 0;
    for (const WholeLine& whole : WHOLE_LINE_COMMANDS) lines[at++] = whole.line;
    return lines;
}();

}  // namespace

std::span<const std::string_view> wholeLineCommands() { return WHOLE_LINES; }

bool isContainerKeyword(std::string_view word)
{
    return std::find(std::begin(CONTAINER_KEYWORDS), std::end(CONTAINER_KEYWORDS), word) !=
           std::end(CONTAINER_KEYWORDS);
}

LineWords splitLine(std::string_view line)
{
    LineWords words;
    std::size_t count = 0;
    std::size_t start = 0;
    auto store = [&](std::size_t end) {
        ++count;
        if (count <= MAX_LINE_WORDS) words[count] = std::string(line.substr(start, end - start));
    };
    for (std::size_t p = 0; p < line.size(); ++p) {
        if (line[p] != ' ') continue;
        store(p);
        start = p + 1;
    }
    store(line.size());
    return words;
}

VerbId findVerb(std::string_view word)
{
    VerbId found = 0;
    for (VerbId verb = 1; verb <= VERB_COUNT; ++verb)
        if (verbWord(verb) == word) found = verb;
    return found;
}

NounId findNoun(std::string_view word)
{
    NounId found = 0;
    for (NounId noun = 1; noun <= NOUN_COUNT; ++noun)
        if (nounWord(noun) == word) found = noun;
    return found;
}

std::optional<Command> readCommand(std::string_view line, Console& console)
{
    for (const WholeLine& whole : WHOLE_LINE_COMMANDS)
        if (line == whole.line) return Command{whole.verb, whole.noun, {}};

    const LineWords words = splitLine(line);

    const VerbId verb = findVerb(words[1]);
    if (verb == 0) {
        console.printLine("What? Check your verb.");
        return std::nullopt;
    }
    const NounId noun = findNoun(words[2]);
    if (noun == 0 && verb != VERB_EXAMINE && verb != VERB_CLIMB) {
        console.printLine("Huh? Check your noun.");
        return std::nullopt;
    }
    // Every line says afresh where "put" puts a thing: only the line itself counts.
    return Command{verb, noun, isContainerKeyword(words[3]) ? words[4] : std::string{}};
}

}  // namespace vellumore
