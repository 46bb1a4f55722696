// A record of the game beside its screen, for any front end: the host that passes everything
// on to the one shown, and hands the finished lines to a record each time the screen is shown.
#pragma once

#include "console/host.hpp"

namespace vellumore {

class TextLog;

// Where the game's lines go besides the screen: a transcript file, say.
class LineRecord {
public:
    virtual ~LineRecord() = default;
    // The lines finished since the last call, and the unfinished one as it stands now.
    virtual void record(const TextLog& log) = 0;
};

// Each time the game presents its screen, before it waits for a key, a line or a pause to
// end, the log goes to the record as well. So the record is up to date at every prompt.
class RecordingHost final : public Host {
public:
    RecordingHost(Host& shown, LineRecord& record) : shown_(shown), record_(record) {}

    void present(const Screen& screen) override;
    std::optional<Key> takeKey() override { return shown_.takeKey(); }
    void waitForKeyOrTick(double tickDeadline) override { shown_.waitForKeyOrTick(tickDeadline); }
    void waitForTick(double tickDeadline) override { shown_.waitForTick(tickDeadline); }
    double ticksSinceMidnight() override { return shown_.ticksSinceMidnight(); }
    double ticksForRoll() override { return shown_.ticksForRoll(); }
    bool breakRequested() override { return shown_.breakRequested(); }
    void waitWatched(double tickDeadline) override { shown_.waitWatched(tickDeadline); }
    bool keyWanted(const Screen& screen) override { return shown_.keyWanted(screen); }
    void lineEntered(const Screen& screen) override { shown_.lineEntered(screen); }

private:
    Host& shown_;
    LineRecord& record_;
};

}  // namespace vellumore
