// Where a recording's text comes from: read a piece at a time from any place in it, so that a
// recording is judged as it is read and then replayed as it is read again, and a recording of
// any length costs the memory of a short one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellumore {

class RecordingSource {
public:
    virtual ~RecordingSource() = default;
    // How long the text says it is, before any of it is read, where that is known.
    virtual std::optional<std::uint64_t> size() const = 0;
    // Up to `room` bytes from `offset` into `into`: how many, 0 at the end, nothing when the
    // read failed (failure() says why).
    virtual std::optional<std::size_t> read(std::uint64_t offset, char* into, std::size_t room) = 0;
    // Why the last read failed, as a few words ("Input/output error").
    virtual std::string failure() const = 0;
};

// A recording held in memory (the page's, the tests'): owned, or seen in the caller's string.
class RecordingInMemory final : public RecordingSource {
public:
    explicit RecordingInMemory(std::string text) : owned_(std::move(text)), text_(owned_) {}
    explicit RecordingInMemory(std::string_view text) : text_(text) {}
    RecordingInMemory(const RecordingInMemory&) = delete;
    RecordingInMemory& operator=(const RecordingInMemory&) = delete;

    std::optional<std::uint64_t> size() const override { return text_.size(); }
    std::optional<std::size_t> read(std::uint64_t offset, char* into, std::size_t room) override
    {
        if (offset >= text_.size()) return 0;
        return text_.copy(into, room, static_cast<std::size_t>(offset));
    }
    std::string failure() const override { return {}; }

private:
    std::string owned_;
    std::string_view text_;
};

}  // namespace vellumore
