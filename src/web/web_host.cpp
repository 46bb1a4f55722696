// The browser's host: drawing, keys and waits through the page's terminal widget.
#include "web/web_host.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "pcscreen/real_clock.hpp"
#include "web/screen_update.hpp"

namespace vellumore {

namespace {

// clang-format off
EM_JS(void, terminalWrite, (const char* text, int length), {
    Module.vellumoreTerminal.write(UTF8ToString(text, length));
});

EM_JS(void, readingLinesShown, (const char* finished, int finishedLength, const char* current,
                                int currentLength), {
    if (Module.vellumoreReading) {
        Module.vellumoreReading.linesShown(UTF8ToString(finished, finishedLength),
                                           UTF8ToString(current, currentLength));
    }
});

// The lines of a run that caught up with a recording, all at once.
EM_JS(void, readingCaughtUp, (const char* finished, int finishedLength, const char* current,
                              int currentLength), {
    if (Module.vellumoreReading) {
        Module.vellumoreReading.catchUp(UTF8ToString(finished, finishedLength),
                                        UTF8ToString(current, currentLength));
    }
});

// A replay jumps to a command: the reading view's lines go, and the page holds what it
// would draw on the way.
EM_JS(void, readingStartsOver, (), {
    if (Module.vellumoreReading) Module.vellumoreReading.startOver();
});

// The lines of a replay that jumped to a command, in place of those shown.
EM_JS(void, readingSteppedTo, (const char* finished, int finishedLength, const char* current,
                               int currentLength), {
    if (Module.vellumoreReading) {
        Module.vellumoreReading.steppedTo(UTF8ToString(finished, finishedLength),
                                          UTF8ToString(current, currentLength));
    }
});

// What the keys sent, as UTF-8 in memory the caller frees; null when nothing came.
EM_JS(char*, terminalTakeInput, (), {
    const text = Module.vellumoreTerminal.takeInput();
    if (!text) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const bytes = _malloc(size);
    stringToUTF8(text, bytes, size);
    return bytes;
});

// The game's one wait: Asyncify puts the program aside until the page's promise settles,
// and the page's event loop runs meanwhile.
EM_ASYNC_JS(void, terminalWaitForInput, (int milliseconds), {
    await Module.vellumoreTerminal.waitForInput(milliseconds);
});
// clang-format on

}  // namespace

void WebHost::present(const Screen& screen)
{
    if (!held_) return show(screen);
    // The lines are taken as they come: the log keeps only the latest of them.
    heldScreen_ = &screen;
    const ReadingUpdate lines = reading_.update(screen.log());
    heldLines_.finished += lines.finished;
    heldLines_.current = lines.current;
    heldLines_.changed = heldLines_.changed || lines.changed;
}

void WebHost::release()
{
    if (!held_) return;
    held_ = false;
    const int finished = static_cast<int>(heldLines_.finished.size());
    const int current = static_cast<int>(heldLines_.current.size());
    if (jumped_)
        readingSteppedTo(heldLines_.finished.data(), finished, heldLines_.current.data(), current);
    else if (heldLines_.changed)
        readingCaughtUp(heldLines_.finished.data(), finished, heldLines_.current.data(), current);
    jumped_ = false;
    heldLines_ = {};
    if (heldScreen_ != nullptr) show(*heldScreen_);
    heldScreen_ = nullptr;
}

void WebHost::startOver()
{
    held_ = true;
    jumped_ = true;
    heldScreen_ = nullptr;  // the screen of the run before is gone with it
    heldLines_ = {};
    reading_ = {};
    readingStartsOver();
}

void WebHost::show(const Screen& screen)
{
    const ScreenImage next = ScreenImage::of(screen);
    const std::string update = screenUpdate(shownValid_ ? &shown_ : nullptr, next);
    if (!update.empty()) terminalWrite(update.data(), static_cast<int>(update.size()));
    shown_ = next;
    shownValid_ = true;
    const ReadingUpdate lines = reading_.update(screen.log());
    if (lines.changed) {
        readingLinesShown(lines.finished.data(), static_cast<int>(lines.finished.size()),
                          lines.current.data(), static_cast<int>(lines.current.size()));
    }
}

// The page holds at most a type-ahead's worth of typing, and the keys waiting here are as
// many at the most: past that they are lost, as on a keyboard whose buffer is full, so a paste
// of any size costs the same memory. The break key is never lost.
void WebHost::gatherInput()
{
    const std::unique_ptr<char, decltype(&std::free)> text(terminalTakeInput(), &std::free);
    if (!text) return;
    // The widget sends each key whole: what is held at the end is a lone Escape, or nothing
    // of a key.
    std::vector<TypedKey> keys = decoder_.decode(text.get());
    for (TypedKey& typed : decoder_.flush()) keys.push_back(std::move(typed));
    for (TypedKey& typed : keys) {
        if (typed.kind == TypedKey::Kind::BREAK)
            breakPressed_ = true;
        else if (typed.kind == TypedKey::Kind::KEY && pending_.size() < TYPE_AHEAD_MAX)
            pending_.push(std::move(typed.key));
    }
}

std::optional<Key> WebHost::takeKey()
{
    gatherInput();
    if (pending_.empty()) return std::nullopt;
    return pending_.take();
}

// A wait shows what was held: a replay stands at the command it jumped to.
void WebHost::waitForKeyOrTick(double tickDeadline)
{
    release();
    gatherInput();
    if (!pending_.empty() || breakPressed_) return;
    terminalWaitForInput(millisecondsUntil(tickDeadline, ticksSinceMidnight()));
}

// The type-ahead is full: keys that come meanwhile wait here, and only the clock or the break
// key ends the wait. New input ends it early too; the console then looks at the clock again.
void WebHost::waitForTick(double tickDeadline)
{
    release();
    gatherInput();
    if (breakPressed_) return;
    terminalWaitForInput(millisecondsUntil(tickDeadline, ticksSinceMidnight()));
}

double WebHost::ticksSinceMidnight() { return realTicksSinceMidnight(); }

bool WebHost::breakRequested()
{
    gatherInput();
    return breakPressed_;
}

}  // namespace vellumore
