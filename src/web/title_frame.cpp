// Run at build time, in Node: the title screen as the page's terminal widget is first sent it,
// and its lines as the reading view is first handed them, made by the game's own run up to its
// first wait for a key; and the same of the game's answer to that key (the question about a
// saved game), up to its next wait. The page shows them at once, so the title stands and a key
// is answered while the game's WebAssembly is still on its way; the game's first screens then
// bring the same again. With them, the facts the page shares with the game
// (web/page_facts.hpp), which the page's script and style sheets are built with.
// node vellumore_title_frame.js FILE: the title's widget update, its reading view's finished
// lines and current line, the same three of the answer (its update from the title's screen,
// its lines added to the title's), and the facts, each after a NUL but the first.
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

// Keeps the screen the game shows when it first waits, then hands it one key (the title's
// "any key") and keeps the screen it answers with at its next wait, and then asks the program
// to stop.
class TitleHost final : public Host {
public:
    // What the game showed at one of its waits: the screen and the reading view's lines as the
    // browser's host hands them over, what each present changed added up since the wait before.
    struct Shown {
        ScreenImage screen;
        ReadingUpdate lines;
        int readingUpdates = 0;
    };

    void present(const Screen& screen) override
    {
        if (waits_ >= 2) return;
        Shown& shown = waits_ == 0 ? title_ : answer_;
        shown.screen = ScreenImage::of(screen);
        const ReadingUpdate update = reading_.update(screen.log());
        if (update.changed) {
            shown.lines.finished += update.finished;
            shown.lines.current = update.current;
            ++shown.readingUpdates;
        }
    }
    std::optional<Key> takeKey() override
    {
        if (waits_ != 1 || keyGiven_) return std::nullopt;
        keyGiven_ = true;
        return Key(1, '\r');
    }
    void waitForKeyOrTick(double) override { ++waits_; }
    void waitForTick(double) override { ++waits_; }
    double ticksSinceMidnight() override { return 0; }
    bool breakRequested() override { return waits_ >= 2; }

    bool waitedTwice() const { return waits_ >= 2; }
    const Shown& title() const { return title_; }
    const Shown& answer() const { return answer_; }

private:
    Shown title_;
    Shown answer_;
    ReadingLines reading_;
    int waits_ = 0;
    bool keyGiven_ = false;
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
    if (!host.waitedTwice()) {
        std::fputs("vellumore_title_frame: the game did not wait for a key twice\n", stderr);
        return STATUS_FAILURE;
    }
    // The page takes the game's first update of the reading view at each of the two screens
    // for the one it showed only when that one update brought all of it.
    if (host.title().readingUpdates != 1 || host.answer().readingUpdates != 1) {
        std::fputs("vellumore_title_frame: a screen's lines came in more than one update\n",
                   stderr);
        return STATUS_FAILURE;
    }
    const TitleHost::Shown& title = host.title();
    const TitleHost::Shown& answer = host.answer();
    const std::string frame =
        screenUpdate(nullptr, title.screen) + '\0' + title.lines.finished + '\0' +
        title.lines.current + '\0' + screenUpdate(&title.screen, answer.screen) + '\0' +
        answer.lines.finished + '\0' + answer.lines.current + '\0' + pageFactsJson();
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
