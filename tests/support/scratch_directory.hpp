// A fresh, empty working directory for the length of a test, so no test meets a real game.sav.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vellumore::testing {

class ScratchDirectory {
public:
    ScratchDirectory();   // creates it and makes it the working directory
    ~ScratchDirectory();  // back to the old working directory; the scratch one is removed
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// The whole content of a file, byte for byte ("" when it cannot be read).
std::string fileBytes(const std::filesystem::path& file);
void writeFileBytes(const std::filesystem::path& file, std::string_view bytes);
// The names in a directory, sorted.
std::vector<std::string> directoryNames(const std::filesystem::path& directory);

}  // namespace vellumore::testing
