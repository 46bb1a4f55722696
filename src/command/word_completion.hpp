// The words the game knows at the end of a partly typed line, for Tab at the prompt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumore {

// The words that may follow `before` (the line up to the word being typed), read as the
// command reader reads a line: first the verbs and the whole-line commands, then the nouns,
// after "put" and a noun the container keywords, then the two containers. A word that can
// go on to another ends in a blank; one that finishes a whole-line command does not, since
// a blank after it would make another line of it ("inventory " is no inventory).
std::vector<std::string> wordsAfter(std::string_view before);

}  // namespace vellumore
