#include "calculators/ExperienceLoss.h"

#include "core/CheckedArithmetic.h"

#include <cmath>

namespace grimhollow {

Double ExperienceLossBeforeCut(Double startExperience, Double nextLevelExperience, Double rate) {
    const Double difference = nextLevelExperience - startExperience;
    if (std::isfinite(difference)) {
        return StoreAsDouble(difference * rate);
    }
    // Only inputs of opposite sign near the Double limit get here. Halving them is exact, so
    // the halved difference and product round exactly as the unbounded ones would.
    const Double halfDifference = nextLevelExperience * 0.5 - startExperience * 0.5;
    return StoreAsDouble(halfDifference * rate * 2.0);
}

std::string ExperienceLossAnswer(std::string_view startExperienceText,
                                 std::string_view nextLevelExperienceText, Difficulty difficulty) {
    const Double startExperience = TextToDouble(startExperienceText);
    const Double nextLevelExperience = TextToDouble(nextLevelExperienceText);
    Double rate = 0.0;
    switch (difficulty) {
    case Difficulty::Nightmare:
        rate = kNightmareLossRate;
        break;
    case Difficulty::Hell:
        rate = kHellLossRate;
        break;
    case Difficulty::None:
        return "Please Select a Diffeculty Level";
    }
    const Double experienceLoss =
        ExperienceLossBeforeCut(startExperience, nextLevelExperience, rate);
    return "Your Loss is Equal to: " + DoubleToText(TruncateTowardZero(experienceLoss));
}

} // namespace grimhollow
