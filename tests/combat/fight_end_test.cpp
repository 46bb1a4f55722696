// How a fight ends: loot and gains, the player's death, Mordimar's lightning and the ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/combat.hpp"
#include "support/fight_rig.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::FightRig;
using testing::lastLines;
using testing::Lines;

// Plays scripted fights to their end and checks what is printed and what stays in the game state.
// Each plan gives the creature's hit points and a list of exchanges, the player's roll first and
// the creature's second. A creature still strikes in the exchange in which it falls, so fights
// meant to end without a parting blow give it NOTHING there. Most tests run the fight alone and
// look at its outcome; the last types the line and plays a whole turn, because the ending follows
// the fight within the turn.
constexpr int NOTHING = testing::IDLE_CREATURE;

bool holds(const Lines& lines, std::string_view start)
{
    return !testing::lineStarting(lines, start).empty();
}

class FightEndTest : public ::testing::Test {
protected:
    // The goblin starts in this room, and these tests fight it where it stands.
    FightEndTest() { rig.state.currentRoom = GOBLIN_BRIDGE; }
    FightRig rig;
};

TEST_F(FightEndTest, TheCreaturesDeathDropsItsLootInNounOrderAndPaysTheLastHit)
{
    // Only the first exchange costs the player anything, 12 points; the 3 is a miss. A miss does
    // not reset the last hit, so the gold gained is still 12.
    rig.plan(199, {{20, 12}, {20, 3}, {20, NOTHING}});
    EXPECT_EQ(rig.kill(GOBLIN), TurnOutcome::END_TURN);
    EXPECT_EQ(lastLines(rig.transcript, 11),
              (Lines{"(pause 1)", "The monster died.", "You killed goblin.", "(pause 1)", ">",
                     "You found helmet on it!", "You found chainmail on it!",
                     "You found boots on it!", "You found cloak on it!", "You found axe on it!",
                     "You gained 12 gold pieces and 38 hit points."}));
    for (NounId loot : {HELMET, CHAINMAIL, BOOTS, CLOAK, AXE})
        EXPECT_EQ(rig.state.locationOf(loot), GOBLIN_BRIDGE) << nounWord(loot);
    EXPECT_EQ(rig.state.locationOf(GOBLIN), LOC_SLAIN);
    EXPECT_EQ(rig.state.gold, 1000 + 12);
    // The hit points gained are the creature's noun number, 38 for the goblin, which makes 218
    // here.
    EXPECT_EQ(rig.state.hitPoints, 192 - 12 + 38);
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
        // The prompt heads the expected lines so that the wolf's empty loot is checked too: the
        // gains must follow the prompt directly.
        Lines expected{">"};
        expected.insert(expected.end(), row.loot.begin(), row.loot.end());
        expected.push_back("You gained 0 gold pieces and " + std::to_string(row.creature) +
                           " hit points.");
        EXPECT_EQ(lastLines(rig.transcript, expected.size()), expected) << nounWord(row.creature);
        EXPECT_EQ(rig.state.locationOf(HELMET), carriedBy(GOBLIN));
    }
}

TEST(GainsTest, TheGoldIsTheLastHitTakenInThisGameAndNothingBeforeTheFirst)
{
    const struct {
        float lastHitBefore;
        float gold;
    } table[] = {{0, 1000}, {20, 1020}};
    for (const auto& row : table) {
        FightRig rig;
        rig.state.currentRoom = GOBLIN_BRIDGE;
        // The goblin does not strike in this fight, so the gold comes from the remembered hit: 20
        // makes 1020, and 0 leaves 1000.
        rig.state.lastHitDamage = row.lastHitBefore;
        rig.plan(50, {{20, NOTHING}});
        rig.kill(GOBLIN);
        EXPECT_EQ(rig.state.gold, row.gold);
        EXPECT_EQ(rig.state.hitPoints, 192 + GOBLIN);
    }
}

TEST_F(FightEndTest, BothFallingInOneExchangeIsAWin)
{
    rig.state.hitPoints = 10;
    // The 20 fells a goblin of 50 points while its 22 takes 40 from the player. That leaves -30,
    // but the win counts and the goblin's 38 brings the player to 8.
    rig.plan(50, {{20, 22}});
    EXPECT_EQ(rig.kill(GOBLIN), TurnOutcome::END_TURN);
    EXPECT_FALSE(holds(rig.transcript, "Their HP:"));
    EXPECT_FALSE(holds(rig.transcript, "You died."));
    EXPECT_EQ(rig.state.locationOf(GOBLIN), LOC_SLAIN);
    EXPECT_EQ(rig.state.hitPoints, 10 - 40 + GOBLIN);
}

