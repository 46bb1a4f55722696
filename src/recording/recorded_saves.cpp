// The saved game's side of recording and replaying.
#include "recording/recorded_saves.hpp"

#include "recording/play_recorder.hpp"
#include "recording/replay_host.hpp"

namespace vellumore {

using Kind = RecordingEvent::Kind;

std::variant<std::string, FileError> RecordedSaves::read(std::size_t largest)
{
    auto result = kept_.read(largest);
    RecordingEvent event;
    if (const auto* bytes = std::get_if<std::string>(&result)) {
        event.kind = Kind::LOAD;
        event.bytes = *bytes;
    } else {
        event.kind = Kind::LOAD_FAILED;
        event.errorNumber = std::get<FileError>(result).errorNumber;
        event.position = std::get<FileError>(result).position;
    }
    // Recorded whether the load went well or not, before the game sees the result, so the
    // recording's order is the order of the game's requests.
    recorder_.record(event);
    return result;
}

std::optional<FileError> RecordedSaves::write(std::string_view bytes)
{
    const auto failure = kept_.write(bytes);
    RecordingEvent event;
    event.kind = failure ? Kind::SAVE_FAILED : Kind::SAVED;
    if (failure) {
        event.errorNumber = failure->errorNumber;
        event.position = failure->position;
    }
    recorder_.record(event);
    return failure;
}

std::variant<std::string, FileError> ReplaySaves::read(std::size_t largest)
{
    if (replay_.replaying()) {
        const RecordingEvent event = replay_.take({Kind::LOAD, Kind::LOAD_FAILED});
        // A failed load returns before `bytes_` is touched, so what an earlier load or save left
        // there stays.
        if (event.kind == Kind::LOAD_FAILED) return FileError{event.errorNumber, event.position};
        // Kept beyond this call: once the recording is over, a load with no later save is answered
        // from these bytes.
        bytes_ = event.bytes;
    }
    if (!bytes_) return live_.read(largest);
    // Gives up to one byte more than `largest`, so a saved game over the limit still comes out
    // over it: with largest 10, twelve bytes are cut to eleven.
    return bytes_->substr(0, largest + 1);
}

std::optional<FileError> ReplaySaves::write(std::string_view bytes)
{
    if (replay_.replaying()) {
        const RecordingEvent event = replay_.take({Kind::SAVED, Kind::SAVE_FAILED});
        if (event.kind == Kind::SAVE_FAILED) return FileError{event.errorNumber, event.position};
    } else if (auto failure = live_.write(bytes)) {
        return failure;
    }
    // Reached only when the save succeeded, recorded or live; both failures have returned, so a
    // failed save leaves the earlier bytes in place.
    bytes_ = std::string(bytes);
    return std::nullopt;
}

}  // namespace vellumore
