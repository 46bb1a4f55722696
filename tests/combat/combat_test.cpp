// The course of a fight: refusals, the exchange line by line with its pauses, both deaths,
// the loot and the gains, Mordimar and the ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/combat.hpp"
#include "flow/rules.hpp"
#include "support/fight_rig.hpp"
#include "support/placement.hpp"
#include "support/unchanged.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::FightRig;
using testing::Lines;
using testing::Placements;

constexpr RoomId GOBLIN_BRIDGE = 65;
constexpr RoomId MORDIMARS_HALL = 64;
constexpr NounId HELMET = 21, BOOTS = 23, CLOAK = 24, GAUNTLETS = 28;
constexpr NounId WOLF = 44, WARRIOR = 45, GARGAMEL = 55;
constexpr int NOTHING = 30;  // a creature roll without a band

struct RefusalCase {
    const char* name;
    RoomId room;
    Placements setup;
    const char* line;
    const char* answer;
};

class KillRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(KillRefusalTest, AnswersItsLineAndChangesNothing)
{
    FightRig rig;
    rig.state.currentRoom = GetParam().room;
    testing::place(rig.state, GetParam().setup);
    const GameState before = rig.state;
    EXPECT_EQ(rig.enter(GetParam().line), TurnOutcome::END_TURN);
    EXPECT_EQ(rig.transcript, (Lines{std::string(">") + GetParam().line, GetParam().answer}));
    EXPECT_TRUE(testing::sameGame(before, rig.state));
}

constexpr const char* CANT_FIGHT = "You can't fight that!";
constexpr const char* SACRED = "You can't fight here. This is a sacred place.";

INSTANTIATE_TEST_SUITE_P(
    Table, KillRefusalTest,
    ::testing::Values(
        RefusalCase{"ADirection", START_ROOM, {}, "kill north", CANT_FIGHT},
        RefusalCase{"AnItem", 4, {}, "kill lantern", CANT_FIGHT},
        RefusalCase{"AnItemInASacredRoom", 78, {{DAGGER, 78}}, "kill dagger", CANT_FIGHT},
        RefusalCase{"ACreaturePresentInTheFirstSacredRoom", 73, {{WOLF, 73}}, "kill wolf", SACRED},
        RefusalCase{"PapaAtHome", 78, {}, "kill papa", SACRED},
        RefusalCase{"ACreatureElsewhereInTheLastSacredRoom", 83, {}, "kill goblin", SACRED},
        RefusalCase{"ACreatureElsewhere", START_ROOM, {}, "kill goblin", "The goblin isn't here."},
        RefusalCase{"ASlainCreature", GOBLIN_BRIDGE, {{GOBLIN, LOC_SLAIN}}, "kill goblin",
                    "The goblin isn't here."},
        RefusalCase{"TheCatCarried", 84, {{AZRAEL, LOC_CARRIED}}, "kill azrael",
                    "The azrael isn't here."}),
    [](const auto& test) { return std::string(test.param.name); });

struct StartCase {
    RoomId room;
    NounId creature;
};

TEST(KillTest, AFightStartsWhereverTheCreatureStandsOutsideTheSacredRooms)
{
    for (const StartCase& start : {StartCase{84, GARGAMEL}, StartCase{84, AZRAEL},
                                   StartCase{72, 46}, StartCase{3, CLERK}}) {
        FightRig rig;
        rig.state.currentRoom = start.room;
        rig.plan(50, {{20, NOTHING}});
        rig.kill(start.creature);
        ASSERT_FALSE(rig.transcript.empty());
        EXPECT_EQ(rig.transcript.front(),
                  "You are fighting the " + std::string(nounWord(start.creature)) + ".");
        EXPECT_EQ(rig.state.locationOf(start.creature), LOC_SLAIN);
    }
}

class FightTest : public ::testing::Test {
protected:
    FightTest() { rig.state.currentRoom = GOBLIN_BRIDGE; }
    FightRig rig;
};

TEST_F(FightTest, TheWorkedExchangeLineByLineWithItsPauses)
{
    rig.plan(90, {{12, 3}, {20, NOTHING}, {25, NOTHING}});
    EXPECT_EQ(rig.kill(GOBLIN), TurnOutcome::END_TURN);
    ASSERT_GE(rig.transcript.size(), 16u);
    const Lines firstExchange(rig.transcript.begin(), rig.transcript.begin() + 16);
    EXPECT_EQ(firstExchange, (Lines{"You are fighting the goblin.", ">",
                                    "You are wielding nothing!", ">",
                                    "You hit goblin very hard.", "(pause 1)", ">",
                                    "The monster goblin is attacking.", "(pause 1)", ">",
                                    "It missed you.", ">", "(pause 1)",
                                    "Your HP: 192 ", "Their HP: 75 ", ">"}));
}

// The lines between the separator after the death and the gains line.
Lines lootLines(const Lines& transcript)
{
    const auto killed = std::find_if(transcript.begin(), transcript.end(), [](const auto& line) {
        return line.starts_with("You killed ");
    });
    const auto gains = std::find_if(killed, transcript.end(), [](const auto& line) {
        return line.starts_with("You gained");
    });
    return killed + 3 <= gains ? Lines(killed + 3, gains) : Lines{};
}

TEST_F(FightTest, TheCreaturesDeathDropsItsLootInNounOrderAndPaysTheLastHit)
{
    rig.plan(199, {{20, 12}, {20, 3}, {20, NOTHING}});
    EXPECT_EQ(rig.kill(GOBLIN), TurnOutcome::END_TURN);
    ASSERT_GE(rig.transcript.size(), 11u);
    const Lines ending(rig.transcript.end() - 11, rig.transcript.end());
    EXPECT_EQ(ending, (Lines{"(pause 1)", "The monster died.", "You killed goblin.", "(pause 1)",
                             ">", "You found helmet on it!", "You found chainmail on it!",
                             "You found boots on it!", "You found cloak on it!",
                             "You found axe on it!",
                             "You gained 12 gold pieces and 38 hit points."}));
    for (NounId loot : {HELMET, CHAINMAIL, BOOTS, CLOAK, AXE})
        EXPECT_EQ(rig.state.locationOf(loot), GOBLIN_BRIDGE) << nounWord(loot);
    EXPECT_EQ(rig.state.locationOf(GOBLIN), LOC_SLAIN);
    EXPECT_EQ(rig.state.gold, 1000 + 12);
    EXPECT_EQ(rig.state.hitPoints, 192 - 12 + 38);
    EXPECT_EQ(rig.state.lastHitDamage, 12);
}

TEST(LootTest, OnlyTheSlainCreaturesThingsFall)
{
    const struct {
        NounId creature;
        Lines loot;
    } table[] = {
        {WARRIOR, {"You found gauntlets on it!", "You found broadsword on it!"}},
        {WOLF, {}},
    };
    for (const auto& row : table) {
        FightRig rig;
        rig.state.currentRoom = rig.state.locationOf(row.creature);
        rig.plan(50, {{20, NOTHING}});
        rig.kill(row.creature);
        EXPECT_EQ(lootLines(rig.transcript), row.loot) << nounWord(row.creature);
        EXPECT_EQ(rig.state.locationOf(HELMET), LOC_CARRIED_BY_BASE + GOBLIN);
    }
}

}  // namespace
}  // namespace vellumore
