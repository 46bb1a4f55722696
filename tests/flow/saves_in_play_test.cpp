// Every save the game writes in play loads again and gives back the same game: after each
// turn of the transcripts' walks and of long random walks through the world.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "command/verbs.hpp"
#include "flow/program.hpp"
#include "flow/room_presentation.hpp"
#include "flow/save_screens.hpp"
#include "support/fake_host.hpp"
#include "support/game_harness.hpp"
#include "support/scratch_directory.hpp"
#include "support/transcript.hpp"
#include "world/room_ids.hpp"
#include "world/save_file.hpp"
#include "world/save_record.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

namespace fs = std::filesystem;

// The save of this state is taken by a load, and what the load takes is the same save again.
void expectSaveLoads(const GameState& state, const std::string& where)
{
    const std::string text = saveRecordText(state);
    const std::variant<SaveRecord, FileError> loaded = recordOfSaveText(text);
    const SaveRecord* record = std::get_if<SaveRecord>(&loaded);
    ASSERT_NE(record, nullptr) << where << ": a save of the game's own is refused with error "
                               << std::get<FileError>(loaded).errorNumber << ":\n"
                               << text;
    EXPECT_EQ(recordText(*record), text) << where;
}

// The program's course as runProgram takes it, with the game kept after every turn. Each
// script saves and loads in a store of its own.
void playScript(const std::string& script, const std::string& name, std::vector<GameState>& states)
{
    testing::MemorySaveStore saves;
    testing::FakeHost host;
    const std::string problem = testing::scriptKeys(script, host);
    EXPECT_EQ(problem, "") << name;
    Console console(host);
    GameState state;
    try {
        for (TurnOutcome outcome = TurnOutcome::PLAYER_DIED; outcome == TurnOutcome::PLAYER_DIED;) {
            startNewGame(state, console);
            showTitleScreen(console);
            if (askForSavedGame(console)) loadGame(state, console, saves);
            presentRoom(state, console);
            states.push_back(state);
            for (outcome = TurnOutcome::END_TURN; outcome == TurnOutcome::END_TURN;) {
                outcome = playTurn(state, console, saves);
                if (outcome == TurnOutcome::END_TURN) states.push_back(state);
            }
            if (outcome == TurnOutcome::PLAYER_DIED) deathSequence(console);
        }
    } catch (const ProgramBreak&) {
        // the script's keys ran out
    } catch (const FatalError&) {
        // a load the walk means to fail
    }
}

// Every state the transcripts' walks pass through, in their order.
const std::vector<GameState>& transcriptStates()
{
    static const std::vector<GameState> states = [] {
        std::vector<GameState> all;
        const fs::path transcripts = fs::path(VELLUMORE_TEST_DATA) / "transcripts";
        for (const auto& entry : fs::directory_iterator(transcripts))
            if (entry.path().extension() == ".keys")
                playScript(testing::fileBytes(entry.path()), entry.path().stem().string(), all);
        return all;
    }();
    return states;
}

