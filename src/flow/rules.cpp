// Thirst, the cat's delivery to Handy, the quit question and the victory ending.
#include "flow/rules.hpp"

#include "console/console.hpp"
#include "flow/story.hpp"
#include "world/game_state.hpp"
#include "world/room_ids.hpp"

namespace vellumore {

namespace {

// Rules that read or change the game state, talk to the player through the console and report back
// by return value. Quitting and victory answer with a TurnOutcome, where END_PROGRAM comes after
// the last text and pause; death by thirst is a plain true, which the caller has to act on.
// Delivery alone changes the state here, moving the cat and these tools.
constexpr NounId DELIVERY_TOOLS[] = {ROPE, CHAINMAIL, BROADSWORD, AXE};

}  // namespace

bool askYesNo(Console& console)
{
    for (;;) {
        const Key key = console.waitKey();
        if (key == "y" || key == "n") {
            console.printText(key);
            console.endLine();
            console.endLine();
            return key == "y";
        }
    }
}

void deliverAzrael(GameState& state, Console& console)
{
    // Once the cat is marked delivered this test fails, so later calls neither repeat the speech
    // nor move the tools back.
    if (state.locationOf(AZRAEL) != LOC_CARRIED || state.currentRoom != HANDYS_HOUSE) return;
    state.setLocation(AZRAEL, LOC_DELIVERED);
    console.printLine("You bring Azrael to Handy.");
    console.printLine(
        "Handy says,'Thank you for bringing Azrael to me! Here are several tools for you. I'll "
        "leave "
        "them here.'");
    console.printLine("Handy places some tools on the floor.");
    // The test above makes the current room Handy's house. Each tool goes there wherever it was
    // before.
    for (NounId tool : DELIVERY_TOOLS) state.setLocation(tool, state.currentRoom);
}

bool checkThirst(GameState& state, Console& console)
{
    // Cases match exact values, so a warning appears at 50 but not at 51. The counter must rise
    // one at a time between calls: a step from 149 to 151 would pass over death.
    switch (state.thirst) {
        case THIRSTY_AT:
            console.printLine("You are thirsty.");
            return false;
        case VERY_THIRSTY_AT:
            console.printLine("You are very thirsty.");
            return false;
        case THIRST_DEATH_AT:
            console.printLine("You have died of thirst.");
            console.pauseSeconds(1);
            console.printLine("You died.");
            console.pauseSeconds(2);
            return true;
        default:
            return false;
    }
}

TurnOutcome confirmQuit(Console& console)
{
    console.endLine();
    console.printLine("Quit Game");
    console.endLine();
    console.printText("Are you sure (y/n)? ");
    const bool quit = askYesNo(console);
    if (!quit) return TurnOutcome::END_TURN;
    console.printLine("Ok...thanks for playing!");
    console.pauseSeconds(2);
    return TurnOutcome::END_PROGRAM;
}

TurnOutcome checkVictory(Console& console, NounId slain)
{
    // Any other victim leaves the game running.
    if (slain != MORDIMAR) return TurnOutcome::END_TURN;
    playEnding(console);
    return TurnOutcome::END_PROGRAM;
}

void playEnding(Console& console)
{
    console.endLine();
    console.printLine("@@@ You have defeated Mordimar!!! @@@");
    console.pauseSeconds(2);
    for (const auto& paragraph : story::ENDING) {
        console.endLine();
        for (std::string_view line : paragraph) console.printLine(line);
    }
    console.endLine();
    console.printLine("@@@ The End @@@");
    console.pauseSeconds(30);
    console.endLine();
    console.printLine("@@@ Press any key @@@");
    // Which key it was does not matter; the wait keeps the ending on screen before the caller gets
    // END_PROGRAM.
    console.waitKey();
}

}  // namespace vellumore
