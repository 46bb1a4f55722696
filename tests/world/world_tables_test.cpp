// The world tables held against figures stated independently of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "world/game_state.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

TEST(WorldTablesTest, RepeatedRoomNamesCountAsTheWorldSays)
{
    // Rooms are tallied by their shown name, so different room ids with the same name add up under
    // one key.
    std::map<std::string, int> counts;
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) ++counts[std::string(roomName(room))];
    const std::map<std::string, int> repeated{{"In a Burnt Forest", 8},
                                              {"Light Forest", 7},
                                              {"Redwood Forest", 6},
                                              {"Dark Forest", 6},
                                              {"In a Twisty Tunnel", 6},
                                              {"In the River", 3},
                                              {"At a Dead End", 3},
                                              {"On the Bridge", 3},
                                              {"Smurf Berry Patch", 3},
                                              {"In a Large Meadow", 2},
                                              {"Hallway", 2},
                                              {"Small Room", 2}};
    int unique = 0;
    for (const auto& [name, count] : counts) {
        if (count == 1) {
            ++unique;
            continue;
        }
        // A repeated name absent from the list ends the test here, before at() would throw for the
        // missing key.
        ASSERT_TRUE(repeated.contains(name)) << name;
        EXPECT_EQ(count, repeated.at(name)) << name;
    }
    // The loop above walks the names found, so it cannot notice a listed name that has become
    // rarer. The sum does: the listed names account for 8 + 7 + 18 + 12 + 6 = 51 rooms, and the
    // unique ones must fill the rest. If one "Hallway" got a new name of its own, unique would
    // rise by two and the sum would overshoot ROOM_COUNT.
    EXPECT_EQ(unique + 8 + 7 + 6 * 3 + 3 * 4 + 2 * 3, ROOM_COUNT);
}

TEST(WorldTablesTest, EveryPassageIsTwoWayButOne)
{
    // Indexed by the direction's id, so it relies on the ids running from NORTH as 1 to DOWN as 6
    // in this order. Slot 0 is filler, since no direction has that id.
    constexpr NounId opposite[] = {0, SOUTH, NORTH, WEST, EAST, DOWN, UP};
    std::set<std::pair<RoomId, NounId>> oneWay;
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) {
        for (NounId direction = NORTH; direction <= DOWN; ++direction) {
            const RoomId target = exitTo(room, direction);
            if (target == NO_EXIT) continue;
            // Checked before the target is used as a room itself: the way back from an id outside
            // the table is NO_EXIT, which would pass for a one-way passage.
            ASSERT_TRUE(isRoom(target)) << room;
            // A way back that leads to some other room counts as one-way too, not just a missing
            // one.
            if (exitTo(target, opposite[direction]) != room) oneWay.insert({room, direction});
        }
    }
    // The single odd passage shows up from two rooms. South of HOBBIT_DOOR lies MISTY_PATH, but
    // north of MISTY_PATH lies FERN_CORNER, which has no way south, so neither step can be
    // retraced.
    EXPECT_EQ(oneWay,
              (std::set<std::pair<RoomId, NounId>>{{HOBBIT_DOOR, SOUTH}, {MISTY_PATH, NORTH}}));
    EXPECT_EQ(exitTo(HOBBIT_DOOR, SOUTH), MISTY_PATH);
    EXPECT_EQ(exitTo(MISTY_PATH, NORTH), FERN_CORNER);
    EXPECT_EQ(exitTo(FERN_CORNER, SOUTH), NO_EXIT);
}

TEST(WorldTablesTest, ClimbingPlacesHaveTheirUpExits)
{
    EXPECT_EQ(exitTo(REDWOOD_LADDER, UP), TREETOP_PLATFORM);
    EXPECT_EQ(exitTo(MUSHROOM_FOREST, UP), MUSHROOM_TOP);
    int upExits = 0;
    // Each comparison adds 1 for a room with a way up and 0 otherwise. The total guards against an
    // extra climb that the two named checks above would not see.
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) upExits += exitTo(room, UP) != NO_EXIT;
    EXPECT_EQ(upExits, 3) << "the tavern's stairs and the two trees";
}

