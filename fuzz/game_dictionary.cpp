// Writes the fuzzer's dictionary of the game's words from the game's own tables, so that a word
// added to a table reaches the fuzzer with nothing else to edit: the verbs (each with the blank
// that comes before a noun), the container keywords and the two containers, each whole line
// ended by Enter, the nouns, and Enter alone (game_keys_fuzz.cpp reads the byte 0x0a as Enter).
#include <cstdio>
#include <string>
#include <string_view>

#include "command/command_reader.hpp"
#include "command/verbs.hpp"
#include "world/world.hpp"

namespace {

// One entry in libFuzzer's form: quoted, with \\, \" and a byte below a blank as \xNN.
void entry(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    std::puts((quoted + "\"").c_str());
}

}  // namespace

int main()
{
    using namespace vellumore;
    std::puts("# The game's words, written from its tables by fuzz/game_dictionary.cpp.");
    for (const Verb& verb : verbTable()) entry(std::string(verb.word) + " ");
    for (std::string_view keyword : CONTAINER_KEYWORDS) entry(" " + std::string(keyword) + " ");
    for (NounId container : {KNAPSACK, BACKPACK}) entry(" " + std::string(nounWord(container)));
    for (std::string_view line : wholeLineCommands()) entry(std::string(line) + "\n");
    for (NounId noun = 1; noun <= NOUN_COUNT; ++noun) entry(nounWord(noun));
    entry("\n");
    return 0;
}
