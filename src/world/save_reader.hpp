// Reading the saved game's numbers from its bytes, by the rules the file has always been read by.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "world/save_record.hpp"

namespace vellumore {

// Bytes one at a time, with one of look-ahead.
class ByteSource {
public:
    static constexpr int END = -1;
    virtual ~ByteSource() = default;
    virtual int peek() = 0;   // the next byte as 0..255, or END when no data is left
    virtual void next() = 0;  // moves past the byte that peek shows
};

class TextSource final : public ByteSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    int peek() override;
    void next() override;

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

inline constexpr int END_OF_FILE_MARK = 26;
inline constexpr std::size_t NUMBER_TEXT_MAX = 255;
// The longest number text the game writes: a sign, seven digits, the point and an exponent
// of two digits with its sign, as in "-1.234568E-45".
inline constexpr std::size_t NUMBER_TEXT_LONGEST = 13;

// The next number, or nothing when no data is left or the end-of-file mark comes first.
// When asked, the length of its text: every character it took, also past the 255 kept.
std::optional<float> readNumber(ByteSource& in, std::size_t* textLength = nullptr);
// The 58 numbers of a record; nothing when fewer are there. What follows them is not read.
// When asked, the length of the longest number text read on the way.
std::optional<SaveRecord> readRecord(ByteSource& in, std::size_t* longestText = nullptr);

}  // namespace vellumore
