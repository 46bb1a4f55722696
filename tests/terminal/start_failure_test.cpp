// The report of a full screen that could not start names the cause.
#include "terminal/start_failure.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/case_name.hpp"

namespace vellumore {
namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

constexpr const char* NO_DESCRIPTOR =
    "the full screen cannot start: no file descriptor is free (too many files are open)";
constexpr const char* NO_MEMORY = "the full screen cannot start: not enough memory";

struct FailureCase {
    const char* name;
    int error;
    bool descriptorFree;
    const char* type;
    std::string report;
};

class StartFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartFailureTest, NamesTheCause)
{
    EXPECT_EQ(startFailureReport(GetParam().error, GetParam().descriptorFree, GetParam().type),
              GetParam().report);
}

const std::string UNKNOWN_TYPE =
    "the terminal type 'no-such' cannot show a full screen; play in plain lines there with "
    "--plain";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, StartFailureTest, ::testing::Values(
    FailureCase{"UnknownType",          ENOENT, true,  "no-such", UNKNOWN_TYPE},
    FailureCase{"NoCursorMotion",       0,      true,  "dumb",
                "the terminal type 'dumb' cannot show a full screen; play in plain lines there "
                "with --plain"},
    FailureCase{"NoTypeSet",            ENOENT, true,  nullptr,
                "the terminal type '' cannot show a full screen; play in plain lines there with "
                "--plain"},
    // ncurses, out of descriptors, says it found no description: the probe tells
    FailureCase{"NoDescriptorLeft",     ENOENT, false, "xterm",   NO_DESCRIPTOR},
    FailureCase{"TooManyFiles",         EMFILE, true,  "xterm",   NO_DESCRIPTOR},
    FailureCase{"TooManyInTheSystem",   ENFILE, true,  "xterm",   NO_DESCRIPTOR},
    FailureCase{"NoMemory",             ENOMEM, true,  "xterm",   NO_MEMORY}),
    caseName<FailureCase>);
// clang-format on

}  // namespace
}  // namespace vellumore
