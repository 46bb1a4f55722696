// The fingerprint of the rules and texts: over every field of the tables.
#include "flow/game_origin.hpp"

#include <cstdint>

#include "combat/attack_bands.hpp"
#include "command/verbs.hpp"
#include "flow/story.hpp"
#include "recording/fingerprint.hpp"
#include "world/tables.hpp"

namespace vellumore {

namespace {

// Puts the number of lines in before the lines, so that a line moved from the end of one list to
// the start of the next still changes what is hashed: (a, b)(c) goes in as 2 a b 1 c, (a)(b, c) as
// 1 a 2 b c.
void addLines(Fingerprint& print, std::span<const std::string_view> lines)
{
    print.add(static_cast<std::int64_t>(lines.size()));
    for (std::string_view line : lines) print.add(line);
}

// Names each field by hand, so a field added to RoomInfo stays out of the fingerprint until it is
// added here too.
void addRooms(Fingerprint& print)
{
    for (const RoomInfo& room : tables::ROOMS) {
        print.add(room.id);
        print.add(room.name);
        for (RoomId way : {room.exits.north, room.exits.south, room.exits.east, room.exits.west,
                           room.exits.up, room.exits.down})
            print.add(way);
        print.add(room.facts.alwaysLit);
        print.add(room.facts.sacred);
        print.add(room.facts.climbsTo);
        print.add(static_cast<std::int64_t>(room.facts.darkWays));
        addLines(print, room.description);
    }
    // This description stands outside ROOMS, so the loop above does not reach it.
    addLines(print, tables::HANDYS_HOUSE_THANKFUL);
}

void addNouns(Fingerprint& print)
{
    for (const NounInfo& noun : tables::NOUNS) {
        print.add(static_cast<std::int64_t>(noun.nounClass));
        print.add(noun.word);
        print.add(noun.startLocation);
        print.add(noun.examineText);
        print.add(noun.price);
    }
}

void addCommands(Fingerprint& print)
{
    for (const Verb& verb : verbTable()) {
        print.add(verb.id);
        print.add(verb.word);
        print.add(verb.needsNoun);
    }
    for (const WholeLineCommand& command : lineCommandTable()) {
        print.add(static_cast<std::int64_t>(command.command));
        addLines(print, command.lines);
    }
}

void addStory(Fingerprint& print)
{
    addLines(print, story::CREDITS);
    addLines(print, story::INTRODUCTION);
    addLines(print, story::QUEST);
    // The ending is a list of paragraphs, and each goes in with a count of its own.
    for (std::span<const std::string_view> part : story::ENDING) addLines(print, part);
}

}  // namespace

std::string_view gameVersion() { return VELLUMORE_VERSION; }

std::string rulesFingerprint()
{
    // Worked out at the first call and kept; later calls return a copy of the same digits.
    static const std::string fingerprint = [] {
        Fingerprint print;
        addRooms(print);
        addNouns(print);
        addCommands(print);
        addStory(print);
        print.add(fightTables());
        return print.hex();
    }();
    return fingerprint;
}

RecordingOrigin thisGame(bool completion)
{
    return {.version = std::string(gameVersion()),
            .rules = rulesFingerprint(),
            .completion = completion};
}

// The form is judged first, so the origin is read only from a text that judge has passed.
std::optional<std::string> judgeRecording(std::string_view text)
{
    if (auto fault = RecordingText::judge(text)) return fault;
    return otherRules(RecordingText::originOf(text));
}

std::optional<std::string> otherRules(const RecordingOrigin& origin)
{
    // Only the rules decide. The version serves the complaint, so a recording of another version
    // with equal rules gets no complaint.
    if (!origin.known() || origin.rules == rulesFingerprint()) return std::nullopt;
    return "was made by vellumore " + origin.version +
           ", whose rules or texts are not those of this vellumore " + std::string(gameVersion());
}

}  // namespace vellumore
