// The file "game.sav" stands for: the name itself, or the file at the end of its links,
// followed only where the kernel's fs.protected_symlinks would follow them. A save writes
// that file and a load reads it, so both go where the same rule lets them.
#pragma once

#include <sys/stat.h>

#include <string>
#include <variant>

#include "console/save_store.hpp"

namespace vellumore {

struct SaveTarget {
    std::string folder;
    std::string name;
    bool exists = false;
    struct stat info {};  // lstat's, of the file itself (no link) when it exists

    std::string path() const { return folder + "/" + name; }
};

// Follows "game.sav" through its links, one readlink at a time, each only where the kernel
// would follow it: a link in a sticky folder that anyone may write, planted by someone else,
// is refused (permission denied). A link to nothing is refused too (file not found for a
// load, path not found for a save): a save never creates the file it names, which need not
// be one the player meant for a save. Failures name `step`.
std::variant<SaveTarget, FileError> findSaveTarget(FileStep step);

}  // namespace vellumore
