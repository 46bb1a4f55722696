// Any bytes as a saved game: what the check lets through loads, plays on and writes back alike.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "console/console.hpp"
#include "flow/program.hpp"
#include "state_check.hpp"
#include "support/fake_host.hpp"
#include "support/memory_save_store.hpp"
#include "world/game_state.hpp"
#include "world/save_file.hpp"
#include "world/save_record.hpp"

using namespace vellumore;

namespace {

constexpr std::string_view TURNS[] = {"i",          "look",        "list",        "use lantern",
                                      "wield axe",  "unwield axe", "wear helmet", "remove helmet",
                                      "kill clerk", "n",           "climb",       "drop knapsack"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Judged as a load judges "game.sav": the size bound, the longest number, the values.
    const auto loaded =
        recordOfSaveText(std::string_view(reinterpret_cast<const char*>(data), size));
    const SaveRecord* record = std::get_if<SaveRecord>(&loaded);
    if (record == nullptr) return 0;

    // Once through the file, the text is the game's own and stays so.
    const std::string text = recordText(*record);
    fuzzing::checkSaveLoads(text);
    const auto reread = recordOfSaveText(text);
    if (recordText(std::get<SaveRecord>(reread)) != text) std::abort();

    testing::FakeHost host;
    for (std::string_view turn : TURNS) host.typeLine(turn);
    Console console(host);
    testing::MemorySaveStore saves;
    GameState state;
    startNewGame(state, console);
    applyRecord(*record, state);
    fuzzing::checkState(state);
    try {
        for (std::size_t turn = 0; turn < std::size(TURNS); ++turn) {
            if (playTurn(state, console, saves) != TurnOutcome::END_TURN) break;
            fuzzing::checkState(state);
            fuzzing::checkSaveLoads(saveRecordText(state));
        }
    } catch (const ProgramBreak&) {
    }
    return 0;
}
