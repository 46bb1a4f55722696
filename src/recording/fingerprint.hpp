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
    // The same as add(number) for a number of three bytes, the five zero bytes above them
    // taken at once: a zero byte only multiplies by the prime. A screen's cells are so.
    void addThreeBytes(std::uint32_t number)
    {
        byte(static_cast<unsigned char>(number));
        byte(static_cast<unsigned char>(number >> 8));
        byte(static_cast<unsigned char>(number >> 16));
        hash_ *= PRIME_TO_THE_FIFTH;
    }
    std::string hex() const
    {
        constexpr char DIGITS[] = "0123456789abcdef";
        std::string text;
        for (int shift = 60; shift >= 0; shift -= 4) text += DIGITS[(hash_ >> shift) & 15];
        return text;
    }

private:
    static constexpr std::uint64_t PRIME = 0x100000001b3ULL;
    static constexpr std::uint64_t PRIME_TO_THE_FIFTH = PRIME * PRIME * PRIME * PRIME * PRIME;
    void byte(unsigned char value)
    {
        hash_ ^= value;
        hash_ *= PRIME;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

inline constexpr std::size_t FINGERPRINT_DIGITS = 16;

// Every cell of the screen (character and colours) and the cursor.
std::string screenFingerprint(const Screen& screen);

}  // namespace vellumore
