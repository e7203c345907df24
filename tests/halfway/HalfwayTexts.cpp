/*
 * Builds decimal texts that lie at, just above or just below the midpoint of two neighbouring
 * numbers, and tells which neighbour each should read as. A bit pattern or whole number becomes a
 * HalfwayPoint whose midpoint is held exactly in GMP integers. WriteBeside settles the digits and
 * their side together, then lays them out in a notation that leaves the value alone. That side
 * goes with the same point and shape to ExpectedReading, which picks the neighbour and applies the
 * sign.
 */
#include "tests/halfway/HalfwayTexts.h"

#include "tests/support/BitCast.h"

#include <algorithm>
#include <bit>

namespace grimhollow::halfway {

namespace {

// The exponent must be zero or more, since the cast would turn a negative one into a huge power;
// callers negate theirs first.
mpz_class PowerOf(unsigned long base, long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), base, static_cast<unsigned long>(exponent));
    return power;
}

// odd x 2^exponent, whose decimal expansion ends after at most -exponent fraction digits.
Decimal BinaryDecimal(const mpz_class& odd, long exponent) {
    if (exponent >= 0) {
        return {odd * PowerOf(2, exponent), 0};
    }
    // 2^-n equals 5^n x 10^-n, so 3 x 2^-2 becomes 75 x 10^-2, which is 0.75 exactly.
    return {odd * PowerOf(5, -exponent), exponent};
}

// The significand m and exponent q of the value m x 2^q of a positive finite bit pattern; the
// next value up is (m + 1) x 2^q, across a power of two and into the overflow alike.
HalfwayPoint BinaryHalfway(std::uint64_t bits, int fractionBits, int bias, double low,
                           double high) {
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << fractionBits) - 1);
    const auto biased = static_cast<long>(bits >> fractionBits);
    // Subnormals have no implicit leading bit and share the exponent of biased 1, hence the two
    // special cases for 0.
    const std::uint64_t significand =
        biased == 0 ? fraction : fraction | std::uint64_t{1} << fractionBits;
    const long exponent = (biased == 0 ? 1 : biased) - bias - fractionBits;
    // In two halves, as GMP takes an unsigned long, which has 32 bits on Windows.
    const mpz_class wide = (mpz_class(static_cast<unsigned long>(significand >> 32)) << 32) +
                           static_cast<unsigned long>(significand & 0xffff'ffff);
    // The midpoint (m + 1/2) x 2^q is (2m + 1) x 2^(q - 1), which keeps the digits whole.
    const mpz_class odd = 2 * wide + 1;
    // The pattern's last bit is the significand's, so an even pattern wins the tie and an odd one
    // gives it to the next value up.
    return {BinaryDecimal(odd, exponent - 1), low, bits % 2 == 0 ? low : high, high};
}

std::string PlainText(const mpz_class& digits, long exponent) {
    const std::string shown = digits.get_str();
    if (exponent >= 0) {
        return shown + std::string(static_cast<std::size_t>(exponent), '0');
    }
    // Counts the digits before the point: 12345 with exponent -2 gives 3 and 123.45, with exponent
    // -7 gives -2 and 0.0012345.
    const long whole = static_cast<long>(shown.size()) + exponent;
    if (whole > 0) {
        const auto point = static_cast<std::size_t>(whole);
        return shown.substr(0, point) + "." + shown.substr(point);
    }
    return "0." + std::string(static_cast<std::size_t>(-whole), '0') + shown;
}

std::string Grouped(const std::string& plain, int groupSize) {
    // Without a point, find returns npos and the minimum makes the whole text the whole part.
    const std::size_t whole = std::min(plain.find('.'), plain.size());
    const auto group = static_cast<std::size_t>(groupSize);
    std::string grouped;
    for (std::size_t at = 0; at < whole; ++at) {
        // Groups count from the right: in 12345 by threes, three digits remain at index 2, giving
        // 12,345. The group size must not be zero.
        if (at > 0 && (whole - at) % group == 0) {
            grouped += ',';
        }
        grouped += plain[at];
    }
    return grouped + plain.substr(whole);
}

struct Written {
    Decimal value;
    Side side;
};