TEST(WorldTablesTest, ItemsHeldByCreaturesAreTheOnesTheWorldNames)
{
    GameState state;
    resetWorld(state);
    std::map<NounId, std::set<std::string>> held;
    for (NounId noun = 1; noun <= NOUN_COUNT; ++noun) {
        const Location where = state.locationOf(noun);
        // A location above LOC_CARRIED_BY_BASE encodes the creature holding the item, and
        // carrierOf turns it back into that creature's noun id. Items lying in rooms or in the
        // shop are passed over.
        if (where > LOC_CARRIED_BY_BASE) held[carrierOf(where)].insert(std::string(nounWord(noun)));
    }
    const std::map<NounId, std::set<std::string>> expected{
        {GOBLIN, {"helmet", "chainmail", "boots", "cloak", "axe"}},
        {SKELETON, {"shield"}},
        {DRAGON, {"amulet", "slayer"}},
        {GHOST, {"scepter"}},
        {WARRIOR, {"gauntlets", "broadsword"}}};
    // Comparing the whole map catches an extra holder or an extra item as well as a missing one.
    EXPECT_EQ(held, expected);
}

TEST(WorldTablesTest, ClassesAndPricesFollowTheNumbering)
{
    GameState state;
    resetWorld(state);
    // A set drops duplicates, so its size equals NOUN_COUNT at the end only if no two nouns share
    // a word.
    std::set<std::string> words;
    for (NounId noun = 1; noun <= NOUN_COUNT; ++noun) {
        words.insert(std::string(nounWord(noun)));
        EXPECT_TRUE(examineText(state, noun).starts_with(std::string(nounWord(noun)) + ":"))
            << noun;
        EXPECT_TRUE(isLocationCode(state.locationOf(noun))) << noun;
        if (isDirection(noun) || isCreature(noun)) {
            EXPECT_EQ(nounPrice(noun), PRICE_NOT_FOR_SALE) << noun;
        } else {
            // An even price halves without a remainder, as 5000 does to 2500. Wearables and
            // weapons are held to this too, since the branch takes whatever is neither a direction
            // nor a creature.
            EXPECT_EQ(nounPrice(noun) % 2, 0) << "items sell for whole coins: " << noun;
        }
        if (isDirection(noun)) {
            EXPECT_EQ(state.locationOf(noun), LOC_NOWHERE);
        }
        // Creatures must start in a real room; the shop, a carrier or nowhere would not do.
        if (isCreature(noun)) {
            EXPECT_TRUE(isRoom(state.locationOf(noun))) << noun;
        }
    }
    EXPECT_EQ(words.size(), static_cast<std::size_t>(NOUN_COUNT)) << "noun words are distinct";
    EXPECT_EQ(nounWord(OIL), "oil");
    EXPECT_EQ(nounWord(AZRAEL), "azrael");
    EXPECT_EQ(state.locationOf(OIL), LOC_SHOP);
    EXPECT_EQ(state.locationOf(SWORD), LOC_SHOP);
    EXPECT_EQ(nounPrice(SPELLBOOK), 5000);
}

// The rooms daylight reaches: the village and its surroundings.
constexpr RoomId LIT_ROOMS[] = {
    TAVERN,        UPSTAIRS_HALLWAY,  VILLAGE_SHOP,
    GUEST_ROOM,    VILLAGE_FOUNTAIN,  CHURCH,
    CHURCH_GARDEN, TOOLSHED,          VILLAGE_ENTRANCE,
    PATH,          BURNT_FOREST_EDGE, INTERSECTION,
    MEADOW,        MEADOW_KNOLL,      POND,
    RIVER_BEND,    RIVER_FORD,        CLEARING,
};
// The Smurfs' land, from its first room to the castle door.
constexpr RoomId SACRED_ROOMS[] = {
    STRANGE_NEW_WORLD,
    MISTY_PATH,
    BERRY_PATCH,
    BERRY_MAZE,
    BERRY_WELL,
    PAPAS_HOUSE,
    JOKEYS_HOUSE,
    HANDYS_HOUSE,
    MUSHROOM_FOREST,
    MUSHROOM_TOP,
    OUTSIDE_GARGAMELS_CASTLE,
};

