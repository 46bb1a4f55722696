// Lines of a recording read a block at a time.
#include "recording/recording_lines.hpp"

#include <cstring>

namespace vellumore {

namespace {

constexpr std::size_t BLOCK = 64 * 1024;

}  // namespace

// When next() calls fill(), at most longest + 1 unread bytes remain, so after the move at least
// BLOCK + 1 bytes are free. A read is thus never asked for 0 bytes, and a 0 from the source can
// only mean the end.
RecordingLines::RecordingLines(RecordingSource& source, std::size_t longest)
    : source_(source), longest_(longest), buffer_(BLOCK + longest + 2, '\0')
{
}

bool RecordingLines::fill()
{
    // The unread bytes move to the front, over the text of lines given earlier: a Line's view ends
    // here.
    if (start_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, filled_ - start_);
        filled_ -= start_;
        start_ = 0;
    }
    const auto got = source_.read(read_, buffer_.data() + filled_, buffer_.size() - filled_);
    if (!got) return false;
    if (*got == 0) ended_ = true;
    filled_ += *got;
    read_ += *got;
    return true;
}

RecordingLines::Line RecordingLines::next()
{
    std::size_t searched = start_;
    for (;;) {
        const char* begin = buffer_.data() + searched;
        const void* feed = std::memchr(begin, '\n', filled_ - searched);
        if (feed != nullptr) {
            const auto end =
                static_cast<std::size_t>(static_cast<const char*>(feed) - buffer_.data());
            std::string_view line(buffer_.data() + start_, end - start_);
            // Steps past the feed before the length is judged, so a line TOO_LONG here is not
            // given twice.
            start_ = end + 1;
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (line.size() > longest_) return {Status::TOO_LONG, line.substr(0, longest_)};
            return {Status::WHOLE, line};
        }
        const std::string_view rest(buffer_.data() + start_, filled_ - start_);
        // One more byte may be the carriage return of a CR LF.
        if (rest.size() > longest_ + 1) return {Status::TOO_LONG, rest.substr(0, longest_)};
        if (ended_) {
            // The next call finds nothing left and returns END.
            start_ = filled_;
            if (rest.empty()) return {Status::END, {}};
            if (rest.size() > longest_) return {Status::TOO_LONG, rest.substr(0, longest_)};
            return {Status::CUT, rest};
        }
        // With start_ 10 and filled_ 25, the 15 bytes without a feed move to 0..14, and the search
        // resumes at 15.
        searched = filled_ - start_;  // where the search goes on once the buffer has moved
        if (!fill()) return {Status::FAILED, {}};
    }
}

}  // namespace vellumore
