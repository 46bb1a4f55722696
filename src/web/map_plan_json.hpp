// The map's plan for the page, as JSON: the grid, every room's name, cell and ways out, and
// the bends. The page draws from it alone, so the plan has one source, the game's tables.
#pragma once

#include <string>

namespace vellumore {

// {"columns": 16, "rows": 14,
//  "rooms": [null, {"name": "...", "column": 4, "row": 1, "exits": [n, s, e, w, up, down]}, ...],
//  "bends": [{"from": 68, "direction": "south", "to": 74, "route": [[21, 17], ...]}]}
// with the rooms at their ids and 0 for no way out.
std::string mapPlanJson();

}  // namespace vellumore