// Taking a span lets the two lists of different lengths share one search.
bool among(std::span<const RoomId> rooms, RoomId room)
{
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

// Each room carries its own facts: held here to the rooms the rules name, and two trees.
TEST(WorldTablesTest, TheFactsOfEveryRoomAreThoseOfTheRules)
{
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) {
        // Equality tests both ways: a listed room that is dark fails, and so does a lit room
        // missing from the list.
        EXPECT_EQ(alwaysLit(room), among(LIT_ROOMS, room)) << room;
        EXPECT_EQ(isSacred(room), among(SACRED_ROOMS, room)) << room;
        // Only the crossroads has ways out that the daylight does not reach.
        for (NounId way = NORTH; way <= DOWN; ++way)
            EXPECT_EQ(isDarkWay(room, way), room == INTERSECTION && (way == SOUTH || way == EAST))
                << room << " " << way;
        // Rooms other than the two trees expect NO_EXIT, including the one whose way up is a
        // staircase. So roomAbove is narrower than exitTo with UP and cannot stand in for it.
        const RoomId top = room == REDWOOD_LADDER    ? TREETOP_PLATFORM
                           : room == MUSHROOM_FOREST ? MUSHROOM_TOP
                                                     : NO_EXIT;
        EXPECT_EQ(roomAbove(room), top) << room;
        // A climb reaches the room that going up reaches.
        if (top != NO_EXIT) {
            EXPECT_EQ(exitTo(room, UP), top) << room;
        }
    }
}

// The names the code uses stand for the nouns the player types.
TEST(WorldTablesTest, EveryNounsNameIsItsWord)
{
    // clang-format off
    const std::pair<NounId, std::string_view> named[] = {
        {NORTH, "north"},           {SOUTH, "south"},           {EAST, "east"},
        {WEST, "west"},             {UP, "up"},                 {DOWN, "down"},
        {OIL, "oil"},               {LANTERN, "lantern"},       {ROPE, "rope"},
        {KNAPSACK, "knapsack"},     {BACKPACK, "backpack"},     {POLE, "pole"},
        {FOOD, "food"},             {WATER, "water"},           {WINE, "wine"},
        {BOTTLE, "bottle"},         {BOOK, "book"},             {GOLD, "gold"},
        {SPELLBOOK, "spellbook"},   {BEAKER, "beaker"},         {HELMET, "helmet"},
        {CHAINMAIL, "chainmail"},   {BOOTS, "boots"},           {CLOAK, "cloak"},
        {RING, "ring"},             {SHIELD, "shield"},         {AMULET, "amulet"},
        {GAUNTLETS, "gauntlets"},   {DAGGER, "dagger"},         {SWORD, "sword"},
        {BROADSWORD, "broadsword"}, {AXE, "axe"},               {GLOWBALL, "glowball"},
        {SCEPTER, "scepter"},       {SLAYER, "slayer"},         {VILLAGER, "villager"},
        {CLERK, "clerk"},           {GOBLIN, "goblin"},         {HELLHOUND, "hellhound"},
        {DIREWOLF, "direwolf"},     {SKELETON, "skeleton"},     {DRAGON, "dragon"},
        {GHOST, "ghost"},           {WOLF, "wolf"},             {WARRIOR, "warrior"},
        {TURSK, "tursk"},           {TROLL, "troll"},           {SPIDER, "spider"},
        {HOBBIT, "hobbit"},         {MORDIMAR, "mordimar"},     {PAPA, "papa"},
        {HANDY, "handy"},           {JOKEY, "jokey"},           {BRAINY, "brainy"},
        {GARGAMEL, "gargamel"},     {AZRAEL, "azrael"},
    };
    // clang-format on
    for (const auto& [noun, word] : named) EXPECT_EQ(nounWord(noun), word) << noun;
}

