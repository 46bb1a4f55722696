// A replay that steps by the player's commands, on the fake host: it stands at a command with
// that moment's very screen, goes back to one it passed, and plays on live from there; and a
// replay that catches up with a game broken off, to play it on where it was left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/screen.hpp"
#include "flow/program_end.hpp"
#include "recording/play_recorder.hpp"
#include "recording/replay_host.hpp"
#include "support/fake_host.hpp"
#include "support/memory_save_store.hpp"

namespace vellumore {
namespace {

using testing::FakeHost;

std::string screenText(const Screen& screen)
{
    std::string text;
    for (int line = 1; line <= SCREEN_LINES; ++line) text += screen.rowText(line) + "\n";
    return text;
}

// The fake host that keeps each screen it was given to show, and the screen at each prompt.
class ShowingHost final : public FakeHost {
public:
    void present(const Screen& screen) override
    {
        shown = screenText(screen);
        if (firstShown.empty()) firstShown = shown;
    }
    void lineEntered(const Screen&) override { atCommand.push_back(shown); }
    std::string shown;
    std::string firstShown;
    std::vector<std::string> atCommand;  // the screen before each line was entered
};

class TextSink final : public RecordingSink {
public:
    void writeLine(std::string_view line) override { text += std::string(line) + "\n"; }
    void flush() override {}
    std::string text;
};

// Controls that take their steps from a script, one each time the replay stands paused,
// and note where it stood and what it showed.
class ScriptedControls final : public ReplayControls {
public:
    ScriptedControls(ShowingHost& host, std::vector<std::function<void(ReplayHost&)>> steps)
        : host_(host), steps_(std::move(steps))
    {
    }
    void look(ReplayHost&) override {}
    void waitPaused(ReplayHost& replay) override
    {
        stoodAt.push_back(replay.commandsPlayed());
        screens.push_back(host_.shown);
        if (next_ == steps_.size()) return replay.playLive();
        steps_[next_++](replay);
    }
    std::vector<std::size_t> stoodAt;
    std::vector<std::string> screens;

private:
    ShowingHost& host_;
    std::vector<std::function<void(ReplayHost&)>> steps_;
    std::size_t next_ = 0;
};

// The recording replays as recorded, to the same last screen.
void expectReplaysTo(const std::string& recording, const std::string& lastScreen)
{
    RecordingText text(recording);
    Replay replaying{.recording = &text, .speed = 0, .note = {}, .at = {}, .controls = {}};
    ShowingHost replayed;
    testing::MemorySaveStore saves;
    std::string failure;
    EXPECT_EQ(playToTheEnd(replayed, saves, RunSetup{.replay = &replaying}, failure), STATUS_OK);
    EXPECT_EQ(replaying.note, "");
    EXPECT_EQ(replayed.shown, lastScreen);
}

class ReplaySteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShowingHost played;
        for (const char* key : {" ", "n"}) played.key(key);
        for (std::string_view line : {"look", "i", "u", "e"}) played.typeLine(line);
        std::string failure;
        testing::MemorySaveStore saves;
        playToTheEnd(played, saves, RunSetup{.recording = &sink_}, failure);
        // The screens as the commands were first played: after the title and the answer,
        // after "look", "i", "u".
        firstScreens_ = played.atCommand;
        ASSERT_EQ(firstScreens_.size(), 4u);
    }

    // Replays the recording, standing first at `at`, and records the replay in `again`.
    int replay(std::size_t at, ScriptedControls* controls, ShowingHost& host,
               RecordingSink* again = nullptr)
    {
        RecordingText text(sink_.text);
        Replay replaying{
            .recording = &text, .speed = 1, .note = {}, .at = at, .controls = controls};
        testing::MemorySaveStore saves;
        std::string failure;
        return playToTheEnd(host, saves, RunSetup{.recording = again, .replay = &replaying},
                            failure);
    }

    TextSink sink_;
    std::vector<std::string> firstScreens_;
};

TEST_F(ReplaySteps, StandAtACommandWithItsVeryScreenAndStepBackAndForth)
{
    ShowingHost host;
    ScriptedControls controls(host, {
                                        [](ReplayHost& r) { r.stopAt(r.commandsPlayed() - 1); },
                                        [](ReplayHost& r) { r.stopAt(r.commandsPlayed() + 2); },
                                        [](ReplayHost& r) { r.stopAt(0); },
                                    });
    EXPECT_EQ(replay(2, &controls, host), STATUS_OK);
    EXPECT_EQ(controls.stoodAt, (std::vector<std::size_t>{2, 1, 3, 0}));
    ASSERT_EQ(controls.screens.size(), 4u);
    // At command N the screen is the one before the N+1st line was typed: the prompt, empty.
    EXPECT_EQ(controls.screens[0], firstScreens_[2]);
    EXPECT_EQ(controls.screens[1], firstScreens_[1]);
    EXPECT_EQ(controls.screens[2], firstScreens_[3]);
    EXPECT_NE(controls.screens[3].find("Press any key"), std::string::npos) << controls.screens[3];
}

