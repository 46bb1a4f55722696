// Tests of the room descriptions: their shape, the ways out they name, the facts they must tell.
#include "world/world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "world/room_ids.hpp"

namespace vellumore {
namespace {

// How many opening lines the two descriptions of Handy's house have in common; the line at this
// index is the first that must differ.
inline constexpr std::size_t HANDYS_SHARED_LINES = 6;

// Every room with the delivery flag it is read with: Handy's house twice, the others once.
struct Form {
    RoomId room;
    bool delivered;
};

// Gives ROOM_COUNT + 1 forms in room order, the two of Handy's house side by side. The tests that
// loop over it so cover every text a player can be shown for a room.
std::vector<Form> everyForm()
{
    std::vector<Form> forms;
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) {
        forms.push_back({room, false});
        if (room == HANDYS_HOUSE) forms.push_back({room, true});
    }
    return forms;
}

std::string formName(const Form& form)
{
    return "room " + std::to_string(form.room) + (form.delivered ? " (azrael delivered)" : "");
}

std::string joinedText(const Form& form)
{
    std::string text;
    for (std::string_view line : roomDescription(form.room, form.delivered)) {
        // Lines are joined by a single space, so a phrase that runs over a line break is still
        // found. The check keeps a space from opening the text.
        if (!text.empty()) text += ' ';
        text += line;
    }
    return text;
}

// The whole words of a line, lower case: runs of letters, so "beast" holds no "east".
std::vector<std::string> wordsOf(std::string_view line)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        // The cast is needed because std::isalpha is undefined for a negative char. Anything but a
        // letter ends a word: "north-east" gives "north" and "east", and "it's" gives "it" and
        // "s".
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // A word that runs to the end of the line has nothing after it to end it, so it is added here.
    if (!word.empty()) words.push_back(word);
    return words;
}

// The words taken to name a way out, and the direction each names.
// clang-format off
const std::map<std::string, NounId, std::less<>> DIRECTION_WORDS{
    {"north", NORTH}, {"northern", NORTH}, {"northward", NORTH}, {"northwards", NORTH},
    {"south", SOUTH}, {"southern", SOUTH}, {"southward", SOUTH}, {"southwards", SOUTH},
    {"east", EAST},   {"eastern", EAST},   {"eastward", EAST},   {"eastwards", EAST},
    {"west", WEST},   {"western", WEST},   {"westward", WEST},   {"westwards", WEST},
    {"up", UP},       {"upward", UP},      {"upwards", UP},      {"upstairs", UP},
    {"uphill", UP},   {"upstream", UP},
    {"down", DOWN},   {"downward", DOWN},  {"downwards", DOWN},  {"downstairs", DOWN},
    {"downhill", DOWN}, {"downstream", DOWN},
};
// clang-format on

// The directions a description names, in the order it names them.
std::vector<NounId> directionsNamed(const Form& form)
{
    std::vector<NounId> named;
    for (std::string_view line : roomDescription(form.room, form.delivered)) {
        for (const std::string& word : wordsOf(line)) {
            // Only whole words count: "northeast" is not in the map and names nothing. The sense
            // is not weighed, however, so "up" in "pick up" counts as a way up, and a room without
            // such an exit may not use the word.
            auto direction = DIRECTION_WORDS.find(word);
            if (direction != DIRECTION_WORDS.end()) named.push_back(direction->second);
        }
    }
    return named;
}

