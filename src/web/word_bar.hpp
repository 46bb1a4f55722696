// The page's bar of words above its text box: the words Tab would complete the line's last
// word to, whole, in the order Tab's words come (the verbs and whole-line commands first, after
// a verb the nouns, after "put" and a noun the container words, then the containers).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumore {

// The words that fit the end of `typed`, the line as typed so far; a word that goes on to
// another ends in a blank, as Tab completes it.
std::vector<std::string> wordsFitting(std::string_view typed);

}  // namespace vellumore
