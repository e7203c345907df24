#pragma once

// Number texts beside a halfway point, where a reader's one rounding decides: the point between
// a Single or a Double and the next one up, or n + 1/2 for an Integer. A text gives the point's
// exact digits, those cut or rounded to fewer, or nudged in a far digit, in one of the forms the
// grammar allows, and knows from its construction on which side of the point it lies.

#include <cstdint>
#include <gmpxx.h>
#include <string>
#include <string_view>

namespace grimhollow::halfway {

// A positive decimal: digits x 10^exponent.
struct Decimal {
    mpz_class digits;
    long exponent = 0;
};

// A halfway point's magnitude, and the magnitude a correct reader gives for a text below it, at
// it (the even neighbour) and above it. An infinity stands for an overflow.
struct HalfwayPoint {
    Decimal point;
    double below;
    double at;
    double above;
};

// Between the positive finite Single or Double of the bit pattern and the next one up; past
// the largest one, that is the overflow.
HalfwayPoint SingleHalfway(std::uint32_t bits);
HalfwayPoint DoubleHalfway(std::uint64_t bits);
// whole + 1/2, for whole >= 0; the Integer range is the reader's to judge.
HalfwayPoint IntegerHalfway(long whole);

// Cut or rounded to fewer significant digits than these, a text could pass the neighbour on the
// other side; with these, it lies between the two neighbours, its side of the point deciding.
inline constexpr int kFewestSingleDigits = 9;
inline constexpr int kFewestDoubleDigits = 17;

enum class Digits {
    Exact,      // all of the point's digits
    Rounded,    // to `count` significant digits, half up
    Cut,        // to `count` significant digits, the rest dropped
    CutUp,      // the cut digits with one added in the last
    NudgedUp,   // the exact digits with a one `count` digits past their last one
    NudgedDown, // the exact digits less a one `count` digits past their last one
};

enum class Notation {
    Plain,    // 45.446931838989258
    Grouped,  // 12,345.5 with "," every `groupSize` digits of the whole part
    Exponent, // 4544.6931838989258e-2 with `pointAfter` digits before the point
};

struct TextShape {
    Digits digits = Digits::Exact;
    int count = 0;
    Notation notation = Notation::Plain;
    int groupSize = 3;
    int pointAfter = 1; // may be 0 or less (0.00ddd) or past the digits (ddd000)
    std::string_view sign;
    int blanksBefore = 0;
    int blanksAfter = 0;
};

// Of the text's magnitude against the point's.
enum class Side { Below, At, Above };

struct HalfwayText {
    std::string text;
    Side side;
};

HalfwayText WriteBeside(const Decimal& point, const TextShape& shape);

// The value a correct reader gives for the text: the neighbour on its side, with its sign.
double ExpectedReading(const HalfwayPoint& point, const TextShape& shape, Side side);

} // namespace grimhollow::halfway
