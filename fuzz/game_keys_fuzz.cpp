// The whole game fed an arbitrary stream of keys: no crash, no undefined behaviour, no hang,
// and after every turn a state the game can hold, whose save a load takes again.
#include <cstdint>
#include <cstdlib>

#include "console/console.hpp"
#include "flow/program.hpp"
#include "flow/room_presentation.hpp"
#include "state_check.hpp"
#include "support/fake_host.hpp"
#include "support/memory_save_store.hpp"
#include "world/game_state.hpp"
#include "world/save_record.hpp"

using namespace vellumore;

namespace {

Key keyOf(std::uint8_t byte)
{
    switch (byte) {
        case 0xF0:
            return specialKey(scan::UP);
        case 0xF1:
            return specialKey(scan::DOWN);
        case 0xF2:
            return specialKey(scan::LEFT);
        case 0xF3:
            return specialKey(scan::F1);
        case '\n':
            return "\r";
        default:
            return Key(1, static_cast<char>(byte));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    testing::FakeHost host(1000.25 + (size > 0 ? data[0] * 997.0 : 0));
    for (std::size_t i = 0; i < size; ++i) host.keyAfter(i % 7 == 0 ? 3 : 0, keyOf(data[i]));
    Console console(host);
    testing::MemorySaveStore saves;
    GameState state;
    int turns = 0;
    try {
        for (int game = 0; game < 4; ++game) {
            startNewGame(state, console);
            presentRoom(state, console);
            TurnOutcome outcome = TurnOutcome::END_TURN;
            while (outcome == TurnOutcome::END_TURN) {
                outcome = playTurn(state, console, saves);
                if (outcome != TurnOutcome::PLAYER_DIED) fuzzing::checkState(state);
                if (outcome == TurnOutcome::END_TURN)
                    fuzzing::checkSaveLoads(saveRecordText(state));
                if (++turns > 100000) std::abort();  // each turn reads a line: input must run out
            }
            if (outcome == TurnOutcome::END_PROGRAM) break;
        }
    } catch (const ProgramBreak&) {
        // the keys ran out
    } catch (const FatalError&) {
        // only loading and saving can meet one
    }
    return 0;
}
