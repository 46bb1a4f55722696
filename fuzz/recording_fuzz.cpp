// Any bytes as a recording: what the judge lets through replays on the game to its end, with
// the player stepping it (standing at a command, going back, playing on live), without a
// crash, a hang or an exception that escapes; every save it writes loads again. Then a replay
// that went as recorded, recorded anew, replays to the very same screen.
//
// The input is the recording's text, and after a NUL byte (which no recording holds) the
// player's steps, a byte each: the speed, how the file is read, the first stop, then what
// the player does at each stop.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen.hpp"
#include "flow/play_watcher.hpp"
#include "flow/program_end.hpp"
#include "recording/play_recorder.hpp"
#include "recording/recording_format.hpp"
#include "recording/replay_host.hpp"
#include "state_check.hpp"
#include "support/fake_host.hpp"
#include "support/memory_save_store.hpp"
#include "world/game_state.hpp"
#include "world/save_file.hpp"
#include "world/save_record.hpp"
#include "world/world.hpp"

using namespace vellumore;

namespace {

// The recording read a few bytes at a time, as a pipe or a slow disk may give it.
class ChunkedSource final : public RecordingSource {
public:
    ChunkedSource(std::string_view text, std::size_t chunk) : text_(text), chunk_(chunk) {}
    std::optional<std::uint64_t> size() const override
    {
        if (chunk_ % 2 == 0) return std::nullopt;  // a pipe's length is not known
        return text_.size();
    }
    std::optional<std::size_t> read(std::uint64_t offset, char* into, std::size_t room) override
    {
        if (offset >= text_.size()) return 0;
        return text_.copy(into, std::min(room, chunk_), static_cast<std::size_t>(offset));
    }
    std::string failure() const override { return {}; }

private:
    std::string_view text_;
    std::size_t chunk_;
};

std::string screenText(const Screen& screen)
{
    std::string text;
    for (int line = 1; line <= SCREEN_LINES; ++line) text += screen.rowText(line) + "\n";
    return text;
}

// The live side of the replay: the fake keyboard and clock, and the last screen shown.
class LiveHost final : public testing::FakeHost {
public:
    using FakeHost::FakeHost;
    void present(const Screen& screen) override { shown = screenText(screen); }
    std::string shown;
};

// Every save must load again, into a state the game can hold.
class CheckedSaves final : public SaveStore {
public:
    std::variant<std::string, FileError> read(std::size_t largest) override
    {
        return kept_.read(largest);
    }
    std::optional<FileError> write(std::string_view bytes) override
    {
        const std::string text(bytes);
        fuzzing::checkSaveLoads(text);
        const auto loaded = recordOfSaveText(text);
        GameState state;
        applyRecord(std::get<SaveRecord>(loaded), state);
        fuzzing::checkState(state);
        return kept_.write(bytes);
    }

private:
    testing::MemorySaveStore kept_;
};

class RoomCheck final : public PlayWatcher {
public:
    void gameStarted() override {}
    void savedGameLoaded() override {}
    void roomPresented(RoomId room, bool) override
    {
        if (!isRoom(room)) std::abort();
    }
};

// The player at the replay's controls, a step byte each time it stands paused.
class ScriptedControls final : public ReplayControls {
public:
    explicit ScriptedControls(std::string_view steps) : steps_(steps) {}

