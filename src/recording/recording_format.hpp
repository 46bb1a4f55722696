// The recording of a game as text a person can read: a first line that names the format and
// its version, then one event a line, each something the game asked of its host or its store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "console/host.hpp"
#include "recording/recording_lines.hpp"
#include "recording/recording_source.hpp"
#include "world/save_file.hpp"

namespace vellumore {

inline constexpr std::string_view RECORDING_HEADER = "vellumore-recording 1";
// Larger recordings are refused: a game of many hours fills a few megabytes.
inline constexpr std::size_t RECORDING_LARGEST = 32 * 1024 * 1024;
// The longest line: a saved game of the largest size a load reads, in hexadecimal.
inline constexpr std::size_t RECORDING_LINE_LARGEST = 2 * (SAVE_FILE_LARGEST + 1) + 64;

// Who made the recording, in the lines after the first:
//   game 1.0 rules 5ac3e1f09b2d7c44   the version of the game, and the fingerprint of its rules
//                                     and texts (a recording replays where they are the same)
//   completion on                     whether Tab completed words in the game (off on pipes)
// Recordings made before they were written have neither line: their game is not known, and
// Tab completed words, as it did for every player at a keyboard and on the page.
struct RecordingOrigin {
    std::string version;  // empty: not known
    std::string rules;    // sixteen hexadecimal digits, or empty: not known
    bool completion = true;

    bool known() const { return !rules.empty(); }
};

// The origin's lines, without their line feeds.
std::string gameLine(const RecordingOrigin& origin);
std::string completionLine(const RecordingOrigin& origin);

// The lines, one each:
//   key 103           a key taken: its bytes in decimal (a key without a character: 0, scan code)
//   key 0             the character 0 as a key (Ctrl+Space, a NUL byte in piped input)
//   nokey             a key asked for when none had come
//   wait 18.5         a wait for a key or the clock, and how many ticks it lasted
//   clock 1234.25     a reading of the clock, ticks since midnight
//   roll 1234.25      the clock as a random roll read it
//   break 12          the break: asked for, and refused that many times since the event before
//   load 20300d0a...  the saved game's bytes as a load read them, in hexadecimal
//   load-failed 53 1211, saved, save-failed 61 1203: a load or a save and how it ended
//   dropped           the keys typed ahead were dropped (a replay played on live from there)
//   shown 9c0e4b...   the fingerprint of the screen as a line was entered at the prompt: the
//                     replay shows the very same screen there, or has gone astray
// Numbers of ticks are written so that they read back to the very same double.
struct RecordingEvent {
    enum class Kind {
        KEY,
        NO_KEY,
        WAIT,
        CLOCK,
        ROLL,
        BREAK,
        LOAD,
        LOAD_FAILED,
        SAVED,
        SAVE_FAILED,
        SHOWN,
        DROPPED
    };
    Kind kind = Kind::NO_KEY;
    Key key;                  // KEY
    double ticks = 0;         // WAIT, CLOCK, ROLL
    std::uint64_t quiet = 0;  // BREAK: the answers "no break" since the event before
    std::string bytes;        // LOAD; SHOWN: the fingerprint
    int errorNumber = 0;      // LOAD_FAILED, SAVE_FAILED
    int position = 0;
};

// The event as its line, without the line feed.
std::string formatEvent(const RecordingEvent& event);
// The event a line holds, or nothing for a line the format does not allow.
std::optional<RecordingEvent> parseEvent(std::string_view line);

// What the game asked for, in words, for the report of a replay that does not match.
const char* eventName(RecordingEvent::Kind kind);

// A recording, judged whole as it is read before anything is replayed, and then read again an
// event at a time as the replay goes: held whole by nobody, so that a recording of any length
// replays in the memory of a short one. A line may end in CR LF, as an editor elsewhere may
// have written it.
class RecordingText {
public:
    // The complaint, as one line, when the text is no recording of this version, is too large,
    // or holds a line the format does not allow; nothing when it may be replayed. A last line
    // without its line feed (the game was killed as it wrote it) is no event but no fault.
    static std::optional<std::string> judge(std::string_view text);
    // The recording ready to replay, or the complaint (judge's, or why it could not be read).
    static std::variant<RecordingText, std::string> open(std::unique_ptr<RecordingSource> source);
    // A text judge() accepted.
    explicit RecordingText(std::string text);
    // Who made a text judge() accepted.
    static RecordingOrigin originOf(std::string_view text);

    const RecordingOrigin& origin() const { return judged_.origin; }
    bool atEnd() const { return left_ == 0; }
    const RecordingEvent& peek() const { return nextEvent_; }  // the next event; not at the end
    void advance();
    std::size_t lineNumber() const { return line_; }  // the next event's line, counted from 1
    // Back to the first event.
    void rewind();
    // The events from the next one on are dropped: the recording ends here.
    void endHere();
    // How many lines were entered at the prompt in the recorded game (its "shown" events).
    std::size_t linesEntered() const { return judged_.shown; }
    // The line cut short at the end of the text, if there is one: its number.
    std::optional<std::size_t> cutLine() const { return cutLine_; }
    // Why the replay ended before the end it was judged to have: the file changed meanwhile,
    // or could not be read again. Empty when it did not.
    const std::string& fault() const { return fault_; }

private:
    struct Judged {
        RecordingOrigin origin;
        std::size_t originLines = 0;  // the lines after the first that name the game
        std::size_t events = 0;       // the lines after those, up to the last whole one
        std::size_t shown = 0;        // the "shown" events among them
        std::optional<std::size_t> cutLine;
    };
    static std::variant<Judged, std::string> scan(RecordingSource& source);
    RecordingText(std::unique_ptr<RecordingSource> source, const Judged& judged);
    void readNext();
    void readFromTheStart();

    std::unique_ptr<RecordingSource> source_;
    std::unique_ptr<RecordingLines> lines_;
    Judged judged_;
    std::size_t left_ = 0;  // the events not yet taken, the next one among them
    std::size_t line_ = 2;
    std::optional<std::size_t> cutLine_;
    std::string fault_;
    // The next event, read once: the replay peeks at it whenever the game asks for the break,
    // which it does at every text it prints.
    RecordingEvent nextEvent_;
};

}  // namespace vellumore
