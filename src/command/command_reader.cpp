// Interpreting a line: the whole-line commands first, then verb and noun.
#include "command/command_reader.hpp"

#include <algorithm>
#include <vector>

#include "command/verbs.hpp"
#include "console/console.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

// A verb with its noun as one line: the direction shortcuts, and inventory and look alone.
struct Shortcut {
    std::string_view line;
    VerbId verb;
    NounId noun;
};

// clang-format off
constexpr Shortcut SHORTCUTS[] = {
    {"go north", VERB_GO, NORTH},     {"n", VERB_GO, NORTH},    {"north", VERB_GO, NORTH},
    {"go south", VERB_GO, SOUTH},     {"s", VERB_GO, SOUTH},    {"south", VERB_GO, SOUTH},
    {"go east", VERB_GO, EAST},       {"e", VERB_GO, EAST},     {"east", VERB_GO, EAST},
    {"go west", VERB_GO, WEST},       {"w", VERB_GO, WEST},     {"west", VERB_GO, WEST},
    {"go up", VERB_GO, UP},           {"u", VERB_GO, UP},       {"up", VERB_GO, UP},
    {"go down", VERB_GO, DOWN},       {"d", VERB_GO, DOWN},     {"down", VERB_GO, DOWN},
    {"inventory", VERB_INVENTORY, 0}, {"i", VERB_INVENTORY, 0}, {"inv", VERB_INVENTORY, 0},
    {"look", VERB_LOOK, 0},           {"l", VERB_LOOK, 0},
};
// clang-format on

std::optional<LineCommand> lineCommandOf(std::string_view line)
{
    // Entries in a row's lines can be empty; without the test for that, an empty input line would
    // match one and run its command.
    for (const WholeLineCommand& row : lineCommandTable())
        for (std::string_view each : row.lines)
            if (!each.empty() && each == line) return row.command;
    return std::nullopt;
}

}  // namespace

// Built on the first call and kept for the program's life, so the span stays valid. The vector
// holds views, not copies, so the table texts must live as long.
std::span<const std::string_view> wholeLineCommands()
{
    static const std::vector<std::string_view> lines = [] {
        std::vector<std::string_view> all;
        for (const Shortcut& shortcut : SHORTCUTS) all.push_back(shortcut.line);
        for (const WholeLineCommand& row : lineCommandTable())
            for (std::string_view each : row.lines)
                if (!each.empty()) all.push_back(each);
        return all;
    }();
    return lines;
}

bool isContainerKeyword(std::string_view word)
{
    return std::find(std::begin(CONTAINER_KEYWORDS), std::end(CONTAINER_KEYWORDS), word) !=
           std::end(CONTAINER_KEYWORDS);
}

// Splits at each single space: "put oil in lantern" has spaces at 3, 7 and 10 and gives words 1 to
// 4. Two spaces in a row give an empty word between them.
LineWords splitLine(std::string_view line)
{
    LineWords words;
    std::size_t count = 0;
    std::size_t start = 0;
    auto store = [&](std::size_t end) {
        // Counting before storing leaves index 0 empty, and from word 21 on only the count moves,
        // so nothing is written past the array.
        ++count;
        if (count <= MAX_LINE_WORDS) words[count] = std::string(line.substr(start, end - start));
    };
    for (std::size_t p = 0; p < line.size(); ++p) {
        if (line[p] != ' ') continue;
        store(p);
        start = p + 1;
    }
    // The last word has no space after it, so the loop leaves it for this call.
    store(line.size());
    return words;
}

NounId findNoun(std::string_view word)
{
    NounId found = 0;
    // Runs on after a match, so if two nouns shared a word the higher NounId would win; 0 means no
    // match.
    for (NounId noun = 1; noun <= NOUN_COUNT; ++noun)
        if (nounWord(noun) == word) found = noun;
    return found;
}

std::optional<Reading> readCommand(std::string_view line, Console& console)
{
    // Matched before any splitting, so "n" needs no verb and "look" gets noun 0 without the
    // needsNoun test below.
    for (const Shortcut& shortcut : SHORTCUTS)
        if (line == shortcut.line) return Command{shortcut.verb, shortcut.noun, {}};
    if (const auto command = lineCommandOf(line)) return *command;

    const LineWords words = splitLine(line);

    const VerbId verb = findVerb(words[1]);
    if (verb == 0) {
        console.printLine("What? Check your verb.");
        return std::nullopt;
    }
    const NounId noun = findNoun(words[2]);
    // An unknown noun is refused only if the verb's row asks for one; otherwise the handler
    // receives noun 0.
    if (noun == 0 && verbRow(verb)->needsNoun) {
        console.printLine("Huh? Check your noun.");
        return std::nullopt;
    }
    // Every line says afresh where "put" puts a thing: only the line itself counts.
    return Command{verb, noun, isContainerKeyword(words[3]) ? words[4] : std::string{}};
}

}  // namespace vellumore
