// Exact conversions between binary floating point and decimal digits, on whole numbers of any
// size: a binary value is a whole number times a power of two, a decimal one a whole number
// times a power of ten, and both sides are compared as whole numbers.
#include "console/decimal.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace vellumore {

namespace {

// A whole number of any size, in 32-bit limbs from the lowest, without high zero limbs.
class Natural {
public:
    explicit Natural(std::uint64_t value = 0)
    {
        for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    bool isZero() const { return limbs_.empty(); }

    int bitLength() const
    {
        if (limbs_.empty()) return 0;
        int bits = static_cast<int>(limbs_.size() - 1) * 32;
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
        return bits;
    }

    void add(std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::size_t i = 0; carry != 0; ++i) {
            if (i == limbs_.size()) limbs_.push_back(0);
            carry += limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            carry += static_cast<std::uint64_t>(limb) * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    // Times base to the power `count`, in steps of `step`, the largest power of base in 32 bits.
    void multiplyByPower(std::uint32_t base, std::uint32_t step, int stepCount, long count)
    {
        for (; count >= stepCount; count -= stepCount) multiply(step);
        for (; count > 0; --count) multiply(base);
    }

    void shiftLeft(long bits)
    {
        if (limbs_.empty() || bits <= 0) return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = limb << part | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    // Divides by two in place, the lowest bit dropped.
    void halve()
    {
        for (std::size_t i = 0; i < limbs_.size(); ++i)
            limbs_[i] = limbs_[i] >> 1 | (i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0);
        trim();
    }

    // Divides in place; gives the remainder.
    std::uint32_t divide(std::uint32_t divisor)
    {
        std::uint64_t rest = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            rest = rest << 32 | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(rest / divisor);
            rest %= divisor;
        }
        trim();
        return static_cast<std::uint32_t>(rest);
    }

    // Takes away a number no larger than this one.
    void subtract(const Natural& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow -
                                      (i < other.limbs_.size() ? other.limbs_[i] : 0);
            borrow = difference < 0 ? 1 : 0;
            if (difference < 0) difference += std::int64_t{1} << 32;
            limbs_[i] = static_cast<std::uint32_t>(difference);
        }
        trim();
    }

    friend bool operator<(const Natural& a, const Natural& b)
    {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size();
        return std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(),
                                            b.limbs_.rend());
    }

private:
    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

void multiplyByPowerOfTen(Natural& n, long count) { n.multiplyByPower(10, 1000000000, 9, count); }
void multiplyByPowerOfFive(Natural& n, long count) { n.multiplyByPower(5, 1220703125, 13, count); }

// Every digit, the first nonzero.
std::string decimalDigitsOf(Natural n)
{
    std::string reversed;
    while (!n.isZero()) {
        std::uint32_t chunk = n.divide(1000000000);
        for (int i = 0; i < 9; ++i, chunk /= 10)
            reversed.push_back(static_cast<char>('0' + chunk % 10));
    }
    while (!reversed.empty() && reversed.back() == '0') reversed.pop_back();
    return {reversed.rbegin(), reversed.rend()};
}

// A binary value: kept times two to `power`, unless infinite.
struct Binary {
    std::uint64_t kept = 0;
    long power = 0;
    bool infinite = false;
};

// The nearest value with `precision` significant bits, whose normal values begin at two to
// `lowest`, to digits times ten to exponent; past ten to `largestPower` it is infinite, below
// ten to `smallestPower` zero.
Binary nearest(std::string_view digits, long exponent, int precision, int lowest, int largestPower,
               int smallestPower)
{
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent;
    }
    if (digits.empty()) return {};
    // The value lies in [10^(size + exponent - 1), 10^(size + exponent)).
    const long magnitude = static_cast<long>(digits.size()) + exponent;
    if (magnitude - 1 > largestPower) return {.infinite = true};
    if (magnitude < smallestPower) return {};

