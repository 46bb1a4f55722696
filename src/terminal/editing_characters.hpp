// The editing characters of the terminal the keys come from, as its settings name them.
#pragma once

#include <termios.h>

#include "pcscreen/typed_key.hpp"

namespace vellumore {

// stty's erase, kill, werase and susp of these modes; a setting that is off, or that is no
// ASCII character, is none.
EditingCharacters editingCharactersOf(const termios& modes);

// The same of the terminal on `fd`, read now; none where it has no modes to read.
EditingCharacters terminalEditingCharacters(int fd);

}  // namespace vellumore
