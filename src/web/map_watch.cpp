// The page's map follows the game: the watcher that tells it, and the plan it draws from.
#include "web/map_watch.hpp"

#include <emscripten.h>

#include <string>

#include "flow/play_watcher.hpp"
#include "web/map_plan_json.hpp"

namespace vellumore {

namespace {

// clang-format off
EM_JS(void, mapGameStarted, (), {
    if (Module.vellumoreMap) Module.vellumoreMap.gameStarted();
});
EM_JS(void, mapSavedGameLoaded, (), {
    if (Module.vellumoreMap) Module.vellumoreMap.savedGameLoaded();
});
EM_JS(void, mapRoomPresented, (int room, int lit), {
    if (Module.vellumoreMap) Module.vellumoreMap.roomPresented(room, lit !== 0);
});
// clang-format on

class PageMapWatcher final : public PlayWatcher {
public:
    void gameStarted() override { mapGameStarted(); }
    void savedGameLoaded() override { mapSavedGameLoaded(); }
    void roomPresented(RoomId room, bool lit) override { mapRoomPresented(room, lit ? 1 : 0); }
};

}  // namespace

PlayWatcher& thePageMap()
{
    static PageMapWatcher watcher;
    return watcher;
}

}  // namespace vellumore

extern "C" {

// The map's plan as JSON, for the page to draw from; made once, kept for the page's life.
EMSCRIPTEN_KEEPALIVE const char* vellumore_map_plan()
{
    static const std::string json = vellumore::mapPlanJson();
    return json.c_str();
}

}  // extern "C"