// The classes as the rules give them: each a run of the ids, held here to every noun's row.
TEST(WorldTablesTest, EveryNounIsOfItsClass)
{
    // The bounds are tried in ascending order, each naming the last id of its class. BEAKER passes
    // the second test and is an ITEM; GAUNTLETS fails that one and is a WEARABLE. A noun added at
    // the end of a class therefore needs its bound moved here.
    const auto expected = [](NounId noun) {
        if (noun <= DOWN) return NounClass::DIRECTION;
        if (noun <= BEAKER) return NounClass::ITEM;
        if (noun <= GAUNTLETS) return NounClass::WEARABLE;
        if (noun <= SLAYER) return NounClass::WEAPON;
        return NounClass::CREATURE;
    };
    for (NounId noun = 1; noun <= NOUN_COUNT; ++noun) {
        const NounClass kind = expected(noun);
        EXPECT_EQ(nounClass(noun), kind) << noun;
        // Held to a range instead of the class because isItem is wider than NounClass::ITEM: it
        // also covers wearables and weapons, everything from OIL to SLAYER.
        EXPECT_EQ(isItem(noun), noun >= OIL && noun <= SLAYER) << noun;
        EXPECT_EQ(isWearable(noun), kind == NounClass::WEARABLE) << noun;
        EXPECT_EQ(isWeapon(noun), kind == NounClass::WEAPON) << noun;
        EXPECT_EQ(isCreature(noun), kind == NounClass::CREATURE) << noun;
        EXPECT_EQ(isDirection(noun), kind == NounClass::DIRECTION) << noun;
    }
    // The ids just outside both ends of the table, where a bound that is off by one would show.
    for (NounId outside : {-1, 0, NOUN_COUNT + 1}) {
        EXPECT_EQ(nounClass(outside), NounClass::NO_CLASS) << outside;
        EXPECT_FALSE(isItem(outside) || isCreature(outside)) << outside;
    }
}

TEST(WorldTablesTest, LookupsOutsideTheTablesAreEmpty)
{
    GameState state;
    resetWorld(state);
    // 57 is the first id past the last noun and is written as a plain number, so adding a noun
    // brings it inside the table and makes these checks fail.
    for (int id : {-1000000, -1, 0, 57, 61, 1000000}) {
        EXPECT_EQ(nounWord(id), "");
        EXPECT_EQ(nounPrice(id), 0);
        EXPECT_EQ(examineText(state, id), "");
        EXPECT_EQ(state.locationOf(id), LOC_NOWHERE);
        // startLocation takes no state, so its own bounds need checking apart from those of
        // locationOf.
        EXPECT_EQ(startLocation(id), LOC_NOWHERE) << "the table agrees with the state";
        EXPECT_FALSE(state.atHand(id)) << "no id outside the table is ever carried";
    }
    // ROOM_COUNT + 1 moves along when rooms are added, unlike the fixed ids used for the nouns.
    for (int id : {-1, 0, ROOM_COUNT + 1, 101}) {
        EXPECT_EQ(roomName(id), "");
        EXPECT_EQ(exitTo(id, NORTH), NO_EXIT);
    }
    for (int id : {-1, 0, ROOM_COUNT + 1, 101}) {
        EXPECT_FALSE(alwaysLit(id));
        EXPECT_FALSE(isSacred(id));
        EXPECT_EQ(roomAbove(id), NO_EXIT);
    }
    // Here the room is valid and the direction is not: 0 lies below NORTH, and OIL is the first
    // noun after DOWN. A lookup without a bound on the direction would read past the room's six
    // exits.
    EXPECT_EQ(exitTo(TAVERN, 0), NO_EXIT);
    EXPECT_EQ(exitTo(TAVERN, OIL), NO_EXIT);
}

TEST(WorldTablesTest, ResetBringsBackStartLocationsAndTheCatsText)
{
    GameState state;
    resetWorld(state);
    // Both kinds of change are made before the second reset: an item moved and a text replaced. A
    // reset that restored the locations alone would still leave the cat asleep.
    state.setLocation(LANTERN, LOC_CARRIED);
    setExamineText(state, AZRAEL, "azrael: a mischevious cat. He is asleep.");
    resetWorld(state);
    EXPECT_EQ(state.locationOf(LANTERN), GUEST_ROOM);
    EXPECT_EQ(examineText(state, AZRAEL),
              "azrael: a mischevious cat. He appears somewhat malnourished.");
}

}  // namespace
}  // namespace vellumore
