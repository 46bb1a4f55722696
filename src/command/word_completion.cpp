// Tab's words, from the verb, noun and whole-line tables the reader itself goes by.
#include "command/word_completion.hpp"

#include <algorithm>

#include "command/command_reader.hpp"
#include "command/verbs.hpp"
#include "world/ids.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

std::string goingOn(std::string_view word) { return std::string(word) + ' '; }

// The words typed so far, each ended by its blank, as the reader will see them: leading
// blanks and tabs are no part of the line.
std::vector<std::string_view> typedWords(std::string_view before)
{
    std::vector<std::string_view> words;
    const auto start = before.find_first_not_of(" \t\n");
    if (start == std::string_view::npos) return words;
    before.remove_prefix(start);
    for (auto blank = before.find(' '); blank != std::string_view::npos; blank = before.find(' ')) {
        words.push_back(before.substr(0, blank));
        before.remove_prefix(blank + 1);
    }
    return words;
}

// The next word of each whole-line command that begins with the words typed so far.
void addWholeLineWords(std::vector<std::string>& found, std::string_view typed)
{
    for (std::string_view line : wholeLineCommands()) {
        if (!line.starts_with(typed)) continue;
        const std::string_view rest = line.substr(typed.size());
        const auto blank = rest.find(' ');
        found.push_back(blank == std::string_view::npos ? std::string(rest)
                                                        : goingOn(rest.substr(0, blank)));
    }
}

}  // namespace

std::vector<std::string> wordsAfter(std::string_view before)
{
    // A comma or a quote ends what the reader takes of a line: no word after it counts.
    if (before.find_first_of(",\"") != std::string_view::npos) return {};
    const std::vector<std::string_view> words = typedWords(before);

    std::vector<std::string> found;
    const auto start = before.find_first_not_of(" \t\n");
    addWholeLineWords(found, start == std::string_view::npos ? "" : before.substr(start));

    const VerbId verb = words.empty() ? 0 : findVerb(words[0]);
    switch (words.size()) {
        case 0:
            for (const Verb& each : verbTable()) found.push_back(goingOn(each.word));
            break;
        case 1:
            if (verb == 0) break;
            for (NounId noun = 1; noun <= NOUN_COUNT; ++noun)
                found.push_back(goingOn(nounWord(noun)));
            break;
        case 2:
            if (verb != VERB_PUT || findNoun(words[1]) == 0) break;
            for (std::string_view keyword : CONTAINER_KEYWORDS) found.push_back(goingOn(keyword));
            break;
        case 3:
            if (verb != VERB_PUT || findNoun(words[1]) == 0 || !isContainerKeyword(words[2])) break;
            for (NounId container : {KNAPSACK, BACKPACK})
                found.push_back(goingOn(nounWord(container)));
            break;
        default:
            break;
    }
    return found;
}

}  // namespace vellumore
