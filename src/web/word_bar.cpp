// The word bar's words, from the same words Tab completes from.
#include "web/word_bar.hpp"

#include "command/word_completion.hpp"

namespace vellumore {

std::vector<std::string> wordsFitting(std::string_view typed)
{
    const std::size_t wordStart = typed.rfind(' ') + 1;  // 0 when there is no blank
    const std::string_view word = typed.substr(wordStart);
    std::vector<std::string> fitting;
    for (std::string& candidate : wordsAfter(typed.substr(0, wordStart)))
        if (candidate.starts_with(word)) fitting.push_back(std::move(candidate));
    return fitting;
}

}  // namespace vellumore
