// The real binary loading a saved game that never ends: refused at once with its report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "child_process.hpp"

namespace vellumore::e2e {

namespace {

TEST(EndlessSave, IsRefusedPromptlyWithItsReportAndStatusOne)
{
    // A file that says it is empty and reads on for ever; the game once sat in it for minutes.
    const char* endless = "/proc/self/pagemap";
    if (::access(endless, R_OK) != 0) GTEST_SKIP() << endless << " cannot be read here";
    TempDir dir;
    std::filesystem::create_symlink(endless, dir.path() + "/game.sav");
    ChildProcess game({VELLUMORE_BINARY}, dir.path());
    game.write("xy");
    game.closeInput();
    game.readToEnd(5s);
    EXPECT_EQ(game.wait(1s), 1);
    EXPECT_NE(game.output().find("Loading...\nError 64 at pgm-ctr:"), std::string::npos)
        << game.output();
}

}  // namespace

}  // namespace vellumore::e2e
