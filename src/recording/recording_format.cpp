// The recording's lines both ways, and the judging of a whole recording before a replay.
#include "recording/recording_format.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "console/decimal.hpp"
#include "recording/fingerprint.hpp"

namespace vellumore {

namespace {

using Kind = RecordingEvent::Kind;

// One row serves both directions: formatEvent looks up the word by its kind, and parseEvent the
// kind by its word.
struct KindWord {
    Kind kind;
    std::string_view word;
    const char* name;  // what the game asked for, in the report of a replay that went astray
};

// Each word must differ from the others, since parseEvent takes the first row that matches. Names
// may repeat: "key" and "nokey" are two answers to the same request.
constexpr KindWord KIND_WORDS[] = {
    {Kind::KEY, "key", "a key"},
    {Kind::NO_KEY, "nokey", "a key"},
    {Kind::WAIT, "wait", "a wait"},
    {Kind::CLOCK, "clock", "the clock"},
    {Kind::ROLL, "roll", "the clock for a roll"},
    {Kind::BREAK, "break", "the break"},
    {Kind::LOAD, "load", "the saved game"},
    {Kind::LOAD_FAILED, "load-failed", "the saved game"},
    {Kind::SAVED, "saved", "a save"},
    {Kind::SAVE_FAILED, "save-failed", "a save"},
    {Kind::SHOWN, "shown", "the screen of a line entered"},
    {Kind::DROPPED, "dropped", "the keys typed ahead"},
};

const KindWord& wordOf(Kind kind)
{
    for (const KindWord& entry : KIND_WORDS)
        if (entry.kind == kind) return entry;
    // Reached only by a kind without a row, so a new kind needs its row here, or it would be
    // written as a key.
    return KIND_WORDS[0];
}

// A digit's place in this text is its value, which readHex and formatEvent both rely on. Capitals
// are absent, so they are refused when read.
constexpr char HEX_DIGITS[] = "0123456789abcdef";

// An empty text passes, so the callers check the length as well.
bool isHex(std::string_view text)
{
    return text.find_first_not_of(HEX_DIGITS) == std::string_view::npos;
}

// A value rounded to `precision` significant digits in the form printf's "%.*g" gives it:
// plain from 1e-4 to below 10^precision, else with an exponent of at least two digits.
std::string generalForm(const Decimal& rounded, std::size_t precision)
{
    const std::string& digits = rounded.digits;
    const int exponent = rounded.exponent;
    // The exponent is the power of ten of the first digit: 1234.5 is the digits "12345" with
    // exponent 3.
    if (exponent < -4 || exponent >= static_cast<int>(precision)) {
        // The digits "15" with exponent 20 become "1.5e+20".
        std::string text = digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        const int size = std::abs(exponent);
        return text + (exponent < 0 ? "e-" : "e+") + (size < 10 ? "0" : "") + std::to_string(size);
    }
    // The digits "25" with exponent -3 get two zeros after the point: "0.0025".
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    // Exponent 3 means four digits before the point, so "12345" becomes "1234.5"; a lone "5" with
    // exponent 2 is filled up to "500".
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0');
    return digits.substr(0, whole) + "." + digits.substr(whole);
}

// The fewest digits, from 15 on, that read back as the same double: 17 always do.
std::string exactNumber(double value)
{
    // signbit rather than a comparison with zero, so that a negative zero keeps its sign.
    const std::string sign = std::signbit(value) ? "-" : "";
    // This and the infinity below are written but cannot be read back: readNumber wants a digit
    // first.
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    // Zero is answered here because it has no first significant digit for an exponent to name.
    if (value == 0) return sign + "0";
    const double magnitude = std::fabs(value);
    const Decimal exact = exactDecimal(magnitude);
    std::size_t precision = 15;
    Decimal rounded = roundedDecimal(exact, precision);
    auto readsBack = [&] {
        // The power of ten of the last digit, as nearestDouble takes whole digits: "12345" with
        // exponent 3 gives 3 + 1 - 5 = -1, that is 12345e-1.
        const long last = rounded.exponent + 1 - static_cast<long>(rounded.digits.size());
        return nearestDouble(rounded.digits, last) == magnitude;
    };
    while (precision < 17 && !readsBack()) rounded = roundedDecimal(exact, ++precision);
    // The precision reached also decides between the two forms: 1e15 reads back at 15 digits, and
    // so is written "1e+15".
    return sign + generalForm(rounded, precision);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from `at`, at least one; gives where they end.
std::optional<std::size_t> digitsFrom(std::string_view text, std::size_t at)
{
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    // This is what refuses a bare "-", a "5." with nothing after the point and a "1e" with no
    // exponent.
    if (at == start) return std::nullopt;
    return at;
}

// A decimal number as exactNumber writes it: no blank, no "inf", no hexadecimal.
std::optional<double> readNumber(std::string_view text)
{
    // exactNumber stays well below this: a sign, 17 digits, a point and an exponent such as
    // "e-308" make 24 characters.
    if (text.size() > 40) return std::nullopt;
    const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    const auto whole = digitsFrom(text, first);
    if (!whole) return std::nullopt;
    // The digits with the point moved into the exponent.
    std::string digits(text.substr(first, *whole - first));
    // "12.5e3" is gathered as the digits "125" with exponent -1 for the one decimal, then +3 from
    // the written exponent: 125e2, or 12500.
    long exponent = 0;
    std::size_t at = *whole;
    if (at < text.size() && text[at] == '.') {
        const auto fraction = digitsFrom(text, at + 1);
        if (!fraction) return std::nullopt;
        digits += text.substr(at + 1, *fraction - at - 1);
        exponent -= static_cast<long>(*fraction - at - 1);
        at = *fraction;
    }
    if (at < text.size() && text[at] == 'e') {
        std::size_t from = at + 1;
        const bool below = from < text.size() && text[from] == '-';
        if (from < text.size() && (text[from] == '-' || text[from] == '+')) ++from;
        const auto end = digitsFrom(text, from);
        if (!end) return std::nullopt;
        // Past a thousand, an exponent makes any forty digits infinity or zero alike.
        long written = 0;
        // Capping at every step also keeps the sum from overflowing, however many digits the
        // exponent has: it never passes 10009 before it is cut to 1000.
        for (; from < *end; ++from) written = std::min(written * 10 + (text[from] - '0'), 1000L);
        exponent += below ? -written : written;
        at = *end;
    }
    // Anything left over, as in "1.5x", makes the whole text no number.
    if (at != text.size()) return std::nullopt;
    const double magnitude = nearestDouble(digits, exponent);
    // A number too large for a double is refused rather than replayed as infinity.
    if (!std::isfinite(magnitude)) return std::nullopt;
    return first == 1 ? -magnitude : magnitude;
}

std::optional<std::uint64_t> readWhole(std::string_view text, std::uint64_t largest)
{
    // Nineteen digits always fit in 64 bits, so the loop cannot overflow and `largest` can be
    // compared once, at the end.
    if (text.empty() || text.size() > 19) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Leading zeros are refused, so a number has one spelling only: "0" is read, "07" is not.
    if (value > largest || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    return value;
}

std::optional<std::string> readHex(std::string_view text)
{
    // Each byte is two digits, so an odd length cannot be whole bytes.
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t at = 0; at < text.size(); at += 2) {
        int value = 0;
        for (char c : text.substr(at, 2)) {
            const auto digit = std::string_view(HEX_DIGITS).find(c);
            if (digit == std::string_view::npos) return std::nullopt;
            // The high digit comes first: "4a" is 4 * 16 + 10 = 74.
            value = value * 16 + static_cast<int>(digit);
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// The words of a line, split at single blanks; an empty word (two blanks) is a fault.
std::optional<std::vector<std::string_view>> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    for (;;) {
        const auto blank = line.find(' ');
        // The words are views into the line, so they must not outlive the text it points to.
        words.push_back(line.substr(0, blank));
        // An empty line and a blank at the end are refused too, since both leave an empty word.
        // Three words are the most an event has (its kind and two arguments), and stopping there
        // keeps a long line from filling the list.
        if (words.back().empty() || words.size() > 3) return std::nullopt;
        if (blank == std::string_view::npos) return words;
        line.remove_prefix(blank + 1);
    }
}

// `args` holds the words after the kind's own, which parseEvent has taken off. The checks here are
// what lets the replay use an event's fields without looking at them again.
std::optional<RecordingEvent> readArguments(Kind kind, const std::vector<std::string_view>& args)
{
    RecordingEvent event;
    event.kind = kind;
    switch (kind) {
        case Kind::KEY: {
            // "key 65" is a single character, and "key 0 72" is the character 0 with a scan code.
            if (args.empty() || args.size() > 2) return std::nullopt;
            for (std::string_view arg : args) {
                const auto code = readWhole(arg, 255);
                if (!code) return std::nullopt;
                event.key += static_cast<char>(*code);
            }
            // One character (the character 0 among them: a terminal gives it for Ctrl+Space,
            // a pipe for a NUL byte), or the character 0 and a scan code.
            if (event.key.size() == 2 && event.key[0] != '\0') return std::nullopt;
            return event;
        }
        case Kind::WAIT:
        case Kind::CLOCK:
        case Kind::ROLL: {
            if (args.size() != 1) return std::nullopt;
            const auto ticks = readNumber(args[0]);
            // Only a wait is refused below zero: it is a length, which the recorder never writes
            // as negative.
            if (!ticks || (kind == Kind::WAIT && *ticks < 0)) return std::nullopt;
            event.ticks = *ticks;
            return event;
        }
        case Kind::BREAK: {
            const auto quiet =
                args.size() == 1 ? readWhole(args[0], UINT64_MAX / 10) : std::nullopt;
            if (!quiet) return std::nullopt;
            event.quiet = *quiet;
            return event;
        }
        case Kind::LOAD: {
            // A saved game of no bytes is a line of one word.
            if (args.size() > 1) return std::nullopt;
            // No argument gives an empty text, while an empty optional stands for bad hexadecimal;
            // the two must stay apart, as only the second is a fault.
            auto bytes = args.empty() ? std::optional<std::string>("") : readHex(args[0]);
            if (!bytes) return std::nullopt;
            event.bytes = std::move(*bytes);
            return event;
        }
        case Kind::LOAD_FAILED:
        case Kind::SAVE_FAILED: {
            if (args.size() != 2) return std::nullopt;
            // The limit keeps both numbers within what an int can hold, so the casts below lose
            // nothing.
            const auto number = readWhole(args[0], 32767);
            const auto position = readWhole(args[1], 32767);
            if (!number || !position) return std::nullopt;
            event.errorNumber = static_cast<int>(*number);
            event.position = static_cast<int>(*position);
            return event;
        }
        case Kind::SHOWN:
            // The length is checked before the digits because isHex would accept an empty text.
            if (args.size() != 1 || args[0].size() != FINGERPRINT_DIGITS || !isHex(args[0]))
                return std::nullopt;
            event.bytes = args[0];
            return event;
        case Kind::NO_KEY:
        case Kind::SAVED:
        case Kind::DROPPED:
            // An argument these kinds do not take makes the line damaged; it is not passed over.
            if (!args.empty()) return std::nullopt;
            return event;
    }
    // Every case above returns, so only a value with no case of its own comes here. The switch has
    // no default, which lets a compiler warn of a kind left out.
    return std::nullopt;
}

// The blank at the end belongs to both constants: a longer word that merely begins the same does
// not match, and what follows the prefix is the value itself.
constexpr std::string_view GAME_WORD = "game ";
constexpr std::string_view COMPLETION_WORD = "completion ";

// "game VERSION rules FINGERPRINT": a version is a word of at most 40 printable characters.
bool readGameLine(std::string_view line, RecordingOrigin& origin)
{
    // Without its first word the line has exactly the three words that wordsOf allows.
    const auto words = wordsOf(line.substr(GAME_WORD.size()));
    if (!words || words->size() != 3 || (*words)[1] != "rules") return false;
    const std::string_view version = (*words)[0];
    const std::string_view rules = (*words)[2];
    if (version.size() > 40 || rules.size() != FINGERPRINT_DIGITS || !isHex(rules)) return false;
    for (char c : version)
        if (c <= ' ' || c > '~') return false;
    // Set only after every check has passed, so a damaged line leaves `origin` as it was.
    origin.version = version;
    origin.rules = rules;
    return true;
}

// A line after the first, while the lines that name the game may come: whether it is one of
// them (the game's line first, then the completion's, each at most once).
enum class OriginLine { NONE, READ, DAMAGED };
// `read` counts the origin lines taken so far, and is what holds them to their order. A second
// game or completion line gives NONE, and then fails as an event, since neither word is in the
// table.
OriginLine readOriginLine(std::string_view line, std::size_t read, RecordingOrigin& origin)
{
    // The rules can stand for "the game's line was read" because readGameLine accepts no line
    // without all their digits.
    const bool gameRead = !origin.rules.empty();
    if (read == 0 && line.starts_with(GAME_WORD))
        return readGameLine(line, origin) ? OriginLine::READ : OriginLine::DAMAGED;
    // The completion line may come first where no game line did, or second after one: it is
    // expected at 0 or at 1, never later.
    if (read == (gameRead ? 1u : 0u) && line.starts_with(COMPLETION_WORD)) {
        const std::string_view value = line.substr(COMPLETION_WORD.size());
        if (value != "on" && value != "off") return OriginLine::DAMAGED;
        origin.completion = value == "on";
        return OriginLine::READ;
    }
    return OriginLine::NONE;
}

}  // namespace

// Nothing is checked here: a version with a blank in it, or longer than readGameLine accepts,
// would make a recording that is judged damaged.
std::string gameLine(const RecordingOrigin& origin)
{
    return std::string(GAME_WORD) + origin.version + " rules " + origin.rules;
}

std::string completionLine(const RecordingOrigin& origin)
{
    return std::string(COMPLETION_WORD) + (origin.completion ? "on" : "off");
}

const char* eventName(Kind kind) { return wordOf(kind).name; }

// The inverse of parseEvent: a change to what is written for a kind needs the same change in
// readArguments, or new recordings will be refused.
std::string formatEvent(const RecordingEvent& event)
{
    std::string line(wordOf(event.kind).word);
    switch (event.kind) {
        case Kind::KEY:
            // Through unsigned char, since a plain char may be signed and a character above 127
            // would be written as a negative number.
            for (char c : event.key) line += ' ' + std::to_string(static_cast<unsigned char>(c));
            break;
        case Kind::WAIT:
        case Kind::CLOCK:
        case Kind::ROLL:
            line += ' ' + exactNumber(event.ticks);
            break;
        case Kind::BREAK:
            line += ' ' + std::to_string(event.quiet);
            break;
        case Kind::LOAD:
            // Without bytes there is no blank either: a blank at the end would be an empty word,
            // which wordsOf refuses.
            if (!event.bytes.empty()) line += ' ';
            for (char c : event.bytes) {
                line += HEX_DIGITS[static_cast<unsigned char>(c) >> 4];
                line += HEX_DIGITS[static_cast<unsigned char>(c) & 15];
            }
            break;
        case Kind::LOAD_FAILED:
        case Kind::SAVE_FAILED:
            line += ' ' + std::to_string(event.errorNumber) + ' ' + std::to_string(event.position);
            break;
        case Kind::SHOWN:
            line += ' ' + event.bytes;
            break;
        case Kind::NO_KEY:
        case Kind::SAVED:
        case Kind::DROPPED:
            break;
    }
    return line;
}

std::optional<RecordingEvent> parseEvent(std::string_view line)
{
    // Checked before the line is split, so an overlong line costs no work.
    if (line.size() > RECORDING_LINE_LARGEST) return std::nullopt;
    auto words = wordsOf(line);
    if (!words) return std::nullopt;
    for (const KindWord& entry : KIND_WORDS) {
        if (entry.word != words->front()) continue;
        // The kind's word is removed, so that readArguments counts arguments only.
        words->erase(words->begin());
        return readArguments(entry.kind, *words);
    }
    return std::nullopt;
}

std::variant<RecordingText::Judged, std::string> RecordingText::scan(RecordingSource& source)
{
    const std::string tooLarge =
        "is larger than a recording can be (" + std::to_string(RECORDING_LARGEST) + " bytes)";
    // Judged before a byte is read where the size is known: a huge file costs nothing.
    if (const auto size = source.size(); size && *size > RECORDING_LARGEST) return tooLarge;
    RecordingLines lines(source, RECORDING_LINE_LARGEST);
    const auto unreadable = [&] { return "cannot be read: " + source.failure(); };
    using Status = RecordingLines::Status;
    const RecordingLines::Line first = lines.next();
    // Asked before the header is compared, or a failed read would be reported as a file that is no
    // recording.
    if (first.status == Status::FAILED) return unreadable();
    if (first.status != Status::WHOLE || first.text != RECORDING_HEADER) {
        // Only the first words are compared: the same word with a different rest is taken for
        // another version, and a different word for something else altogether.
        if (first.text.substr(0, first.text.find(' ')) ==
            RECORDING_HEADER.substr(0, RECORDING_HEADER.find(' ')))
            return "is a recording of another version, not '" + std::string(RECORDING_HEADER) + "'";
        return "is no recording: its first line is not '" + std::string(RECORDING_HEADER) + "'";
    }
    Judged judged;
    for (std::size_t line = 2;; ++line) {
        const RecordingLines::Line next = lines.next();
        // Covers a source that could not tell its size at the start, or that has grown since.
        if (lines.bytesRead() > RECORDING_LARGEST) return tooLarge;
        switch (next.status) {
            case Status::END:
                return judged;
            case Status::CUT:  // replayed to the line before
                // The cut line is not counted as an event, so a replay never tries to read it.
                judged.cutLine = line;
                return judged;
            case Status::FAILED:
                return unreadable();
            case Status::TOO_LONG:
                return "has a line longer than a recording writes, line " + std::to_string(line);
            case Status::WHOLE: {
                // Origin lines are looked for only until the first event; after that the same
                // words are a fault.
                if (judged.events == 0) {
                    const OriginLine origin =
                        readOriginLine(next.text, judged.originLines, judged.origin);
                    if (origin == OriginLine::DAMAGED)
                        return "is damaged: line " + std::to_string(line) +
                               " does not say which game made it";
                    if (origin == OriginLine::READ) {
                        ++judged.originLines;
                        // Leaves the switch, not the loop: the next line may be an origin line
                        // too.
                        break;
                    }
                }
                const auto event = parseEvent(next.text);
                if (!event)
                    return "is damaged: line " + std::to_string(line) +
                           " is no event of a recording";
                // readFromTheStart takes this count as the number of events to replay, so it must
                // rise only for lines that parseEvent accepted.
                ++judged.events;
                if (event->kind == Kind::SHOWN) ++judged.shown;
                break;
            }
        }
    }
}

std::optional<std::string> RecordingText::judge(std::string_view text)
{
    RecordingInMemory source(text);
    auto judged = scan(source);
    if (auto* complaint = std::get_if<std::string>(&judged)) return std::move(*complaint);
    return std::nullopt;
}

std::variant<RecordingText, std::string> RecordingText::open(
    std::unique_ptr<RecordingSource> source)
{
    // Judged through a reference first, because the source is then moved into the RecordingText,
    // which reads it a second time as the replay goes.
    auto judged = scan(*source);
    if (auto* complaint = std::get_if<std::string>(&judged)) return std::move(*complaint);
    return RecordingText(std::move(source), std::get<Judged>(judged));
}

// The text must be a recording that judge() has no complaint about: for any other, open() gives a
// string and std::get throws std::bad_variant_access.
RecordingText::RecordingText(std::string text)
    : RecordingText(
          std::get<RecordingText>(open(std::make_unique<RecordingInMemory>(std::move(text)))))
{
}

RecordingOrigin RecordingText::originOf(std::string_view text)
{
    RecordingInMemory source(text);
    auto judged = scan(source);
    if (auto* read = std::get_if<Judged>(&judged)) return read->origin;
    // A text that is no whole recording gives an empty origin, even where its game line could be
    // read.
    return {};
}

RecordingText::RecordingText(std::unique_ptr<RecordingSource> source, const Judged& judged)
    : source_(std::move(source)), judged_(judged), cutLine_(judged.cutLine)
{
    // Reads the first event ahead, so a new RecordingText already stands before it.
    readFromTheStart();
}

void RecordingText::readFromTheStart()
{
    lines_ = std::make_unique<RecordingLines>(*source_, RECORDING_LINE_LARGEST);
    left_ = judged_.events;
    // The number of the first event's line: after the header and two origin lines that is 4.
    line_ = 2 + judged_.originLines;
    bool same = lines_->next().text == RECORDING_HEADER;  // judged already, unless it changed
    // Stops at the first line that is not whole; the loop steps over the origin lines without
    // judging their words again.
    for (std::size_t origin = 0; same && origin < judged_.originLines; ++origin)
        same = lines_->next().status == RecordingLines::Status::WHOLE;
    if (!same) {
        // With no events left the replay is at its end at once, and the fault tells why.
        left_ = 0;
        fault_ = "changed during the replay: its first lines are not what they were";
        return;
    }
    readNext();
}

void RecordingText::rewind() { readFromTheStart(); }

void RecordingText::endHere()
{
    // The judge's count in `judged_` is left alone, so rewind() still starts again with all the
    // events.
    left_ = 0;
    cutLine_.reset();
}

// The next event, read again: should it have changed since the judge read it, or could it not
// be read, the replay ends before it, as at the end of the recording.
void RecordingText::readNext()
{
    // The count, not the end of the source, decides when to stop, so a cut last line, or lines
    // added since the judging, are never read as events.
    if (atEnd()) return;
    const RecordingLines::Line line = lines_->next();
    std::optional<RecordingEvent> event;
    if (line.status == RecordingLines::Status::WHOLE) event = parseEvent(line.text);
    if (event) {
        nextEvent_ = std::move(*event);
        return;
    }
    left_ = 0;
    fault_ =
        line.status == RecordingLines::Status::FAILED
            ? "could not be read again at line " + std::to_string(line_) + ": " + source_->failure()
            : "changed during the replay: line " + std::to_string(line_) + " is not what it was";
}

void RecordingText::advance()
{
    --left_;
    ++line_;
    readNext();
}

}  // namespace vellumore