    // value = top / bottom, both whole.
    Natural top;
    for (std::size_t at = 0; at < digits.size(); at += 9) {
        const std::size_t count = std::min<std::size_t>(9, digits.size() - at);
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t i = 0; i < count; ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[at + i] - '0');
            scale *= 10;
        }
        top.multiply(scale);
        top.add(chunk);
    }
    Natural bottom(1);
    if (exponent >= 0)
        multiplyByPowerOfTen(top, exponent);
    else
        multiplyByPowerOfTen(bottom, -exponent);

    // The quotient with two or three bits more than the precision: top * 2^shift / bottom.
    const long shift = precision + 2 - (top.bitLength() - bottom.bitLength());
    top.shiftLeft(shift);
    bottom.shiftLeft(-shift);
    // The divisor times each power of two in turn, from the highest bit down: one number,
    // halved after each step.
    bottom.shiftLeft(precision + 3);
    std::uint64_t quotient = 0;
    for (int bit = precision + 3; bit >= 0; --bit, bottom.halve()) {
        if (!(top < bottom)) {
            top.subtract(bottom);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    const bool inexact = !top.isZero();

    // value = (quotient + a fraction, nonzero when inexact) * 2^-shift. The bits dropped: those
    // beyond the precision, and more below the normal values, down to the smallest subnormal.
    int length = 0;
    for (std::uint64_t q = quotient; q != 0; q >>= 1) ++length;
    const long dropped = std::max<long>(length - precision, lowest - precision + 1 + shift);
    if (dropped > length) return {};
    std::uint64_t kept = quotient >> dropped;
    const std::uint64_t rest = quotient & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    if (rest > half || (rest == half && (inexact || (kept & 1) != 0))) ++kept;
    return {.kept = kept, .power = dropped - shift};
}

}  // namespace

Decimal exactDecimal(double magnitude)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    auto whole = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    binaryExponent -= 53;
    while ((whole & 1) == 0) {
        whole >>= 1;
        ++binaryExponent;
    }
    Natural n(whole);
    int scale = 0;
    if (binaryExponent >= 0) {
        n.shiftLeft(binaryExponent);
    } else {
        // whole / 2^k = whole * 5^k / 10^k
        multiplyByPowerOfFive(n, -binaryExponent);
        scale = binaryExponent;
    }
    Decimal exact{decimalDigitsOf(n), 0};
    exact.exponent = static_cast<int>(exact.digits.size()) - 1 + scale;
    while (exact.digits.back() == '0') exact.digits.pop_back();
    return exact;
}

Decimal roundedDecimal(const Decimal& exact, std::size_t count)
{
    if (exact.digits.size() <= count) return exact;
    Decimal rounded{exact.digits.substr(0, count), exact.exponent};
    const char next = exact.digits[count];
    const bool beyondHalf = next > '5' || (next == '5' && exact.digits.size() > count + 1);
    const bool odd = ((rounded.digits.back() - '0') & 1) != 0;
    if (beyondHalf || (next == '5' && odd)) {
        std::size_t i = count;
        while (i > 0 && rounded.digits[i - 1] == '9') rounded.digits[--i] = '0';
        if (i == 0) {
            rounded.digits.insert(rounded.digits.begin(), '1');
            ++rounded.exponent;
        } else {
            ++rounded.digits[i - 1];
        }
    }
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0') rounded.digits.pop_back();
    return rounded;
}

double nearestDouble(std::string_view digits, long exponent)
{
    const Binary value = nearest(digits, exponent, 53, -1022, 308, -324);
    if (value.infinite) return std::numeric_limits<double>::infinity();
    return std::ldexp(static_cast<double>(value.kept), static_cast<int>(value.power));
}

float nearestFloat(std::string_view digits, long exponent)
{
    const Binary value = nearest(digits, exponent, 24, -126, 38, -45);
    if (value.infinite) return std::numeric_limits<float>::infinity();
    // At most 2^24: the float is exact, and so is the power of two it is scaled by.
    return std::ldexp(static_cast<float>(value.kept), static_cast<int>(value.power));
}

}  // namespace vellumore
