// The saved game in a recording: the store that writes down what each load read and how each
// save ended, and the store of a replay, which gives those back and keeps its saves in memory.
#pragma once

#include <optional>
#include <string>

#include "console/save_store.hpp"

namespace vellumore {

class PlayRecorder;
class ReplayHost;

// The player's store, with each load's bytes (or its failure) and each save's end recorded:
// a replay needs no saved game of its own.
class RecordedSaves final : public SaveStore {
public:
    RecordedSaves(SaveStore& kept, PlayRecorder& recorder) : kept_(kept), recorder_(recorder) {}

    std::variant<std::string, FileError> read(std::size_t largest) override;
    std::optional<FileError> write(std::string_view bytes) override;

private:
    SaveStore& kept_;
    PlayRecorder& recorder_;
};

// Within the recording a replay touches no saved game on disk: a load gives what the
// recorded one read, a save ends as the recorded one did and keeps its bytes in memory. Once
// the recording is over the game is live: a save goes to the player's store (`live`) as any
// game's does, and is kept in memory too when it succeeds; a load reads what this run saved or
// loaded last, so that the game played on is the recorded one, and the live store where the
// run has held no saved game.
class ReplaySaves final : public SaveStore {
public:
    ReplaySaves(ReplayHost& replay, SaveStore& live) : replay_(replay), live_(live) {}

    std::variant<std::string, FileError> read(std::size_t largest) override;
    std::optional<FileError> write(std::string_view bytes) override;

private:
    ReplayHost& replay_;
    SaveStore& live_;
    std::optional<std::string> bytes_;
};

}  // namespace vellumore
