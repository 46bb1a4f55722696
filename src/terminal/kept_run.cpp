// Finding, resuming and writing the kept game of the folder the game is started in.
#include "terminal/kept_run.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "flow/game_origin.hpp"

namespace vellumore {

namespace {

// Carries one run's kept game from start to end. Resuming opens the state folder and judges the
// file in it; keeping reuses that open folder, or opens it itself, and then holds the file that
// takes the new recording. Both need the state path and the folder name found at construction. A
// run then closes with abandon() if the game never started, or with finish().
constexpr const char* NOTHING_TO_RESUME = "there is no game to resume in this folder";

}  // namespace

KeptRun::KeptRun()
    : statePath_(stateFolderPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))),
      folder_(currentFolder())
{
}

std::optional<RecordingText> KeptRun::resume(RunFiles& files, std::string& failure)
{
    if (!statePath_) {
        failure = std::string(NOTHING_TO_RESUME) +
                  " (neither XDG_STATE_HOME nor HOME names a "
                  "folder to keep games in)";
        return std::nullopt;
    }
    if (!folder_) {
        failure = "the current folder has no name to resume a game by";
        return std::nullopt;
    }
    struct stat there {};
    // Only ENOENT counts as nothing kept; after any other stat failure StateFolder::open gets to
    // give its own reason.
    if (::stat(statePath_->c_str(), &there) != 0 && errno == ENOENT) {
        failure = NOTHING_TO_RESUME;  // no game was ever kept
        return std::nullopt;
    }
    auto opened = StateFolder::open(*statePath_, false);
    if (auto* why = std::get_if<std::string>(&opened)) {
        failure = *why;
        return std::nullopt;
    }
    state_.emplace(std::move(std::get<StateFolder>(opened)));
    // Set before the file is opened, since the refusals below name it too.
    resumedPath_ = state_->pathOf(keptGameName(*folder_));
    auto kept = openKeptGame(*state_, *folder_, files);
    if (std::holds_alternative<NothingKept>(kept)) {
        failure = NOTHING_TO_RESUME;
        return std::nullopt;
    }
    if (auto* why = std::get_if<std::string>(&kept)) {
        failure = *why;
        return std::nullopt;
    }
    auto judged = RecordingText::open(std::move(std::get<std::unique_ptr<RecordingSource>>(kept)));
    const std::string named = "the kept game '" + resumedPath_ + "' ";
    if (auto* fault = std::get_if<std::string>(&judged)) {
        failure = named + *fault + "; it was left as it is";
        return std::nullopt;
    }
    if (const auto other = otherRules(std::get<RecordingText>(judged).origin())) {
        failure = named + *other + "; it was left as it is";
        return std::nullopt;
    }
    return std::move(std::get<RecordingText>(judged));
}

void KeptRun::keep(RunFiles& files, const RecordingText* resumed)
{
    if (!statePath_ || !folder_) return;  // nowhere to keep it: said in --help
    try {
        // Already open when resume() came this far; a new game opens it here.
        if (!state_) {
            auto opened = StateFolder::open(*statePath_, true);
            if (auto* why = std::get_if<std::string>(&opened))
                throw std::runtime_error("the game was not kept: " + *why);
            state_.emplace(std::move(std::get<StateFolder>(opened)));
        }
        file_.emplace(*state_, *folder_, files);
        if (resumed != nullptr) file_->replacesOnceAtEnd(*resumed);
    } catch (const std::exception& why) {
        // The exception stops here and the game goes on: without a file_, sink() is null and
        // finish() returns this text.
        failure_ = why.what();
    }
}

void KeptRun::abandon()
{
    if (file_) file_->abandon();
    file_.reset();
}

std::string KeptRun::finish(bool ended)
{
    // Empty as well when keep() was not called or had nowhere to write.
    if (!file_) return failure_;
    return file_->finish(ended);
}

}  // namespace vellumore