TEST(RoomDescriptions, EveryRoomHasItsNumberOfLines)
{
    // Index: RoomId; Handy's house before the delivery of azrael.
    // clang-format off
    constexpr std::size_t LINES[ROOM_COUNT + 1] = {
        0,
        3, 3, 3, 3, 4, 3, 3, 3, 2, 3,  // 1-10
        3, 3, 3, 3, 3, 3, 2, 2, 3, 4,  // 11-20
        2, 3, 4, 5, 3, 3, 3, 3, 3, 5,  // 21-30
        2, 3, 3, 4, 4, 3, 4, 4, 4, 3,  // 31-40
        2, 1, 1, 4, 3, 4, 4, 4, 3, 3,  // 41-50
        5, 4, 3, 2, 4, 3, 3, 4, 3, 5,  // 51-60
        3, 3, 3, 5, 4, 4, 4, 4, 2, 4,  // 61-70
        4, 5, 7, 3, 5, 6, 6, 7, 6, 9,  // 71-80
        5, 6, 6, 7,                    // 81-84
    };
    // clang-format on
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) {
        // The leading 0 in the table stands for no room, since rooms count from 1. If ROOM_COUNT
        // grows, the entries not yet filled in are 0, and a new room with a description fails here
        // until its number is added.
        EXPECT_EQ(roomDescription(room, false).size(), LINES[room]) << "room " << room;
    }
    EXPECT_EQ(roomDescription(HANDYS_HOUSE, true).size(), 8u);
}

TEST(RoomDescriptions, OnlyHandysHouseChangesWithTheDelivery)
{
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) {
        if (room == HANDYS_HOUSE) continue;
        auto before = roomDescription(room, false);
        auto after = roomDescription(room, true);
        // Compares addresses, not characters: the flag must select the very same lines for these
        // rooms, not an equal copy.
        EXPECT_EQ(after.data(), before.data()) << "room " << room;
        EXPECT_EQ(after.size(), before.size()) << "room " << room;
    }
}

TEST(RoomDescriptions, HandysTwoFormsShareTheirOpeningOnly)
{
    auto wishing = roomDescription(HANDYS_HOUSE, false);
    auto thankful = roomDescription(HANDYS_HOUSE, true);
    // Stops the test here if the second form is too short, as the lines up to and including this
    // index are read below.
    ASSERT_GT(thankful.size(), HANDYS_SHARED_LINES);
    for (std::size_t i = 0; i < HANDYS_SHARED_LINES; ++i) {
        EXPECT_EQ(thankful[i], wishing[i]) << "line " << i + 1;
    }
    EXPECT_NE(thankful[HANDYS_SHARED_LINES], wishing[HANDYS_SHARED_LINES]);
}

TEST(RoomDescriptions, NoRoomOutsideTheMap)
{
    // Both edges of the valid range, 0 and ROOM_COUNT + 1, and a number further out on each side.
    // Each must give an empty description whatever the flag.
    for (RoomId room : {-1, 0, ROOM_COUNT + 1, 100}) {
        EXPECT_TRUE(roomDescription(room, false).empty()) << "room " << room;
        EXPECT_TRUE(roomDescription(room, true).empty()) << "room " << room;
    }
}

TEST(RoomDescriptions, EveryLineFitsTheScreenInPlainText)
{
    for (const Form& form : everyForm()) {
        for (std::string_view line : roomDescription(form.room, form.delivered)) {
            SCOPED_TRACE(formName(form) + ": \"" + std::string(line) + "\"");
            EXPECT_FALSE(line.empty());
            EXPECT_LE(line.size(), 79u);
            // The range from space to tilde is the whole of printable ASCII. A tab falls outside
            // it, and so does any byte of a UTF-8 character, whether char is signed or not.
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) {
                return c >= ' ' && c <= '~';
            })) << "a character outside printable ASCII";
            // With no blanks at either end, the single space that joinedText puts between lines is
            // the only one there, and phrases across a break match.
            EXPECT_NE(line.front(), ' ');
            EXPECT_NE(line.back(), ' ');
        }
    }
}

// Rooms that share a name must still read as different places.
TEST(RoomDescriptions, NoTwoRoomsShareALine)
{
    std::map<std::string_view, RoomId> firstRoomOf;
    for (const Form& form : everyForm()) {
        for (std::string_view line : roomDescription(form.room, form.delivered)) {
            // try_emplace keeps the first room seen with a line and returns that entry when the
            // line comes again. The same room is allowed, because the two forms of Handy's house
            // share their opening; a line repeated within one room passes too.
            auto [seen, inserted] = firstRoomOf.try_emplace(line, form.room);
            EXPECT_TRUE(inserted || seen->second == form.room)
                << "rooms " << seen->second << " and " << form.room << " share \"" << line << "\"";
        }
    }
}

