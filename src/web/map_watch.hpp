// The page's map follows the game: what the game presents is told to the map view that the
// page sets as `Module.vellumoreMap` (web/map.js), which draws from the plan the game gives.
#pragma once

namespace vellumore {

class PlayWatcher;

// The watcher that tells the page's map of each new game, each load and each room
// presented. Without a map view on the page it tells nobody.
PlayWatcher& thePageMap();

}  // namespace vellumore
