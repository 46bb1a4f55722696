// Help, look, save and quit.
#include "command/game_commands.hpp"

#include "console/console.hpp"

namespace vellumore {

// Of these handlers only help prints, and none touches the game state. Each answers through the
// TurnOutcome it returns, which the caller acts on.
TurnOutcome doHelp(GameState&, Console& console)
{
    console.printLine("This is a text adventure. You play by entering in one or two");
    console.printLine("word commands (e.g. go north, get food, etc.). Valid commands");
    console.printLine("include:");
    console.endLine();
    // Fixed text, not built from the verb table: a verb added there shows up here only when these
    // lines change too.
    console.printLine("1. go 2. get 3. drop 4. inventory 5. look 6. wield 7. unwield");
    console.printLine("8. wear 9. remove 10. examine 11. use 12. climb 13. read");
    console.printLine("14. buy 15. sell 16. kill 17. put 18. eat 19. drink");
    console.printLine("20. inventory 21. save game (or just 'save') 22. look");
    console.printLine("23. quit 24. help");
    console.endLine();
    return TurnOutcome::END_TURN;
}

// The noun goes unread; the parameter is there to fit withNoun.
TurnOutcome doLook(GameState&, Console&, NounId) { return TurnOutcome::PRESENT_ROOM; }

TurnOutcome doSave(GameState&, Console&) { return TurnOutcome::SAVE_GAME; }

TurnOutcome doQuit(GameState&, Console&) { return TurnOutcome::CONFIRM_QUIT; }

}  // namespace vellumore
