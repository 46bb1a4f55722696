// The course of a fight: refusals, the exchange line by line, the weapon, the fire-ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/combat.hpp"
#include "support/fight_rig.hpp"
#include "support/placement.hpp"
#include "support/unchanged.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::FightRig;
using testing::Lines;
using testing::Placements;

// A creature roll that neither hurts the player nor changes the last hit.
constexpr int NOTHING = testing::IDLE_CREATURE;

// A kill command that must be turned down, with the state it is typed in.
struct RefusalCase {
    const char* name;
    RoomId room;
    // Applied on top of the new game's placements, for rows that need something moved first; an
    // empty list leaves the world as it starts.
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
    // A full copy, taken after the row's setup, so that only changes made by the command itself
    // can show up in the comparison.
    const GameState before = rig.state;
    // A refused kill still uses up the turn.
    EXPECT_EQ(rig.enter(GetParam().line), TurnOutcome::END_TURN);
    // Comparing the whole transcript, the echoed line and one answer, also proves that no exchange
    // was begun.
    EXPECT_EQ(rig.transcript, (Lines{std::string(">") + GetParam().line, GetParam().answer}));
    EXPECT_TRUE(testing::sameGame(before, rig.state));
}

// The rows fix the order of the checks. What is not a creature is refused first, so the dagger in
// Papa's house gets this line and not the sacred one. The sacred room comes next, so the goblin is
// refused there even though he is elsewhere. Only then does it matter whether the creature is
// present.
constexpr const char* CANT_FIGHT = "You can't fight that!";
constexpr const char* SACRED = "You can't fight here. This is a sacred place.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, KillRefusalTest,
    ::testing::Values(
        RefusalCase{"ADirection", START_ROOM, {}, "kill north", CANT_FIGHT},
        RefusalCase{"AnItem", GUEST_ROOM, {}, "kill lantern", CANT_FIGHT},
        RefusalCase{"AnItemInASacredRoom", PAPAS_HOUSE, {{DAGGER, PAPAS_HOUSE}}, "kill dagger",
                    CANT_FIGHT},
        RefusalCase{"ACreaturePresentInTheFirstSacredRoom", STRANGE_NEW_WORLD,
                    {{WOLF, STRANGE_NEW_WORLD}}, "kill wolf", SACRED},
        RefusalCase{"PapaAtHome", PAPAS_HOUSE, {}, "kill papa", SACRED},
        RefusalCase{"ACreatureElsewhereInTheLastSacredRoom", OUTSIDE_GARGAMELS_CASTLE, {},
                    "kill goblin", SACRED},
        RefusalCase{"ACreatureElsewhere", START_ROOM, {}, "kill goblin", "The goblin isn't here."},
        RefusalCase{"ASlainCreature", GOBLIN_BRIDGE, {{GOBLIN, LOC_SLAIN}}, "kill goblin",
                    "The goblin isn't here."},
        RefusalCase{"TheCatCarried", GARGAMELS_CASTLE, {{AZRAEL, LOC_CARRIED}}, "kill azrael",
                    "The azrael isn't here."}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

struct StartCase {
    // Has to be the room where the creature stands in a new game, since the test moves only the
    // player.
    RoomId room;
    NounId creature;
};

TEST(KillTest, AFightStartsWhereverTheCreatureStandsOutsideTheSacredRooms)
{
    for (const StartCase& start :
         {StartCase{GARGAMELS_CASTLE, GARGAMEL}, StartCase{GARGAMELS_CASTLE, AZRAEL},
          StartCase{CASTLE_GATE, TURSK}, StartCase{VILLAGE_SHOP, CLERK}}) {
        // A new rig for each creature, so no slain creature, gain or leftover roll carries over
        // into the next fight.
        FightRig rig;
        rig.state.currentRoom = start.room;
        // Bare-handed, a 20 smashes and massacres for 30 + 40 = 70, which is more than the 50 hit
        // points given here. The fight is over in one exchange.
        rig.plan(50, {{20, NOTHING}});
        rig.kill(start.creature);
        // front() on an empty vector is undefined, so the test has to stop here if nothing was
        // printed.
        ASSERT_FALSE(rig.transcript.empty());
        EXPECT_EQ(rig.transcript.front(),
                  "You are fighting the " + std::string(nounWord(start.creature)) + ".");
        EXPECT_EQ(rig.state.locationOf(start.creature), LOC_SLAIN);
    }
}

class FightTest : public ::testing::Test {
protected:
    // The goblin stands on this bridge in a new game, so the player only has to be put beside him.
    FightTest() { rig.state.currentRoom = GOBLIN_BRIDGE; }
    FightRig rig;
};

TEST_F(FightTest, TheWorkedExchangeLineByLineWithItsPauses)
{
    // The 12 takes 15 of the 90, which gives the 75 shown below. The 20 then takes 70 and leaves
    // 5, and the 25 finishes him. The later pairs are needed because kill() returns only when the
    // fight is decided.
    rig.plan(90, {{12, 3}, {20, NOTHING}, {25, NOTHING}});
    EXPECT_EQ(rig.kill(GOBLIN), TurnOutcome::END_TURN);
    // Guards the slice on the next line, which would otherwise run past the end of a short
    // transcript.
    ASSERT_GE(rig.transcript.size(), 16u);
    const Lines firstExchange(rig.transcript.begin(), rig.transcript.begin() + 16);
    // clang-format off
    EXPECT_EQ(firstExchange, (Lines{"You are fighting the goblin.", ">",
                                    "You are wielding nothing!", ">",
                                    "You hit goblin very hard.", "(pause 1)", ">",
                                    "The monster goblin is attacking.", "(pause 1)", ">",
                                    "It missed you.", ">", "(pause 1)",
                                    "Your HP: 192 ", "Their HP: 75 ", ">"}));
    // clang-format on
}

// The creature's hit points are 50 plus their draw, and the draw for the player's first roll
// follows on the same clock reading. The two results are therefore tied together, and each row
// names a pair that one tick can give: 0 with 0 makes 50 and a miss, 149 with 34 makes 199 and a
// block.
TEST_F(FightTest, TheHitPointsAndTheFirstRollShareOneTick)
{
    const struct {
        int hitPointRoll, firstRoll;
        const char* attack;
        const char* theirs;
    } table[] = {
        {0, 0, "You missed.", "Their HP: 50 "},
        {149, 34, "Your attack was blocked by goblin.", "Their HP: 199 "},
    };
    for (const auto& row : table) {
        // The fixture's own rig would keep the first row's fight, so each row gets a new one.
        FightRig fresh;
        fresh.state.currentRoom = GOBLIN_BRIDGE;
        // Nothing planned: both draws read the clock, which stands still between them.
        fresh.host.setNow(testing::tickForFirstRolls(row.hitPointRoll, row.firstRoll) + 0.5);
        fresh.kill(GOBLIN);
        ASSERT_GE(fresh.transcript.size(), 5u);
        // Index 4 is the first line of the attack, after the fighting line, the wielding line and
        // their two separators.
        EXPECT_EQ(fresh.transcript[4], row.attack);
        EXPECT_EQ(testing::lineStarting(fresh.transcript, "Their HP:"), row.theirs);
    }
}

TEST_F(FightTest, TheHighestWieldedItemIsTheCombatWeapon)
{
    // Two items are wielded at once, and the recorded weapon is set to the wrong one. The fight
    // must choose anew from what is wielded and overwrite the record.
    rig.state.setLocation(DAGGER, LOC_WIELDED);
    rig.state.setLocation(SLAYER, LOC_WIELDED);
    rig.state.combatWeapon = DAGGER;
    // With SLAYER a 17 takes 30 + 15 = 45 and leaves 5 of 50, so a second exchange is needed to
    // end the fight.
    rig.plan(50, {{17, NOTHING}, {20, NOTHING}});
    rig.kill(GOBLIN);
    ASSERT_GE(rig.transcript.size(), 5u);
    EXPECT_EQ(rig.transcript[2], "You are wielding the slayer.");
    EXPECT_EQ(rig.transcript[4], "Your SLAYER vibrates!");
    EXPECT_EQ(rig.state.combatWeapon, SLAYER);
}

// Starting a fight with nothing wielded has to clear the recorded weapon; otherwise the bonus of
// the old one could still be applied.
TEST_F(FightTest, BareHandsAreRecordedAsNoWeapon)
{
    rig.state.combatWeapon = SLAYER;  // from an earlier fight
    rig.plan(50, {{20, NOTHING}});
    rig.kill(GOBLIN);
    EXPECT_EQ(rig.state.combatWeapon, NO_WEAPON);
}

TEST(FireBallTest, TheSpellbookInHandBurnsTheCreatureAfterItsAnnouncement)
{
    const struct {
        const char* name;
        Location spellbook;
        bool burns;
    } table[] = {
        {"carried", LOC_CARRIED, true},
        {"in the knapsack", LOC_IN_KNAPSACK, false},
        {"lying elsewhere", TREETOP_HUT, false},
    };
    for (const auto& row : table) {
        FightRig rig;
        rig.state.currentRoom = GOBLIN_BRIDGE;
        // The knapsack is carried in each row, so the second row has the spellbook on the player
        // but not in hand, which is not enough.
        rig.state.setLocation(KNAPSACK, LOC_CARRIED);
        rig.state.setLocation(SPELLBOOK, row.spellbook);
        // The burning row ends in its first exchange and needs one pair. Without the spell the 32
        // is merely blocked, and three rolls of 20 at 70 each are needed to wear down 199: 129,
        // 59, dead.
        if (row.burns)
            rig.plan(199, {{32, 22}});
        else
            rig.plan(199, {{32, 22}, {20, NOTHING}, {20, NOTHING}, {20, NOTHING}});
        rig.kill(GOBLIN);
        ASSERT_GE(rig.transcript.size(), 14u);
        // Skips the four opening lines and takes the ten that cover the player's attack and the
        // creature's turn.
        const Lines spell(rig.transcript.begin() + 4, rig.transcript.begin() + 14);
        // The spell is cast in the creature's turn, after its announcement and before its blow.
        // The blow still lands although the monster is already burnt. In the other rows the same
        // 22 costs 40, hence 192 - 40 = 152.
        EXPECT_EQ(spell, (row.burns ? Lines{"Your attack was blocked by goblin.", "(pause 1)", ">",
                                            "The monster goblin is attacking.", "(pause 1)", ">",
                                            "You cast FIRE-BALL...",
                                            ">>>>>>>>>>>>>>>>>>>> F I R E - B A L L ! ! !",
                                            "The monster is burnt to a crisp!",
                                            "It massacred you into small fragments."}
                                    : Lines{"Your attack was blocked by goblin.", "(pause 1)", ">",
                                            "The monster goblin is attacking.", "(pause 1)", ">",
                                            "It massacred you into small fragments.", ">",
                                            "(pause 1)", "Your HP: 152 "}))
            << "the spellbook " << row.name;
    }
}

}  // namespace
}  // namespace vellumore
