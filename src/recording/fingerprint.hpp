// A short fingerprint of bytes (FNV-1a, 64 bits), written as sixteen hexadecimal digits: what
// a recording holds of the game that made it and of the screens it showed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vellumore {

class Screen;

class Fingerprint {
public:
    // A text with its length, so that no two sequences of texts give the same bytes.
    void add(std::string_view text)
    {
        add(static_cast<std::int64_t>(text.size()));
        for (char c : text) byte(static_cast<unsigned char>(c));
    }
    void add(std::int64_t number)
    {
        for (int shift = 0; shift < 64; shift += 8)
            byte(static_cast<unsigned char>(static_cast<std::uint64_t>(number) >> shift));
    }
    std::string hex() const
    {
        constexpr char DIGITS[] = "0123456789abcdef";
        std::string text;
        for (int shift = 60; shift >= 0; shift -= 4) text += DIGITS[(hash_ >> shift) & 15];
        return text;
    }

private:
    void byte(unsigned char value)
    {
        hash_ ^= value;
        hash_ *= 0x100000001b3ULL;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

inline constexpr std::size_t FINGERPRINT_DIGITS = 16;

// Every cell of the screen (character and colours) and the cursor.
std::string screenFingerprint(const Screen& screen);

}  // namespace vellumore