// Together with EveryWayOutIsNamed this makes the directions in a text exactly the room's exits:
// here nothing may be named that is not there, and there nothing may be left out.
TEST(RoomDescriptions, EveryDirectionNamedIsAWayOut)
{
    for (const Form& form : everyForm()) {
        for (NounId direction : directionsNamed(form)) {
            EXPECT_NE(exitTo(form.room, direction), NO_EXIT)
                << formName(form) << " names a way " << nounWord(direction) << " it does not have";
        }
    }
}

TEST(RoomDescriptions, EveryWayOutIsNamed)
{
    for (const Form& form : everyForm()) {
        const std::vector<NounId> named = directionsNamed(form);
        // Counts through the directions, so they must be numbered without gaps from
        // FIRST_DIRECTION to LAST_DIRECTION. Up and down are held to the same rule as the compass.
        for (NounId direction = FIRST_DIRECTION; direction <= LAST_DIRECTION; ++direction) {
            if (exitTo(form.room, direction) == NO_EXIT) continue;
            EXPECT_NE(std::find(named.begin(), named.end(), direction), named.end())
                << formName(form) << " never names its way " << nounWord(direction);
        }
    }
}

// What the player needs to learn from a room, in the words the room must use.
struct Fact {
    // Every phrase in says must occur in the form's joined text and no phrase in never may. They
    // are matched exactly, capitals and punctuation included, so rewording a room can mean
    // changing its entry.
    Form form;
    std::vector<std::string_view> says;
    std::vector<std::string_view> never;
};

TEST(RoomDescriptions, RoomsTellWhatThePlayerNeeds)
{
    // Handy's house is listed in both forms, each barred from the other's message: the request for
    // azrael must be gone after the delivery, and the thanks must not come before it.
    const std::vector<Fact> facts{
        {{VILLAGE_SHOP, false}, {"'buy <item>'", "'sell <item>'", "'list'", "clerk"}, {}},
        {{VILLAGE_FOUNTAIN, false}, {"fountain", "mossy green", "drinkable"}, {}},
        {{POND, false}, {"pond", "not look healthy"}, {}},
        {{REDWOOD_PATHS, false}, {"tree with low branches", "north", "climbable"}, {}},
        {{REDWOOD_LADDER, false}, {"poorly made ladder", "leads up", "treetops"}, {}},
        {{BRIDGE_MIDDLE, false}, {"goblin", "demands money of all who cross"}, {}},
        {{GOBLIN_BRIDGE, false}, {"goblin", "demands money of all who cross"}, {}},
        {{MORDIMARS_HALL, false}, {"Mordimar", ",'", "fight"}, {}},
        {{HANDYS_HOUSE, false},
         {"Handy", "wooden statue", "Welcome", "robot", "dam building next fall", "nice new rug",
          "Bring azrael", "tools"},
         {"Thank"}},
        {{HANDYS_HOUSE, true},
         {"Handy", "wooden statue", "Thank you for the nice rug"},
         {"Bring azrael"}},
    };
    for (const Fact& fact : facts) {
        // The text is joined first, so where a description breaks its lines does not matter to the
        // phrases.
        const std::string text = joinedText(fact.form);
        for (std::string_view phrase : fact.says) {
            EXPECT_NE(text.find(phrase), std::string::npos)
                << formName(fact.form) << " does not say \"" << phrase << "\"";
        }
        for (std::string_view phrase : fact.never) {
            EXPECT_EQ(text.find(phrase), std::string::npos)
                << formName(fact.form) << " should not say \"" << phrase << "\"";
        }
    }
}

}  // namespace
}  // namespace vellumore
