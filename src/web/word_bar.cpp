// The word bar's words, from the same words Tab completes from.
#include "web/word_bar.hpp"

#include <algorithm>

#include "command/verbs.hpp"
#include "command/word_completion.hpp"

namespace vellumore {

std::vector<std::string> wordsFitting(std::string_view typed)
{
    const std::size_t wordStart = typed.rfind(' ') + 1;  // 0 when there is no blank
    const std::string_view word = typed.substr(wordStart);
    const auto bare = [](std::string_view candidate) {
        return candidate.substr(0, candidate.find(' '));
    };
    // A bar shows each word once ("look" ends a line and goes on to a noun: the one that goes
    // on is kept, where a noun may follow), the verbs before the whole lines' own words ("n",
    // "north"): Tab's order otherwise.
    std::vector<std::string> fitting;
    for (std::string& candidate : wordsAfter(typed.substr(0, wordStart))) {
        if (!candidate.starts_with(word)) continue;
        const auto same = std::find_if(fitting.begin(), fitting.end(), [&](const auto& kept) {
            return bare(kept) == bare(candidate);
        });
        if (same == fitting.end())
            fitting.push_back(std::move(candidate));
        else if (candidate.ends_with(' '))
            *same = std::move(candidate);
    }
    std::stable_partition(fitting.begin(), fitting.end(), [&](const std::string& candidate) {
        return findVerb(bare(candidate)) != 0;
    });
    return fitting;
}

}  // namespace vellumore