TEST_F(ReplaySteps, PlayOnLiveFromACommandDropsTheRestOfTheRecording)
{
    ShowingHost host;
    host.typeLine("w");  // live, after "look" and "i": the tavern has no way west
    host.typeLine("quit");
    host.key("y");
    ScriptedControls controls(host, {});
    TextSink again;
    EXPECT_EQ(replay(2, &controls, host, &again), STATUS_OK);
    EXPECT_EQ(controls.stoodAt, (std::vector<std::size_t>{2}));
    EXPECT_NE(host.shown.find("thanks for playing"), std::string::npos) << host.shown;
    EXPECT_EQ(host.shown.find(">u"), std::string::npos) << host.shown;
    EXPECT_NE(host.shown.find(">w"), std::string::npos) << host.shown;

    expectReplaysTo(again.text, host.shown);  // the recording of that replay
}

// A run that writes its own recording steps back where the recording starts over with it (the
// page's runs): it ends as the recording of a replay that went straight to where this one
// played on, and without that a step back is not taken.
TEST_F(ReplaySteps, ARunThatRecordsStepsBackWhereItsRecordingStartsOverWithIt)
{
    struct Stood {
        std::vector<std::size_t> at;
        std::vector<std::string> screens;
    };
    const auto stepped = [this](bool startsOver, TextSink& again, std::size_t& rewinds) {
        ShowingHost host;
        host.typeLine("quit");
        host.key("y");
        ScriptedControls controls(host, {
                                            [](ReplayHost& r) { r.stopAt(r.commandsPlayed() - 1); },
                                            [](ReplayHost& r) { r.stopAt(r.commandsPlayed() + 2); },
                                        });
        RecordingText text(sink_.text);
        Replay replaying{
            .recording = &text, .speed = 1, .note = {}, .at = 2, .controls = &controls};
        testing::MemorySaveStore saves;
        std::string failure;
        RunSetup setup{.recording = &again, .replay = &replaying};
        if (startsOver) {
            setup.rewound = [&again, &rewinds] {
                again.text.clear();
                ++rewinds;
            };
        }
        EXPECT_EQ(playToTheEnd(host, saves, setup, failure), STATUS_OK);
        EXPECT_EQ(replaying.note, "");
        return Stood{controls.stoodAt, controls.screens};
    };
    TextSink again;
    std::size_t rewinds = 0;
    const Stood stood = stepped(true, again, rewinds);
    EXPECT_EQ(stood.at, (std::vector<std::size_t>{2, 1, 3}));
    EXPECT_EQ(rewinds, 1u);
    ASSERT_EQ(stood.screens.size(), 3u);
    EXPECT_EQ(stood.screens[1], firstScreens_[1]);
    EXPECT_EQ(stood.screens[2], firstScreens_[3]);

    ShowingHost straight;
    straight.typeLine("quit");
    straight.key("y");
    ScriptedControls none(straight, {});
    TextSink direct;
    EXPECT_EQ(replay(3, &none, straight, &direct), STATUS_OK);
    EXPECT_EQ(again.text, direct.text);

    TextSink kept;
    std::size_t never = 0;
    EXPECT_EQ(stepped(false, kept, never).at, (std::vector<std::size_t>{2, 2, 4}));
    EXPECT_EQ(never, 0u);
}

// Without controls, a stop plays on live from the command (the plain lines' --at).
TEST_F(ReplaySteps, WithoutControlsAStopPlaysOnLive)
{
    ShowingHost host;
    host.typeLine("quit");
    host.key("y");
    EXPECT_EQ(replay(1, nullptr, host), STATUS_OK);
    EXPECT_NE(host.shown.find(">look"), std::string::npos) << host.shown;
    EXPECT_EQ(host.shown.find(">i"), std::string::npos) << host.shown;
    EXPECT_NE(host.shown.find("thanks for playing"), std::string::npos) << host.shown;
}

// A game broken off with "loo" half typed (the script's end is its break) comes back drawn
// once, at that very moment, and plays on live from the break; its own recording holds no
// break, and replays to the same end.
TEST(ReplayCatchUp, DrawsTheLastMomentOnceAndPlaysOnFromTheBreak)
{
    ShowingHost played;
    for (const char* key : {" ", "n"}) played.key(key);
    played.typeLine("i");
    for (const char* key : {"l", "o", "o"}) played.key(key);
    TextSink kept;
    testing::MemorySaveStore saves;
    std::string failure;
    bool ended = false;
    EXPECT_EQ(playToTheEnd(played, saves, RunSetup{.recording = &kept, .ended = &ended}, failure),
              STATUS_OK);
    EXPECT_FALSE(ended);  // a break is no end of the game's own
    ASSERT_NE(kept.text.find("\nbreak "), std::string::npos) << kept.text;

    ShowingHost host;
    host.typeLine("k");
    host.typeLine("quit");
    host.key("y");
    RecordingText text(kept.text);
    Replay resumed{
        .recording = &text, .speed = 1, .note = {}, .at = {}, .controls = {}, .catchUp = true};
    TextSink again;
    EXPECT_EQ(
        playToTheEnd(host, saves,
                     RunSetup{.recording = &again, .replay = &resumed, .ended = &ended}, failure),
        STATUS_OK);
    EXPECT_TRUE(ended);
    EXPECT_EQ(resumed.note, "");
    EXPECT_EQ(host.firstShown, played.shown);  // nothing drawn before the moment it was left
    EXPECT_NE(host.firstShown.find(">loo"), std::string::npos) << host.firstShown;
    EXPECT_NE(host.shown.find("thanks for playing"), std::string::npos) << host.shown;
    EXPECT_EQ(again.text.find("\nbreak "), std::string::npos) << again.text;
    expectReplaysTo(again.text, host.shown);
}

}  // namespace
}  // namespace vellumore
