// The facts of the game that the page needs too, as JSON, so that the page never keeps a copy
// of its own that could drift. The game hands them over at run time (page_constants.cpp), and
// the build hands the same to the page's script (title_frame.cpp), for what the page shows
// before the game has come.
#pragma once

#include <string>

namespace vellumore {

// {"saveFileLargest": 900, ..., "screenColumns": 80, "screenRows": 25, "gameForeground": 10,
//  "gameBackground": 2, "plainForeground": 7, "plainBackground": 0,
//  "palette": [{"name": "black", "rgb": "#000000"}, ...], "ansiOfPc": [0, 4, ...],
//  "breakKey": "\u0003", "loadQuestion": "..."}: the numbers by name, the PC's colours by
// number, the ANSI colour of each of the first eight.
std::string pageFactsJson();

}  // namespace vellumore
