// The program's one watcher of its course, if a front end has set one.
#include "flow/play_watcher.hpp"

namespace vellumore {

namespace {
PlayWatcher* theWatcher = nullptr;
}  // namespace

void watchPlay(PlayWatcher* watcher) { theWatcher = watcher; }

PlayWatcher* playWatcher() { return theWatcher; }

}  // namespace vellumore
