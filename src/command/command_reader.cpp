// Reading a line: thirst first, then the whole-line commands, then verb and noun.
#include "command/command_reader.hpp"

#include <algorithm>

#include "actions/shop.hpp"
#include "console/console.hpp"
#include "flow/rules.hpp"
#include "world/game_state.hpp"
#include "world/saved_game.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

constexpr VerbId GO = 1;
constexpr VerbId INVENTORY = 4;
constexpr VerbId LOOK = 5;
constexpr VerbId EXAMINE = 10;
constexpr VerbId CLIMB = 12;

struct WholeLine {
    std::string_view line;
    VerbId verb;
    NounId noun;
};

// The lines that stand for a command as a whole, and only as a whole.
constexpr WholeLine WHOLE_LINE_COMMANDS[] = {
    {"go north", GO, NORTH},     {"n", GO, NORTH},    {"north", GO, NORTH},
    {"go south", GO, SOUTH},     {"s", GO, SOUTH},    {"south", GO, SOUTH},
    {"go east", GO, EAST},       {"e", GO, EAST},     {"east", GO, EAST},
    {"go west", GO, WEST},       {"w", GO, WEST},     {"west", GO, WEST},
    {"go up", GO, UP},           {"u", GO, UP},       {"up", GO, UP},
    {"go down", GO, DOWN},       {"d", GO, DOWN},     {"down", GO, DOWN},
    {"inventory", INVENTORY, 0}, {"i", INVENTORY, 0}, {"inv", INVENTORY, 0},
    {"look", LOOK, 0},           {"l", LOOK, 0},
};

bool isContainerKeyword(std::string_view word)
{
    return std::ranges::find(CONTAINER_KEYWORDS, word) != std::end(CONTAINER_KEYWORDS);
}

// The lines of WHOLE_LINE_COMMANDS and those readCommand answers itself, for Tab to offer.
constexpr auto WHOLE_LINES = [] {
    constexpr std::string_view answered[] = {"help", "hint", "list", "save", "save game", "quit"};
    std::array<std::string_view, std::size(answered) + std::size(WHOLE_LINE_COMMANDS)> lines{};
    std::size_t at = 0;
    for (std::string_view line : answered) lines[at++] = line;
    for (const WholeLine& whole : WHOLE_LINE_COMMANDS) lines[at++] = whole.line;
    return lines;
}();

}  // namespace

std::span<const std::string_view> wholeLineCommands() { return WHOLE_LINES; }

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

void showHelp(Console& console)
{
    console.printLine("This is a text adventure. You play by entering in one or two");
    console.printLine("word commands (e.g. go north, get food, etc.). Valid commands");
    console.printLine("include:");
    console.endLine();
    console.printLine("1. go 2. get 3. drop 4. inventory 5. look 6. wield 7. unwield");
    console.printLine("8. wear 9. remove 10. examine 11. use 12. climb 13. read");
    console.printLine("14. buy 15. sell 16. kill 17. put 18. eat 19. drink");
    console.printLine("20. inventory 21. save game (or just 'save') 22. look");
    console.printLine("23. quit 24. help");
    console.endLine();
}

std::variant<Command, TurnOutcome> readCommand(GameState& state, Console& console)
{
    const std::string line = console.readLine();
    if (checkThirst(state, console)) return TurnOutcome::PLAYER_DIED;

    if (line == "help" || line == "hint") {
        showHelp(console);
        return TurnOutcome::END_TURN;
    }
    if (line == "list") return doList(state, console);
    if (line == "save" || line == "save game") return saveGame(state, console);
    if (line == "quit") return confirmQuit(console);
    for (const WholeLine& whole : WHOLE_LINE_COMMANDS)
        if (line == whole.line) return Command{whole.verb, whole.noun};

    const LineWords words = splitLine(line);
    // Every interpreted line says afresh where "put" puts a thing: only the line itself counts.
    state.containerWord = isContainerKeyword(words[3]) ? words[4] : std::string{};

    const VerbId verb = findVerb(words[1]);
    if (verb == 0) {
        console.printLine("What? Check your verb.");
        return TurnOutcome::END_TURN;
    }
    const NounId noun = findNoun(words[2]);
    if (noun == 0 && verb != EXAMINE && verb != CLIMB) {
        console.printLine("Huh? Check your noun.");
        return TurnOutcome::END_TURN;
    }
    return Command{verb, noun};
}

}  // namespace vellumore
