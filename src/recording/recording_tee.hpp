// A recording that goes to two places at once: the file of --record and the kept game.
#pragma once

#include "recording/play_recorder.hpp"

namespace vellumore {

class RecordingTee final : public RecordingSink {
public:
    RecordingTee(RecordingSink& first, RecordingSink& second) : first_(first), second_(second) {}

    void writeLine(std::string_view line) override
    {
        first_.writeLine(line);
        second_.writeLine(line);
    }
    void flush() override
    {
        first_.flush();
        second_.flush();
    }

private:
    RecordingSink& first_;
    RecordingSink& second_;
};

}  // namespace vellumore
