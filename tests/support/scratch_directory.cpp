// The scratch working directory of the file tests, and small helpers for reading files whole.
#include "support/scratch_directory.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vellumore::testing {

// Moves the process into a new temporary directory and back, and offers whole-file reading,
// writing and listing. The working directory belongs to the whole process, so nested scratch
// directories must be undone in reverse order of their making. The old path is taken before the
// move, since the destructor needs it to return.
ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path())
{
    std::string name = (std::filesystem::temp_directory_path() / "vellumore-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs the string's own writable buffer.
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("no scratch directory");
    path_ = name;
    std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory()
{
    std::error_code ignored;
    // The directory is left before it is removed; the error_code forms keep a failure here from
    // throwing out of the destructor.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed here because a failure while the stream is being destroyed would go unseen.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::string> directoryNames(const std::filesystem::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vellumore::testing