    void look(ReplayHost& replay) override
    {
        // A recording may hold a wait of a million years for a key: the player soon plays
        // it without waits, and keeps it so.
        if (++looks_ >= 100000) replay.setSpeed(0);
        if (looksToPause_ == 0) return;
        if (--looksToPause_ == 0) replay.pause();
    }
    void waitPaused(ReplayHost& replay) override
    {
        if (++paused_ > 10000) std::abort();  // every stop takes a step: they must run out
        if (next_ >= steps_.size()) return replay.playLive();
        const auto step = static_cast<std::uint8_t>(steps_[next_++]);
        const std::size_t played = replay.commandsPlayed();
        const std::size_t by = 1 + (step >> 3) % 4;
        switch (step % 6) {
            case 0:  // back, a few times at most: each goes through the recording again
                if (rewinds_++ < 6) return replay.stopAt(played > by ? played - by : 0);
                return replay.playLive();
            case 1:
                return replay.stopAt(played + by);
            case 2:
                return replay.stopAt(played + by, false);
            case 3:
                return replay.playLive();
            case 4:
                looksToPause_ = 1 + (step >> 3);
                return replay.resume();
            default:
                replay.setSpeed(step & 8 ? 0 : 2);
                return replay.resume();
        }
    }

private:
    std::string_view steps_;
    std::size_t next_ = 0;
    int rewinds_ = 0;
    int paused_ = 0;
    int looksToPause_ = 0;
    long looks_ = 0;
};

class TextSink final : public RecordingSink {
public:
    void writeLine(std::string_view line) override { text += std::string(line) + "\n"; }
    void flush() override {}
    std::string text;
};

// The keys a player types once the recording has ended, any bytes among them (which the
// recording of the replay must write down so that they read back), then the fake keyboard
// runs dry.
void typeLiveKeys(testing::FakeHost& host, std::string_view keys)
{
    for (std::string_view line : {"look", "i", "n"}) host.typeLine(line);
    for (char key : keys.substr(0, 64)) host.key(key == '\n' ? Key("\r") : Key(1, key));
}

struct Played {
    int status = 0;
    std::string note;
    std::string failure;
    std::string screen;
};

Played replayOnce(std::unique_ptr<RecordingSource> source, std::string_view liveKeys, double speed,
                  std::optional<std::size_t> at, ReplayControls* controls, RecordingSink* again)
{
    auto opened = RecordingText::open(std::move(source));
    if (std::holds_alternative<std::string>(opened)) std::abort();  // judged already
    RecordingText& text = std::get<RecordingText>(opened);
    LiveHost host;
    typeLiveKeys(host, liveKeys);
    CheckedSaves saves;
    RoomCheck rooms;
    Replay replay{.recording = &text, .speed = speed, .note = {}, .at = at, .controls = controls};
    Played played;
    played.status = playToTheEnd(host, saves,
                                 RunSetup{.completion = false,
                                          .watcher = &rooms,
                                          .record = nullptr,
                                          .recording = again,
                                          .replay = &replay,
                                          .fatal = nullptr},
                                 played.failure);
    // A failure of the program itself, not of the replay, is a fault.
    if (played.status == STATUS_FAILURE && replay.note.empty()) std::abort();
    played.note = replay.note;
    played.screen = host.shown;
    return played;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view recording = input.substr(0, nul);
    const std::string_view steps =
        nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);
    auto step = [&](std::size_t at) -> std::uint8_t {
        return at < steps.size() ? static_cast<std::uint8_t>(steps[at]) : 0;
    };

    // The judge gives the same verdict however the text is read.
    const std::size_t chunk = 1 + step(1) % 64 * 37;
    const auto complaint = RecordingText::judge(recording);
    auto opened = RecordingText::open(std::make_unique<ChunkedSource>(recording, chunk));
    if (complaint.has_value() != std::holds_alternative<std::string>(opened)) std::abort();
    if (complaint) return 0;

    constexpr double SPEEDS[] = {0, 1, 8, 0.5};
    const double speed = SPEEDS[step(0) % 4];
    std::optional<std::size_t> at;
    if (steps.size() > 2) at = step(2) % (std::get<RecordingText>(opened).linesEntered() + 2);

    // Stepped about by the player.
    ScriptedControls controls(steps.size() > 3 ? steps.substr(3) : std::string_view());
    replayOnce(std::make_unique<ChunkedSource>(recording, chunk), steps, speed, at, &controls,
               nullptr);

    // Played straight through and recorded: a replay that went as recorded makes a recording
    // that replays as it did.
    TextSink again;
    const Played first = replayOnce(std::make_unique<RecordingInMemory>(recording), steps, 0,
                                    std::nullopt, nullptr, &again);
    if (!first.note.empty()) return 0;
    if (const auto refused = RecordingText::judge(again.text)) {
        std::fprintf(stderr, "the recording of the replay %s:\n%s", refused->c_str(),
                     again.text.c_str());
        std::abort();
    }
    const Played second = replayOnce(std::make_unique<RecordingInMemory>(again.text), steps, 0,
                                     std::nullopt, nullptr, nullptr);
    if (!second.note.empty() || second.screen != first.screen || second.status != first.status)
        std::abort();
    return 0;
}
