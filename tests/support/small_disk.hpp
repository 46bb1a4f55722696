// A small disk for the tests of a full one: a 64 KiB tmpfs on a fresh directory, and a file
// that fills it. Only the system calls and GoogleTest: the end-to-end tests use it as well.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace vellumore::testing {

class SmallDisk {
public:
    // Makes the directory `at` and mounts the disk on it. Mounting needs a right that not
    // every machine grants: mounted() says whether it worked, why() why not.
    explicit SmallDisk(const std::filesystem::path& at) : path_(std::filesystem::absolute(at))
    {
        std::filesystem::create_directory(path_);
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted_) why_ = std::strerror(errno);
    }
    // Detached even while a test still stands in it; the directory stays for its owner.
    ~SmallDisk()
    {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string why_;
};

// Writes the file until the disk refuses another byte, which it must do for want of room.
inline void fillUp(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::string block(512, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const int refused = errno;
    ::close(fd);
    ASSERT_EQ(refused, ENOSPC) << std::strerror(refused);
}

}  // namespace vellumore::testing
