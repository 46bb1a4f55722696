// The terminal's editing characters, from its modes.
#include "terminal/editing_characters.hpp"

#include <unistd.h>

namespace vellumore {

namespace {

char32_t setting(const termios& modes, int which)
{
    const auto value = static_cast<unsigned char>(modes.c_cc[which]);
    // Off (_POSIX_VDISABLE, which is 0 here), or a byte that begins a longer UTF-8 character.
    if (value == _POSIX_VDISABLE || value >= 0x80) return 0;
    return value;
}

}  // namespace

EditingCharacters editingCharactersOf(const termios& modes)
{
    return {.erase = setting(modes, VERASE),
            .kill = setting(modes, VKILL),
            .wordErase = setting(modes, VWERASE),
            .suspend = setting(modes, VSUSP)};
}

EditingCharacters terminalEditingCharacters(int fd)
{
    termios modes{};
    if (tcgetattr(fd, &modes) != 0) return {};
    return editingCharactersOf(modes);
}

}  // namespace vellumore
