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

// A replay touches no saved game on disk: a load gives what the recorded one read, a save
// ends as the recorded one did and keeps its bytes in memory; after the recording, loads
// read what was saved or loaded last.
class ReplaySaves final : public SaveStore {
public:
    explicit ReplaySaves(ReplayHost& replay) : replay_(replay) {}

    std::variant<std::string, FileError> read(std::size_t largest) override;
    std::optional<FileError> write(std::string_view bytes) override;

private:
    ReplayHost& replay_;
    std::optional<std::string> bytes_;
};

}  // namespace vellumore
