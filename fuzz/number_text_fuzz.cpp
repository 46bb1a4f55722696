// Number text both ways: any finite float formats, reads back and formats to the same text,
// and a value of at most seven significant digits reads back exactly.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/console.hpp"

using vellumore::formatNumber;
using vellumore::parseNumber;

namespace {

int significantDigits(float value)
{
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    int digits = 0;
    for (const char* p = buffer; p < end && *p != 'e'; ++p) digits += *p >= '0' && *p <= '9';
    return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(float)) return 0;
    float value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return 0;

    const std::string text = formatNumber(value);
    if (text.size() < 3 || (text[0] != ' ' && text[0] != '-') || text.back() != ' ') std::abort();
    const float back = parseNumber(text.substr(text[0] == ' ' ? 1 : 0));
    if (formatNumber(back) != text) std::abort();
    if (significantDigits(value) <= 7 && back != value && !(back == 0 && value == 0)) std::abort();

    // Whatever else the bytes say, as a text, reads without harm.
    (void)parseNumber(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
