// Every band of the player's and the creature's attack, read off the lines of one exchange.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/combat.hpp"
#include "console/console.hpp"
#include "support/fight_rig.hpp"
#include "world/room_ids.hpp"

namespace vellumore {
namespace {

using testing::FightRig;
using testing::Lines;
using testing::lineStarting;

// The heaviest row of the player's table, SLAYER on a 20, takes 120 and leaves 79 of these 199.
// The goblin therefore outlives the first exchange in each row, its "Their HP:" line gets printed,
// and the planned second exchange is reached.
constexpr int FULL_GOBLIN = 199;
// The creature's roll for a turn that must not disturb the result: it costs the player no hit
// points and leaves the last hit as it was.
constexpr int NOTHING = testing::IDLE_CREATURE;
constexpr int FIRE_BALL = 32;  // with the spellbook carried: ends the fight in its exchange

// The lines from the one after `after` up to the first that starts with `until`.
Lines between(const Lines& lines, std::string_view after, std::string_view until)
{
    // `after` has to equal a whole line, while `until` need only begin one. If `after` is missing
    // the result is empty; if `until` is missing the result runs to the last line.
    auto from = std::find(lines.begin(), lines.end(), after);
    if (from != lines.end()) ++from;
    const auto to = std::find_if(from, lines.end(),
                                 [&](const std::string& line) { return line.starts_with(until); });
    return Lines(from, to);
}

// The player's attack: after the fighting line, the wielding line and their separators, up
// to the pause before the creature's turn.
Lines playerLines(const Lines& transcript)
{
    // The four skipped lines are "You are fighting the goblin.", ">", the wielding line and ">".
    constexpr long HEAD = 4;
    // A shorter transcript would put begin() + HEAD past the end, so it yields no lines and the
    // comparison in the test fails cleanly.
    if (transcript.size() < HEAD) return {};
    const auto to = std::find_if(transcript.begin() + HEAD, transcript.end(),
                                 [](const auto& line) { return line.starts_with("(pause"); });
    return Lines(transcript.begin() + HEAD, to);
}

// The goblin at full strength on his bridge; the spellbook in hand ends the fight in the
// second exchange, whatever the first did.
class ExchangeTest : public ::testing::Test {
protected:
    ExchangeTest()
    {
        rig.state.currentRoom = GOBLIN_BRIDGE;
        rig.state.setLocation(SPELLBOOK, LOC_CARRIED);
    }
    void wield(NounId weapon)
    {
        // NO_WEAPON stands for bare hands and is no item to place, so nothing is wielded then.
        if (weapon != NO_WEAPON) rig.state.setLocation(weapon, LOC_WIELDED);
    }
    FightRig rig;
};

// One first roll with one weapon, and what it must print and cost the goblin.
struct PlayerBandCase {
    NounId weapon;
    int roll;
    Lines attack;
    // The sum over all bands the roll falls in, bonuses included. A bonus weapon adds 10 to a very
    // hard hit and 15 to a smash, so BROADSWORD on 15 takes (15 + 10) + (30 + 15) = 70 where AXE
    // takes 45. A massacre gains more, by an amount that differs per weapon: 31 for BROADSWORD, 33
    // for GLOWBALL, 34 for SCEPTER, 35 for SLAYER. A plain hit gains nothing.
    int damage;
};

std::string caseName(const ::testing::TestParamInfo<PlayerBandCase>& test)
{
    // GoogleTest wants names unique within an instantiation and made of letters and digits, so the
    // weapon goes in by its noun number. The roll alone would not do: BROADSWORD and GLOWBALL both
    // have a row for 25.
    const NounId weapon = test.param.weapon;
    return "Roll" + std::to_string(test.param.roll) +
           (weapon == NO_WEAPON ? std::string("BareHands") : "With" + std::to_string(weapon));
}

class PlayerBandTest : public ExchangeTest, public ::testing::WithParamInterface<PlayerBandCase> {};

TEST_P(PlayerBandTest, PrintsEveryBandItFallsInAndTakesTheirDamage)
{
    const PlayerBandCase& band = GetParam();
    wield(band.weapon);
    // The first pair carries the roll under test. The second is there only to finish the fight,
    // because kill() plays it through to its end.
    rig.plan(FULL_GOBLIN, {{band.roll, NOTHING}, {FIRE_BALL, NOTHING}});
    rig.kill(GOBLIN);
    EXPECT_EQ(playerLines(rig.transcript), band.attack);
    // formatNumber supplies the spaces around the number, so the label is joined on without one.
    // For SCEPTER on 22 the goblin is left with 199 - 74, giving "Their HP: 125 ".
    EXPECT_EQ(lineStarting(rig.transcript, "Their HP:"),
              "Their HP:" + formatNumber(static_cast<float>(FULL_GOBLIN - band.damage)));
}

// Neighbouring bands share their boundary roll, and both then print and count: 5 misses and hits,
// 10 hits and hits very hard, 15 adds the smash to the very hard hit, 20 the massacre to the
// smash. Bare-handed damage is 10, 15, 30 and 40 in rising order, so a 20 takes 30 + 40 = 70.
const char* const MISSED = "You missed.";
const char* const HIT = "You hit goblin.";
const char* const VERY_HARD = "You hit goblin very hard.";
const char* const SMASHED = "You smashed goblin with a bone-crushing sound.";
const char* const MASSACRED = "You massacred goblin into small fragments.";
// Blocking starts at 30. The rolls from 26 to 29 lie between the massacre and the block and print
// nothing, except where a weapon has a special strike of its own on that number.
const char* const BLOCKED = "Your attack was blocked by goblin.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BareHands, PlayerBandTest,
    ::testing::Values(PlayerBandCase{NO_WEAPON, 1, {MISSED}, 0},
                      PlayerBandCase{NO_WEAPON, 4, {MISSED}, 0},
                      PlayerBandCase{NO_WEAPON, 5, {MISSED, HIT}, 10},
                      PlayerBandCase{NO_WEAPON, 7, {HIT}, 10},
                      PlayerBandCase{NO_WEAPON, 10, {HIT, VERY_HARD}, 25},
                      PlayerBandCase{NO_WEAPON, 12, {VERY_HARD}, 15},
                      PlayerBandCase{NO_WEAPON, 15, {VERY_HARD, SMASHED}, 45},
                      PlayerBandCase{NO_WEAPON, 18, {SMASHED}, 30},
                      PlayerBandCase{NO_WEAPON, 20, {SMASHED, MASSACRED}, 70},
                      PlayerBandCase{NO_WEAPON, 25, {MASSACRED}, 40},
                      PlayerBandCase{NO_WEAPON, 26, {}, 0}, PlayerBandCase{NO_WEAPON, 29, {}, 0},
                      PlayerBandCase{NO_WEAPON, 30, {BLOCKED}, 0},
                      PlayerBandCase{NO_WEAPON, 35, {BLOCKED}, 0}),
    caseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PlainWeapons, PlayerBandTest,
    ::testing::Values(PlayerBandCase{AXE, 15, {VERY_HARD, SMASHED}, 45},
                      PlayerBandCase{DAGGER, 22, {MASSACRED}, 40},
                      PlayerBandCase{SWORD, 26, {}, 0}),
    caseName);
// clang-format on

INSTANTIATE_TEST_SUITE_P(
    BonusWeapons, PlayerBandTest,
    ::testing::Values(
        PlayerBandCase{SLAYER, 3, {MISSED}, 0}, PlayerBandCase{SLAYER, 7, {HIT}, 10},
        PlayerBandCase{BROADSWORD, 10, {HIT, VERY_HARD}, 35},
        PlayerBandCase{SCEPTER, 12, {VERY_HARD}, 25},
        PlayerBandCase{BROADSWORD, 15, {"Your BROADSWORD glows!", VERY_HARD, SMASHED}, 70},
        PlayerBandCase{GLOWBALL, 17, {"Your GLOWBALL splits into eight pieces!", SMASHED}, 45},
        PlayerBandCase{SLAYER, 20, {"Your SLAYER vibrates!", SMASHED, MASSACRED}, 120},
        PlayerBandCase{SCEPTER, 22, {"Your SCEPTER shoots lightning at goblin!", MASSACRED}, 74},
        PlayerBandCase{BROADSWORD, 25, {"Your BROADSWORD glows!", MASSACRED}, 71},
        PlayerBandCase{GLOWBALL, 25, {"Your GLOWBALL splits into eight pieces!", MASSACRED}, 73},
        PlayerBandCase{GLOWBALL, 27, {"Your GLOWBALL strikes goblin very hard!"}, 55},
        PlayerBandCase{SCEPTER, 28, {"Your SCEPTER shoots flame at goblin!"}, 65},
        PlayerBandCase{SLAYER, 29, {"Your SLAYER leaps from your hands! It impales goblin!"}, 75},
        PlayerBandCase{SCEPTER, 27, {}, 0}, PlayerBandCase{SLAYER, 26, {}, 0},
        PlayerBandCase{GLOWBALL, 30, {BLOCKED}, 0}),
    caseName);

// This roll has no damage figure to put in the table: the strike kills outright, whatever the
// goblin has left. One planned pair is therefore enough, and the spellbook plays no part.
TEST_F(ExchangeTest, TheBroadswordAtTwentySixStrikesTheCreatureDown)
{
    wield(BROADSWORD);
    rig.plan(FULL_GOBLIN, {{26, NOTHING}});
    EXPECT_EQ(rig.kill(GOBLIN), TurnOutcome::END_TURN);
    EXPECT_EQ(playerLines(rig.transcript), (Lines{"A bolt of lightning streaks down from above!",
                                                  "Your BROADSWORD strikes goblin down!"}));
    // A creature that falls gets no totals line, and lineStarting answers a missing line with an
    // empty string.
    EXPECT_EQ(lineStarting(rig.transcript, "Their HP:"), "");
    EXPECT_EQ(rig.state.locationOf(GOBLIN), LOC_SLAIN);
}

// One roll of the creature against one armour value, with the player's net loss kept apart from
// the strength of the blow.
struct CreatureBandCase {
    int roll;
    // Armour helps only when it is strictly greater than a band's damage, and each band is
    // compared on its own. A hit of 7 costs 7 against armour 7 but 5 against armour 8.
    float armour;
    Lines attack;
    // What is left after the armour has given back its share. On a 10 against armour 13 the two
    // bands of 7 and 12 give back 2 and 4, so the loss is 5 + 8 = 13 instead of 19.
    int loss;
    // This is the damage of the last band printed, before armour gives anything back: 12 for a
    // roll of 10, even where the armour cut that blow to 8.
    int lastHit;  // the gold the win pays
};

class CreatureBandTest : public ExchangeTest,
                         public ::testing::WithParamInterface<CreatureBandCase> {};

TEST_P(CreatureBandTest, PrintsEveryBandItFallsInAndGivesBackWhereTheArmourIsStronger)
{
    const CreatureBandCase& band = GetParam();
    rig.state.armourValue = band.armour;
    // The player's 1 misses, so the goblin certainly gets his turn. In the second exchange the
    // fire-ball wins while the creature stays idle; a hit there would replace the last hit that
    // the gold is read from.
    rig.plan(FULL_GOBLIN, {{1, band.roll}, {FIRE_BALL, NOTHING}});
    rig.kill(GOBLIN);
    // Cutting at the first "Your HP:" keeps the second exchange out of the comparison.
    const Lines exchange = between(rig.transcript, "The monster goblin is attacking.", "Your HP:");
    // The attack lines stand between two separator lines. On a roll of 26 or more the separators
    // follow each other directly and the result is empty.
    EXPECT_EQ(between(exchange, ">", ">"), band.attack);
    // The player starts with 192 hit points, so a loss of 13 must show as "Your HP: 179 ".
    EXPECT_EQ(lineStarting(rig.transcript, "Your HP:"),
              "Your HP:" + formatNumber(static_cast<float>(192 - band.loss)));
    // The 38 hit points are the goblin's fixed gain and do not depend on the roll; only the gold
    // varies from row to row.
    EXPECT_EQ(lineStarting(rig.transcript, "You gained"),
              "You gained" + formatNumber(static_cast<float>(band.lastHit)) +
                  "gold pieces and 38 hit points.");
}

// The creature's bands overlap at 5, 10, 15 and 20 as the player's do, but with damage of 7, 12,
// 20 and 40. There is no line for a block: 26 and 35 print nothing at all.
const char* const MISSED_YOU = "It missed you.";
const char* const HIT_YOU = "It hit you.";
const char* const HIT_YOU_HARD = "It hit you very hard.";
const char* const SMASHED_YOU = "It smashed you with a bone-crushing sound.";
const char* const MASSACRED_YOU = "It massacred you into small fragments.";

INSTANTIATE_TEST_SUITE_P(
    Table, CreatureBandTest,
    ::testing::Values(CreatureBandCase{1, 0, {MISSED_YOU}, 0, 0},
                      CreatureBandCase{5, 0, {MISSED_YOU, HIT_YOU}, 7, 7},
                      CreatureBandCase{8, 0, {HIT_YOU}, 7, 7},
                      CreatureBandCase{8, 7, {HIT_YOU}, 7, 7},
                      CreatureBandCase{8, 8, {HIT_YOU}, 5, 7},
                      CreatureBandCase{8, -1, {HIT_YOU}, 7, 7},
                      CreatureBandCase{10, 0, {HIT_YOU, HIT_YOU_HARD}, 19, 12},
                      CreatureBandCase{10, 13, {HIT_YOU, HIT_YOU_HARD}, 13, 12},
                      CreatureBandCase{12, 12, {HIT_YOU_HARD}, 12, 12},
                      CreatureBandCase{12, 13, {HIT_YOU_HARD}, 8, 12},
                      CreatureBandCase{15, 0, {HIT_YOU_HARD, SMASHED_YOU}, 32, 20},
                      CreatureBandCase{17, 20, {SMASHED_YOU}, 20, 20},
                      CreatureBandCase{17, 21, {SMASHED_YOU}, 12, 20},
                      CreatureBandCase{20, 0, {SMASHED_YOU, MASSACRED_YOU}, 60, 40},
                      CreatureBandCase{20, 50, {SMASHED_YOU, MASSACRED_YOU}, 37, 40},
                      CreatureBandCase{25, 40, {MASSACRED_YOU}, 40, 40},
                      CreatureBandCase{25, 41, {MASSACRED_YOU}, 25, 40},
                      CreatureBandCase{26, 99, {}, 0, 0}, CreatureBandCase{35, 0, {}, 0, 0}),
    [](const auto& test) {
        // A minus sign is not allowed in a test name, so armour -1 on a roll of 8 becomes
        // "Roll8ArmourMinus1". The cast drops fractions, so two rows that differ only behind the
        // decimal point would clash.
        return "Roll" + std::to_string(test.param.roll) + "Armour" +
               (test.param.armour < 0 ? "Minus" : "") +
               std::to_string(static_cast<int>(std::abs(test.param.armour)));
    });

}  // namespace
}  // namespace vellumore
