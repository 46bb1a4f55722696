// Bytes from a keyboard, as they arrive, in the game's keys: one decoder for every host that
// reads bytes (the plain host, the page).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pcscreen/escape_keys.hpp"
#include "pcscreen/typed_key.hpp"

namespace vellumore {

// How long a lone Escape waits for the rest of a sequence while the game waits for a key,
// as long as the full screen's (ncurses' escape delay).
constexpr int ESCAPE_DELAY_MS = 25;

// Characters in UTF-8, Enter as CR, LF or CR LF, and, from a keyboard, the escape sequences
// of arrows, editing and function keys. A character or a sequence that a read cuts off is
// held for the next bytes, so a key split across reads stays one key. Escape and a character
// that begins no sequence (as Alt and a letter send) is the Escape key and that character, as
// in full screen; keys with Shift or Ctrl held and characters the PC cannot show mean nothing
// to the game, and broken UTF-8 is skipped.
class KeyDecoder {
public:
    struct Options {
        bool breakKey = true;         // Ctrl+C is the break key; else its byte is a character
        bool escapeSequences = true;  // Escape begins a key's sequence; else it is Escape alone
        // A keyboard's editing characters, read as keyboardKey reads them; without, each
        // character as typedKey reads it (bytes from a pipe, exactly as they come).
        std::optional<EditingCharacters> keyboard;
    };
    explicit KeyDecoder(Options options) : options_(options) {}

    // The keys of what has come; what ends mid-key is held.
    std::vector<TypedKey> decode(std::string_view bytes);
    // An Escape is held that the rest of a sequence may still follow.
    bool holdsEscape() const;
    // Nothing follows what has come: a lone Escape held is the Escape key, and any other key
    // begun is dropped.
    std::vector<TypedKey> flush();

private:
    std::size_t decodeFrom(std::string_view bytes, std::vector<TypedKey>& out);
    void character(char32_t code, std::vector<TypedKey>& out);

    Options options_;
    std::string held_;                  // read but not yet a whole key
    bool afterCarriageReturn_ = false;  // a line feed right after it belongs to the same Enter
    SequenceRest noise_ = SequenceRest::NONE;  // within a sequence too long for a key: it goes
};

}  // namespace vellumore
