// Names for the cases of parameterised tests, taken from the cases' own `name` fields.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vellumore::testing {

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// So that a failing case is reported by its name rather than as bytes; a file whose cases
// live in an unnamed namespace brings it in with a using-declaration, for lookup to find.
template <typename Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

}  // namespace vellumore::testing