TEST(SavesInPlayTest, EveryTurnOfTheTranscriptsSavesAGameThatLoads)
{
    const std::vector<GameState>& states = transcriptStates();
    EXPECT_GT(states.size(), 300u) << "the walks were played";
    for (std::size_t i = 0; i < states.size(); ++i) {
        expectSaveLoads(states[i], "transcript state " + std::to_string(i));
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Lines a wandering player might type: mostly ways to go and verbs that suit where a noun
// within reach is, so that things are taken, bought, worn, wielded, stowed, sold, eaten and
// fought for; now and then any verb with any noun, which the game mostly refuses.
class Wanderer {
public:
    explicit Wanderer(std::uint32_t seed) : random_(seed) {}

    std::string nextLine(const GameState& state)
    {
        static constexpr std::string_view WAYS[] = {"n", "s", "e", "w", "u", "d"};
        static constexpr std::string_view WHOLE_LINES[] = {"i", "look", "list", "save"};
        const unsigned pick = below(20);
        if (pick < 7) return std::string(any(WAYS));
        if (pick < 8) return std::string(any(WHOLE_LINES));
        if (pick < 10)
            return line(VERB_GET + static_cast<VerbId>(below(VERB_COUNT - 1)), anyNoun());
        std::vector<NounId> near;
        for (NounId noun = FIRST_PLACED_NOUN; noun <= NOUN_COUNT; ++noun)
            if (!verbsFor(state, noun).empty()) near.push_back(noun);
        if (near.empty()) return std::string(any(WAYS));
        const NounId noun = near[below(near.size())];
        return line(any(verbsFor(state, noun)), noun);
    }

private:
    // The verbs that may do something to a noun where it is.
    static std::span<const VerbId> verbsFor(const GameState& state, NounId noun)
    {
        static constexpr VerbId HERE_ITEM[] = {VERB_GET, VERB_EXAMINE, VERB_CLIMB};
        static constexpr VerbId HERE_CREATURE[] = {VERB_KILL, VERB_GET};
        static constexpr VerbId CARRIED[] = {VERB_DROP, VERB_WIELD,  VERB_WEAR,  VERB_PUT,
                                             VERB_USE,  VERB_EAT,    VERB_DRINK, VERB_SELL,
                                             VERB_READ, VERB_EXAMINE};
        static constexpr VerbId WIELDED[] = {VERB_UNWIELD, VERB_DROP, VERB_SELL};
        static constexpr VerbId WORN[] = {VERB_REMOVE, VERB_DROP, VERB_SELL};
        static constexpr VerbId STOWED[] = {VERB_GET};
        static constexpr VerbId FOR_SALE[] = {VERB_BUY};
        const Location where = state.locationOf(noun);
        if (where == state.currentRoom && isCreature(noun)) return HERE_CREATURE;
        if (where == state.currentRoom) return HERE_ITEM;
        switch (where) {
            case LOC_CARRIED:
                return CARRIED;
            case LOC_WIELDED:
                return WIELDED;
            case LOC_WORN:
                return WORN;
            case LOC_IN_KNAPSACK:
            case LOC_IN_BACKPACK:
                return STOWED;
            case LOC_SHOP:
                if (state.currentRoom == VILLAGE_SHOP) return FOR_SALE;
                return {};
            default:
                return {};
        }
    }

    std::string line(VerbId verb, NounId noun)
    {
        std::string text = std::string(verbWord(verb)) + " " + std::string(nounWord(noun));
        if (verb == VERB_PUT) text += below(2) == 0 ? " in knapsack" : " in backpack";
        return text;
    }

    unsigned below(std::size_t count) { return static_cast<unsigned>(random_() % count); }
    template <typename T>
    T any(std::span<const T> choices)
    {
        return choices[below(choices.size())];
    }
    template <typename T, std::size_t N>
    T any(const T (&choices)[N])
    {
        return choices[below(N)];
    }
    NounId anyNoun()
    {
        return FIRST_PLACED_NOUN + static_cast<NounId>(below(NOUN_COUNT - FIRST_PLACED_NOUN + 1));
    }

    std::mt19937 random_;
};

// Wanders from the start for a number of turns; a death starts a new game. Every save the
// walk passes by must load, and a "save" must leave that save in the store.
void wander(const GameState& start, std::uint32_t seed, int turns)
{
    Wanderer wanderer(seed);
    auto game = std::make_unique<testing::GameHarness>();
    game->state = start;
    for (int turn = 0; turn < turns; ++turn) {
        const std::string line = wanderer.nextLine(game->state);
        game->enter(line);
        if (game->outcome == TurnOutcome::PLAYER_DIED) {
            game = std::make_unique<testing::GameHarness>();
            continue;
        }
        const std::string where =
            "walk " + std::to_string(seed) + " turn " + std::to_string(turn) + ": " + line;
        expectSaveLoads(game->state, where);
        if (line == "save") {
            const auto stored = readSavedRecord(game->saves);
            ASSERT_TRUE(std::holds_alternative<SaveRecord>(stored)) << where;
            EXPECT_EQ(recordText(std::get<SaveRecord>(stored)), saveRecordText(game->state));
        }
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(SavesInPlayTest, EveryTurnOfWalksFromANewGameSavesAGameThatLoads)
{
    const testing::GameHarness fresh;
    for (std::uint32_t seed = 1; seed <= 2; ++seed) wander(fresh.state, seed, 1000);
}

// The transcripts reach what a random walk rarely does (the cat caught and delivered, armour
// worn, the goblin's and Mordimar's loot): walks branch off from every few of their turns.
TEST(SavesInPlayTest, EveryTurnOfWalksFromTheTranscriptsSavesAGameThatLoads)
{
    const std::vector<GameState>& states = transcriptStates();
    constexpr std::size_t EVERY = 5;
    for (std::size_t i = 0; i < states.size(); i += EVERY)
        wander(states[i], static_cast<std::uint32_t>(100 + i), 30);
}

}  // namespace
}  // namespace vellumore
