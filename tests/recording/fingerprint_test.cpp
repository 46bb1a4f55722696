// The fingerprint a recording holds of the game's rules is FNV-1a 64 over values in a fixed
// byte order: the very same digits natively and under WebAssembly (this program runs under
// Node too), so that a recording the page makes replays in the terminal game and back.
#include "recording/fingerprint.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace vellumore {

namespace {

TEST(Fingerprint, IsFnv1aOverEachValuesBytesLeastSignificantFirst)
{
    EXPECT_EQ(Fingerprint().hex(), "cbf29ce484222325");  // the offset basis
    struct Case {
        void (*feed)(Fingerprint&);
        const char* hex;
    };
    const Case cases[] = {
        // The text's length as eight bytes, then its bytes.
        {[](Fingerprint& f) { f.add(std::string_view("a")); }, "529a4ddc8ff56bbf"},
        {[](Fingerprint& f) { f.add(std::int64_t{-1}); }, "8cf51a8bfca3883d"},
    };
    for (const Case& c : cases) {
        Fingerprint fingerprint;
        c.feed(fingerprint);
        EXPECT_EQ(fingerprint.hex(), c.hex);
    }
}

// A screen's cells are fed three bytes at a time: the same digits as the eight bytes of each.
TEST(Fingerprint, ThreeBytesAreTheEightBytesOfTheirNumber)
{
    for (const std::uint32_t number : {0u, 1u, 0x20u, 0x0f0720u, 0xffffffu}) {
        Fingerprint whole;
        whole.add(std::int64_t{number});
        whole.add(std::int64_t{7});
        Fingerprint short_;
        short_.addThreeBytes(number);
        short_.add(std::int64_t{7});
        EXPECT_EQ(short_.hex(), whole.hex()) << number;
    }
}

TEST(Fingerprint, TellsTextsApartWhereverTheyAreCut)
{
    Fingerprint ab;
    ab.add(std::string_view("ab"));
    ab.add(std::string_view("c"));
    Fingerprint bc;
    bc.add(std::string_view("a"));
    bc.add(std::string_view("bc"));
    EXPECT_NE(ab.hex(), bc.hex());
}

}  // namespace

}  // namespace vellumore
