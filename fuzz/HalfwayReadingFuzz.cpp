// Texts built beside a halfway point, where reading through a wider type first, or stopping at
// the digits a Double holds, rounds the wrong way. The bytes choose:
//   0      the reader: Single, Double or Integer
//   1      the digits: rounded, cut, cut and raised by one in the last, exact, or nudged
//   2      how many digits are kept, or how far past the exact ones the nudge lies
//   3      the notation: plain, grouped or with an exponent, and the group size or the point
//   4      the sign and the blanks around
//   5      for a Single or a Double, whether its magnitude moves into the range players type
//   6-13   the Single's or Double's bit pattern, or the Integer's whole part (missing bytes: 0)
// Each text must read as its construction says, and as the exact reference reads it.

#include "fuzz/FuzzChecks.h"
#include "fuzz/ReadingChecks.h"
#include "tests/halfway/HalfwayTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

using namespace grimhollow;
using namespace grimhollow::fuzz;
using namespace grimhollow::halfway;

namespace {

enum class Reader { Single, Double, Integer };

constexpr std::array<Digits, 8> kDigits{Digits::Rounded,  Digits::Rounded,   Digits::Rounded,
                                        Digits::Cut,      Digits::CutUp,     Digits::Exact,
                                        Digits::NudgedUp, Digits::NudgedDown};
constexpr std::array<Notation, 4> kNotations{Notation::Plain, Notation::Plain, Notation::Grouped,
                                             Notation::Exponent};
constexpr std::array<std::string_view, 3> kSigns{"", "-", "+"};

template <typename Bits> Bits BitPattern(const std::uint8_t* data, std::size_t size) {
    Bits bits = 0;
    std::memcpy(&bits, data, std::min(size, sizeof bits));
    return bits;
}

// A positive finite pattern; when typed, its binary exponent moved to lowest + 0 to span - 1.
template <typename Bits>
Bits FinitePattern(Bits bits, int fractionBits, int bias, bool typed, int lowest, int span) {
    const Bits infinity = ((Bits{1} << (sizeof(Bits) * 8 - 1 - fractionBits)) - 1) << fractionBits;
    bits &= infinity | ((Bits{1} << fractionBits) - 1);
    if (typed) {
        const auto exponent = static_cast<Bits>(bias + lowest + (bits >> fractionBits) % span);
        bits = (bits & ((Bits{1} << fractionBits) - 1)) | exponent << fractionBits;
    }
    return bits >= infinity ? bits % infinity : bits;
}

HalfwayPoint PointFor(Reader reader, const std::uint8_t* data, std::size_t size, bool typed) {
    switch (reader) {
    case Reader::Single:
        return SingleHalfway(
            FinitePattern(BitPattern<std::uint32_t>(data, size), 23, 127, typed, -16, 56));
    case Reader::Double:
        return DoubleHalfway(
            FinitePattern(BitPattern<std::uint64_t>(data, size), 52, 1023, typed, -30, 100));
    case Reader::Integer:
        break;
    }
    return IntegerHalfway(BitPattern<std::uint16_t>(data, size) % 32769);
}

// The program's reading of the text, and the exact reference's.
std::pair<std::string, std::string> Readings(Reader reader, std::string_view text) {
    switch (reader) {
    case Reader::Single:
        return {ProgramReading(TextToSingle, text), ReferenceReading(text, reference::kBinary32)};
    case Reader::Double:
        return {ProgramReading(TextToDouble, text), ReferenceReading(text, reference::kBinary64)};
    case Reader::Integer:
        break;
    }
    return {ProgramReading(TextToInteger, text), ReferenceIntegerReading(text)};
}

std::string ConstructedReading(Reader reader, Double expected) {
    if (reader == Reader::Integer) {
        return expected < -32768 || expected > 32767
                   ? ReadingText(CalculationError::Cause::Overflow)
                   : ReadingText(static_cast<Integer>(expected));
    }
    return std::isinf(expected) ? ReadingText(CalculationError::Cause::Overflow)
                                : ReadingText(expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, 6> choice{};
    std::memcpy(choice.data(), data, std::min(size, choice.size()));
    const std::uint8_t* const valueBytes = data + std::min(size, choice.size());
    const std::size_t valueSize = size - std::min(size, choice.size());

    const auto reader = static_cast<Reader>(choice[0] % 3);
    TextShape shape;
    shape.digits = kDigits[choice[1] % kDigits.size()];
    const bool nudged = shape.digits == Digits::NudgedUp || shape.digits == Digits::NudgedDown;
    const int fewest = reader == Reader::Double ? kFewestDoubleDigits : kFewestSingleDigits;
    // Half of the cut and rounded texts keep few digits, the short texts players type.
    const int count = choice[2] < 128 ? choice[2] % 9 : choice[2] % 24;
    shape.count = !nudged                     ? fewest + count
                  : reader == Reader::Integer ? 15 + choice[2] % 25 // 10^-16 to 10^-40
                                              : 1 + choice[2] % 30;
    shape.notation = kNotations[choice[3] % kNotations.size()];
    shape.groupSize = 1 + (choice[3] >> 2) % 4;
    shape.pointAfter = (choice[3] >> 2) % 27 - 6;
    shape.sign = kSigns[choice[4] % kSigns.size()];
    shape.blanksBefore = (choice[4] >> 2) % 3;
    shape.blanksAfter = (choice[4] >> 4) % 3;

    const HalfwayPoint point = PointFor(reader, valueBytes, valueSize, choice[5] % 2 != 0);
    const HalfwayText written = WriteBeside(point.point, shape);
    const std::string constructed =
        ConstructedReading(reader, ExpectedReading(point, shape, written.side));
    const auto [read, referenced] = Readings(reader, written.text);
    RequireSame(referenced, constructed, "the reference reads the text as it was built",
                written.text);
    RequireSame(read, constructed, "the reading is the one the text was built for", written.text);
    return 0;
}
