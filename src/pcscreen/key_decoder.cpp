// The bytes of keys in the game's form, a key at a time, with what a read cut off held over.
#include "pcscreen/key_decoder.hpp"

#include "pcscreen/escape_keys.hpp"
#include "pcscreen/pc_charset.hpp"

namespace vellumore {

namespace {

constexpr char ESCAPE = '\x1b';

}  // namespace

void KeyDecoder::character(char32_t code, std::vector<TypedKey>& out)
{
    if (code == BREAK_KEY && !options_.breakKey) {
        out.push_back({TypedKey::Kind::KEY, Key(1, static_cast<char>(BREAK_KEY))});
        return;
    }
    TypedKey typed = options_.keyboard ? keyboardKey(code, *options_.keyboard) : typedKey(code);
    if (typed.kind != TypedKey::Kind::NOTHING) out.push_back(std::move(typed));
}

// The bytes taken: those of whole keys, and of what was dropped.
std::size_t KeyDecoder::decodeFrom(std::string_view bytes, std::vector<TypedKey>& out)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::string_view rest = bytes.substr(at);
        if (noise_ != SequenceRest::NONE) {
            // The rest of a sequence too long for a key, however the reads cut it.
            const EscapeSequence noise = readRestOfSequence(rest, noise_);
            at += noise.length;
            noise_ = noise.goesOn;
            continue;
        }
        const bool afterCr = afterCarriageReturn_;
        if (rest[0] == ESCAPE && options_.escapeSequences) {
            // A sequence may follow, or nothing; with anything else after it, as with Alt
            // held, it is the Escape key, and what follows is read as it comes.
            if (rest.size() == 1) break;
            const EscapeSequence sequence = readEscapeSequence(rest);
            if (sequence.length == 0) break;  // the rest is on its way
            afterCarriageReturn_ = false;
            at += sequence.length;
            noise_ = sequence.goesOn;
            if (!sequence.key.empty()) out.push_back({TypedKey::Kind::KEY, sequence.key});
            continue;
        }
        const Utf8Char next = decodeUtf8(rest);
        if (next.status == Utf8Char::Status::INCOMPLETE) break;
        at += next.length;
        afterCarriageReturn_ = next.status == Utf8Char::Status::COMPLETE && next.glyph == '\r';
        if (next.status == Utf8Char::Status::INVALID) continue;
        if (next.glyph == '\n' && afterCr) continue;  // CR LF is one Enter
        character(next.glyph, out);
    }
    return at;
}

std::vector<TypedKey> KeyDecoder::decode(std::string_view bytes)
{
    std::vector<TypedKey> out;
    if (held_.empty()) {
        const std::size_t taken = decodeFrom(bytes, out);
        held_.assign(bytes.substr(taken));
    } else {
        held_.append(bytes);
        held_.erase(0, decodeFrom(held_, out));
    }
    return out;
}

bool KeyDecoder::holdsEscape() const { return !held_.empty() && held_[0] == ESCAPE; }

std::vector<TypedKey> KeyDecoder::flush()
{
    std::vector<TypedKey> out;
    if (held_ == std::string_view(&ESCAPE, 1)) {
        afterCarriageReturn_ = false;
        out.push_back({TypedKey::Kind::KEY, held_});
    }
    held_.clear();
    noise_ = SequenceRest::NONE;
    return out;
}

}  // namespace vellumore