TEST_F(FightEndTest, ThePlayersDeathShowsBothTotalsFirst)
{
    rig.state.hitPoints = 10;
    // The 1 is a miss, so the goblin keeps its 199, while 10 less 40 leaves the player at -30. In
    // these totals a positive number has a space where the minus would stand.
    rig.plan(199, {{1, 22}});
    EXPECT_EQ(rig.kill(GOBLIN), TurnOutcome::PLAYER_DIED);
    EXPECT_EQ(lastLines(rig.transcript, 9),
              (Lines{"It massacred you into small fragments.", ">", "(pause 1)", "Your HP:-30 ",
                     "Their HP: 199 ", ">", "You died.", "", "(pause 1)"}));
    EXPECT_EQ(rig.state.locationOf(GOBLIN), GOBLIN_BRIDGE);
}

TEST(MordimarTest, FightsWithEightHundredTwentyAfterADiscardedDraw)
{
    FightRig rig;
    rig.state.currentRoom = MORDIMARS_HALL;
    rig.state.hitPoints = 10;
    // The discarded draw's tick would give the first roll 35 (blocked), were it used for it.
    rig.plan(199, {{1, 22}});
    rig.kill(MORDIMAR);
    ASSERT_GE(rig.transcript.size(), 5u);
    EXPECT_EQ(rig.transcript[4], "You missed.");
    // The player missed, so the total shows what Mordimar started with: 820, not the planned 199.
    EXPECT_TRUE(holds(rig.transcript, "Their HP: 820 "));
}

TEST(MordimarTest, TheLightningAtTwentySixKillsThePlayerEvenAfterTheStrikeDown)
{
    for (const NounId weapon : {BROADSWORD, NO_WEAPON}) {
        FightRig rig;
        rig.state.currentRoom = MORDIMARS_HALL;
        if (weapon != NO_WEAPON) rig.state.setLocation(weapon, LOC_WIELDED);
        // The 3 is a miss, so it is the lightning alone that kills the player.
        rig.plan(50, {{26, 3}});
        EXPECT_EQ(rig.kill(MORDIMAR), TurnOutcome::PLAYER_DIED);
        EXPECT_EQ(lastLines(rig.transcript, 7),
                  (Lines{"It missed you.", "A bolt of lightning streaks down from the heavens!",
                         "You are fried to death!", "(pause 1)", "You died.", "", "(pause 1)"}));
        EXPECT_EQ(holds(rig.transcript, "Your BROADSWORD strikes mordimar down!"),
                  weapon == BROADSWORD);
        // The strike-down line is not a slaying: Mordimar stays in his hall.
        EXPECT_EQ(rig.state.locationOf(MORDIMAR), MORDIMARS_HALL);
    }
}

TEST(VictoryTest, OnlySlayingMordimarWinsTheGame)
{
    for (NounId creature = 1; creature <= NOUN_COUNT; ++creature) {
        if (!isCreature(creature)) continue;
        FightRig rig;
        rig.state.currentRoom = GOBLIN_BRIDGE;
        // Bringing the creature to the player lets one room serve for all. Mordimar, slain away
        // from his hall, still gives the victory, so the creature decides and not the place.
        rig.state.setLocation(creature, GOBLIN_BRIDGE);
        rig.state.setLocation(SPELLBOOK, LOC_CARRIED);
        rig.plan(50, {{32, NOTHING}});  // the fire-ball fells anyone, Mordimar too
        const TurnOutcome won = creature == MORDIMAR ? TurnOutcome::VICTORY : TurnOutcome::END_TURN;
        EXPECT_EQ(rig.kill(creature), won) << nounWord(creature);
        EXPECT_EQ(rig.state.locationOf(creature), LOC_SLAIN) << nounWord(creature);
    }
}

TEST(MordimarTest, SlayingHimPlaysTheEndingAndEndsTheProgram)
{
    FightRig rig;
    rig.state.currentRoom = MORDIMARS_HALL;
    rig.state.setLocation(SPELLBOOK, LOC_CARRIED);
    rig.plan(50, {{32, NOTHING}});
    rig.host.typeLine("kill mordimar");
    rig.host.key("x");  // for the last key wait of the ending
    EXPECT_EQ(rig.playTurn(), TurnOutcome::END_PROGRAM);
    // The gains line marks where the ending begins; its 50 is Mordimar's noun number.
    const auto gains = std::find(rig.transcript.begin(), rig.transcript.end(),
                                 "You gained 0 gold pieces and 50 hit points.");
    ASSERT_NE(gains, rig.transcript.end());
    EXPECT_EQ(Lines(gains + 1, gains + 4),
              (Lines{"", "@@@ You have defeated Mordimar!!! @@@", "(pause 2)"}));
    EXPECT_EQ(lastLines(rig.transcript, 4),
              (Lines{"@@@ The End @@@", "(pause 30)", "", "@@@ Press any key @@@"}));
    EXPECT_EQ(rig.state.locationOf(MORDIMAR), LOC_SLAIN);
}

}  // namespace
}  // namespace vellumore
