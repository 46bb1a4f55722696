// Run at build time, in Node: the title screen as the page's terminal widget is first sent it,
// and its lines as the reading view is first handed them, made by the game's own run up to its
// first wait for a key. The page shows them at once, so the title stands while the game's
// WebAssembly is still on its way; the game's first screen then brings the same again. With
// them, the facts the page shares with the game (web/page_facts.hpp), which the page's
// script and style sheets are built with.
// node vellumore_title_frame.js FILE: the widget's update, the reading view's finished lines,
// its current line and the facts, each after a NUL but the first.
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "console/host.hpp"
#include "console/save_store.hpp"
#include "console/screen.hpp"
#include "flow/program_end.hpp"
#include "pcscreen/screen_image.hpp"
#include "web/page_facts.hpp"
#include "web/reading_lines.hpp"
#include "web/screen_update.hpp"

using namespace vellumore;

namespace {

// Keeps the screen the game shows when it first waits, and then asks the program to stop.
class TitleHost final : public Host {
public:
    void present(const Screen& screen) override
    {
        if (waited_) return;
        shown_ = ScreenImage::of(screen);
        // As the browser's host hands them over: what each present changed, added up.
        const ReadingUpdate update = reading_.update(screen.log());
        if (update.changed) {
            lines_.finished += update.finished;
            lines_.current = update.current;
            ++readingUpdates_;
        }
    }
    std::optional<Key> takeKey() override { return std::nullopt; }
    void waitForKeyOrTick(double) override { waited_ = true; }
    void waitForTick(double) override { waited_ = true; }
    double ticksSinceMidnight() override { return 0; }
    bool breakRequested() override { return waited_; }

    bool waited() const { return waited_; }
    const ScreenImage& shown() const { return shown_; }
    const ReadingUpdate& lines() const { return lines_; }
    // The page takes the game's first update of the reading view for the one it showed only
    // when that one update brought all of it.
    bool linesInOneUpdate() const { return readingUpdates_ == 1; }

private:
    ScreenImage shown_;
    ReadingLines reading_;
    ReadingUpdate lines_;
    int readingUpdates_ = 0;
    bool waited_ = false;
};

// No saved game: the title comes before the question about one.
class NoSaves final : public SaveStore {
public:
    std::variant<std::string, FileError> read(std::size_t) override
    {
        return FileError{ERROR_FILE_NOT_FOUND, LOAD_OPEN};
    }
    std::optional<FileError> write(std::string_view) override
    {
        return FileError{ERROR_PERMISSION_DENIED, SAVE_CREATE};
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: vellumore_title_frame FILE\n", stderr);
        return STATUS_FAILURE;
    }
    TitleHost host;
    NoSaves saves;
    std::string failure;
    playToTheEnd(host, saves, RunSetup{.completion = true}, failure);
    if (!host.waited()) {
        std::fputs("vellumore_title_frame: the game never waited for a key\n", stderr);
        return STATUS_FAILURE;
    }
    if (!host.linesInOneUpdate()) {
        std::fputs("vellumore_title_frame: the title's lines came in more than one update\n",
                   stderr);
        return STATUS_FAILURE;
    }
    const std::string frame = screenUpdate(nullptr, host.shown()) + '\0' + host.lines().finished +
                              '\0' + host.lines().current + '\0' + pageFactsJson();
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return STATUS_FAILURE;
    }
    const bool written = std::fwrite(frame.data(), 1, frame.size(), file) == frame.size();
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[1]);
        return STATUS_FAILURE;
    }
    return STATUS_OK;
}
