// Texts of the game that the end-to-end tests wait for on the screen.
#pragma once

namespace vellumore::e2e {

inline constexpr const char* TITLE = "@@@ Vellumore @@@";
inline constexpr const char* LOAD_QUESTION = "Are you playing a saved game (y/n)?";
inline constexpr const char* FIRST_ROOM = "Inside a Small Tavern";

}  // namespace vellumore::e2e