Written WrittenDigits(const Decimal& point, const TextShape& shape) {
    switch (shape.digits) {
    case Digits::Exact:
        return {point, Side::At};
    case Digits::NudgedUp:
    case Digits::NudgedDown: {
        const bool up = shape.digits == Digits::NudgedUp;
        // Scaling the digits and lowering the exponent alike keeps the value, so the one lands
        // `count` places further on: 2.5 with count 3 becomes 2.5001 or 2.4999.
        const mpz_class shifted = point.digits * PowerOf(10, shape.count);
        return {
            {up ? mpz_class(shifted + 1) : mpz_class(shifted - 1), point.exponent - shape.count},
            up ? Side::Above : Side::Below};
    }
    case Digits::Rounded:
    case Digits::Cut:
    case Digits::CutUp:
        break;
    }
    // Negative when the shape asks for more digits than the point has.
    const long dropped = static_cast<long>(point.digits.get_str().size()) - shape.count;
    mpz_class kept = point.digits;
    mpz_class rest = 0;
    if (dropped >= 0) {
        const mpz_class unit = PowerOf(10, dropped);
        // With 24414 and count 3, kept is 244 and rest is 14: Cut and Rounded give 244 below the
        // point, CutUp gives 245 above it.
        mpz_fdiv_qr(kept.get_mpz_t(), rest.get_mpz_t(), point.digits.get_mpz_t(), unit.get_mpz_t());
        const bool up =
            shape.digits == Digits::CutUp || (shape.digits == Digits::Rounded && rest * 2 >= unit);
        // CutUp adds its one even when rest is 0, so its text is strictly above. A carry from 999
        // to 1000 adds a digit, but the value stays right.
        if (up) {
            return {{kept + 1, point.exponent + dropped}, Side::Above};
        }
        return {{kept, point.exponent + dropped}, rest == 0 ? Side::At : Side::Below};
    }
    // Here the digits are padded with zeros to `count` before the one is added; for the other
    // shapes padding would change nothing, so the point is returned as it is.
    if (shape.digits == Digits::CutUp) {
        return {{kept * PowerOf(10, -dropped) + 1, point.exponent + dropped}, Side::Above};
    }
    return {point, Side::At};
}

} // namespace

HalfwayPoint SingleHalfway(std::uint32_t bits) {
    return BinaryHalfway(bits, 23, 127, grimhollow::testing::BitCast<float>(bits),
                         grimhollow::testing::BitCast<float>(bits + 1));
}

HalfwayPoint DoubleHalfway(std::uint64_t bits) {
    return BinaryHalfway(bits, 52, 1023, grimhollow::testing::BitCast<double>(bits),
                         grimhollow::testing::BitCast<double>(bits + 1));
}

HalfwayPoint IntegerHalfway(long whole) {
    const auto low = static_cast<double>(whole);
    // The tie goes to the even whole number: 2.5 reads as 2 and 3.5 as 4. The product must fit a
    // long.
    return {{mpz_class(whole * 10 + 5), -1}, low, whole % 2 == 0 ? low : low + 1, low + 1};
}

HalfwayText WriteBeside(const Decimal& point, const TextShape& shape) {
    const Written written = WrittenDigits(point, shape);
    const mpz_class& digits = written.value.digits;
    std::string body;
    switch (shape.notation) {
    case Notation::Plain:
        body = PlainText(digits, written.value.exponent);
        break;
    case Notation::Grouped:
        body = Grouped(PlainText(digits, written.value.exponent), shape.groupSize);
        break;
    case Notation::Exponent: {
        const long length = static_cast<long>(digits.get_str().size());
        // Moving the point is made up for in the exponent: 45446 x 10^-3 with pointAfter 4 becomes
        // 4544.6e-2.
        body = PlainText(digits, shape.pointAfter - length) + "e" +
               std::to_string(written.value.exponent + length - shape.pointAfter);
        break;
    }
    }
    return {std::string(static_cast<std::size_t>(shape.blanksBefore), ' ') +
                std::string(shape.sign) + body +
                std::string(static_cast<std::size_t>(shape.blanksAfter), ' '),
            written.side};
}

double ExpectedReading(const HalfwayPoint& point, const TextShape& shape, Side side) {
    const double magnitude = side == Side::Below ? point.below
                             : side == Side::At  ? point.at
                                                 : point.above;
    // Sides compare magnitudes, so the sign is applied only after the neighbour is chosen.
    return shape.sign == "-" ? -magnitude : magnitude;
}

} // namespace grimhollow::halfway
