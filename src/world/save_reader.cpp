// The reader of the saved game's numbers: blanks, commas and line ends part them; lines do not.
#include "world/save_reader.hpp"

#include <algorithm>
#include <string>

#include "console/number_text.hpp"

namespace vellumore {

namespace {

constexpr int BLANK = ' ';
constexpr int TAB = '\t';
constexpr int LINE_FEED = '\n';
constexpr int CARRIAGE_RETURN = '\r';
constexpr int COMMA = ',';

bool endsNumber(int ch)
{
    return ch == BLANK || ch == COMMA || ch == CARRIAGE_RETURN || ch == ByteSource::END ||
           ch == END_OF_FILE_MARK;
}

void skip(ByteSource& in, int ch)
{
    if (in.peek() == ch) in.next();
}

// A carriage return and the line feed right after it, if there is one.
void takeLineEnd(ByteSource& in)
{
    in.next();
    skip(in, LINE_FEED);
}

// What belongs to the character that ended a number goes with it; the rest stays for the next.
void takeSeparator(ByteSource& in)
{
    switch (in.peek()) {
        case BLANK:
            while (in.peek() == BLANK || in.peek() == TAB || in.peek() == LINE_FEED) in.next();
            if (in.peek() == COMMA) {
                in.next();
            } else if (in.peek() == CARRIAGE_RETURN) {
                takeLineEnd(in);
            }
            break;
        case COMMA:
            in.next();
            break;
        case CARRIAGE_RETURN:
            takeLineEnd(in);
            break;
        default:  // the end of the data, or the end-of-file mark, which the next read meets
            break;
    }
}

}  // namespace

int TextSource::peek() { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : END; }

void TextSource::next()
{
    if (at_ < text_.size()) ++at_;
}

std::optional<float> readNumber(ByteSource& in, std::size_t* textLength)
{
    while (in.peek() == BLANK) in.next();
    if (in.peek() == ByteSource::END || in.peek() == END_OF_FILE_MARK) return std::nullopt;
    std::string text;
    std::size_t length = 0;
    for (int ch = in.peek(); !endsNumber(ch); ch = in.peek()) {
        in.next();
        ++length;
        if (ch == TAB || ch == LINE_FEED) continue;
        if (text.size() < NUMBER_TEXT_MAX) text.push_back(static_cast<char>(ch));
    }
    takeSeparator(in);
    if (textLength != nullptr) *textLength = length;
    return parseNumber(text);
}

std::optional<SaveRecord> readRecord(ByteSource& in, std::size_t* longestText)
{
    SaveRecord record{};
    for (float& value : record) {
        std::size_t length = 0;
        const std::optional<float> number = readNumber(in, &length);
        if (!number) return std::nullopt;
        if (longestText != nullptr) *longestText = std::max(*longestText, length);
        value = *number;
    }
    return record;
}

}  // namespace vellumore
