// No answer (the label is kept) for a count outside 1 to 8, the error text for a text that does
// not read, else the count's own sentence.

#include "calculators/ExperienceAdded.h"
#include "fuzz/FuzzChecks.h"

#include <array>
#include <optional>

using namespace grimhollow;
using namespace grimhollow::fuzz;

namespace {

constexpr std::array<std::string_view, 8> kSentences{
    "Monsters will have 1 times their hits and you will get 1 times more experience.",
    "Monsters will have 2 times their hits and you will get 1.667 times more experience.",
    "Monsters will have 3 times their hits and you will get 2.334 times more experience.",
    "Monsters will have 4 times their hits and you will get 3 times more experience.",
    "Monsters will have 5 times their hits and you will get 3.668 times more experience.",
    "Monsters will have 6 times their hits and you will get 4.335 times more experience.",
    "Monsters will have 7 times their hits and you will get 5 times more experience.",
    "Monsters will have 8 times their hits and you will get 5.669 times more experience.",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    std::optional<std::string> answer;
    bool failed = false;
    try {
        answer = ExperienceAddedAnswer(text);
    } catch (const CalculationError&) {
        failed = true;
    }
    if (failed) {
        Require(!Reads(TextToInteger, text), "only a text that does not read fails", text);
        return 0;
    }
    const Integer count = TextToInteger(text);
    if (count < 1 || count > 8) {
        Require(!answer, "a count outside 1 to 8 keeps the label", text);
        return 0;
    }
    Require(answer == kSentences[static_cast<std::size_t>(count - 1)],
            "a count gives its own sentence", text);
    return 0;
}
