// This game as a recording names it: its version, and a fingerprint of its rules and texts;
// and the judge of a recording to replay, which holds it against them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "recording/recording_format.hpp"

namespace vellumore {

// The version of the game, as --version gives it ("1.0").
std::string_view gameVersion();

// Sixteen hexadecimal digits of a hash over the tables and texts the play follows: the rooms
// (names, ways out, facts, descriptions), the nouns (classes, words, where they start, examine
// texts, prices), the words of the verbs and of the whole-line commands, the story, the
// fight's bands and bonus weapons. A version that
// changes none of them replays the recordings of another; the kept recordings of the tests
// hold what the fingerprint cannot see (the code of the rules).
std::string rulesFingerprint();

// This game, for the recorder, with Tab completion on or off.
RecordingOrigin thisGame(bool completion);

// The complaint, as one line after "the recording 'FILE' ", when the recording was made by a
// game whose rules or texts are not this one's; nothing when it may be replayed. A recording
// that names no game (made before recordings named theirs) is replayed, and goes astray where
// it must.
std::optional<std::string> otherRules(const RecordingOrigin& origin);

// The same after RecordingText::judge, for a whole text: no recording, damaged, too large, or
// of other rules.
std::optional<std::string> judgeRecording(std::string_view text);

}  // namespace vellumore
