/*
 * Works out the text a window shows from the texts and option buttons entered in it. WindowAnswer
 * looks up the window's rule, which picks the boxes by name and hands them to one of the answer
 * functions. Those read each text exactly, then round after every step into a Double, a single or
 * a 16-bit integer, because the place of each rounding can change the digits shown. A failed
 * reading or an overflow throws Fault, which ends the calculation and becomes the error text; a
 * window or box name that is not known throws std::invalid_argument instead, and that reaches the
 * caller.
 */
#include "tests/reference/ReferenceAnswers.h"

#include "tests/reference/ExactNumbers.h"

#include <stdexcept>

namespace grimhollow::reference {

namespace {

// Any reading failure, overflow or floating fault: the window shows the error text.
struct Fault {};

// Only the value is passed on, so "-0" counts as plain zero in the calculations.
mpq_class ExactValue(std::string_view text) {
    const std::optional<ExactNumber> number = ReadExact(text);
    if (!number) {
        throw Fault{};
    }
    return number->value;
}

// A value read, stored, or the result of one double-precision operation, rounded into its
// format. An overflow in an operation leaves an infinity that every later step keeps (or turns
// into a NaN), so it faults where the value is stored.
mpq_class Rounded(const mpq_class& exact, BinaryFormat format) {
    const std::optional<mpq_class> rounded = RoundToFormat(exact, format);
    if (!rounded) {
        throw Fault{};
    }
    return *rounded;
}

mpq_class Double(const mpq_class& exact) {
    return Rounded(exact, kBinary64);
}

// Serves both for reading a text and for each step of integer arithmetic, so an intermediate
// result outside 16 bits faults even if a later step would bring it back.
long Integer16(const mpq_class& exact) {
    const std::optional<long> rounded = RoundToInteger16(exact);
    if (!rounded) {
        throw Fault{};
    }
    return *rounded;
}

// Catches Fault alone; other exceptions pass through. The calculation runs inside the try, so its
// readings must be made within the lambda, not before the call.
template <typename Calculation> std::string InErrorScope(Calculation calculation) {
    try {
        return calculation();
    } catch (const Fault&) {
        return std::string(kErrorText);
    }
}

// The damage windows read the stat, the minimum and the maximum in that order; each end of the
// range is times (stat / 100 + 1), the factor stepped afresh for each end.
struct Damage {
    // The stat as rounded on reading, kept because the melee answer shows it beside the range.
    mpq_class stat;
    std::string range;
};

Damage DamageOf(std::string_view statText, std::string_view minimumText,
                std::string_view maximumText) {
    const mpq_class stat = Double(ExactValue(statText));
    // The minimum is made whole before the bonus, while the maximum keeps its fraction in single
    // precision: 2.5 enters as 2 in the first box and as 2.5 in the second.
    const long minimum = Integer16(ExactValue(minimumText));
    const mpq_class maximum = Rounded(ExactValue(maximumText), kBinary32);
    const auto withBonus = [&stat](const mpq_class& damage) {
        // With a stat of 50 the factor is 1.5. A minimum of 3 gives 4.5 and a maximum of 5 gives
        // 7.5, and ties to even turn these into 4 and 8.
        const mpq_class factor = Double(Double(stat / 100) + 1);
        return Integer16(Double(factor * damage));
    };
    const long low = withBonus(minimum);
    const long high = withBonus(maximum);
    return {stat, std::to_string(low) + " - " + std::to_string(high)};
}

} // namespace

std::string MonsterBaseExperienceAnswer(std::string_view baseExperience,
                                        std::string_view playerCount) {
    return InErrorScope([&] {
        const mpq_class base = Double(ExactValue(baseExperience));
        const long players = Integer16(ExactValue(playerCount));
        // The subtraction is a 16-bit step too, so a count of -32768 reads well but faults here.
        const mpq_class d = Integer16(players - 1);
        // Computes 2/3 * base * (players - 1) + base, rounding after each operation; regrouping
        // the factors could change the last bits. For 100 and 7 players this is 400 + 100 = 500.
        mpq_class q = Double(mpq_class(2, 3));
        q = Double(q * base);
        q = Double(q * d);
        q = Double(q + base);
        // The sum is narrowed to single precision first, which is where a large result overflows,
        // and only then loses its fraction. The 7-digit rounding comes last.
        return "Monster's Base Experience is: " + WriteFloating(Truncate(Rounded(q, kBinary32)), 7);
    });
}

std::optional<std::string> ExperienceAddedAnswer(std::string_view playerCount) {
    // Kept as decimal texts so that each goes through the same exact reading and single rounding
    // as an entered number.
    static constexpr std::string_view kMultipliers[] = {"1",     "1.667", "2.334", "3",
                                                        "3.668", "4.335", "5",     "5.669"};
    // InErrorScope returns a plain string, but this answer also needs "none", so the Fault is
    // caught here.
    try {
        const long players = Integer16(ExactValue(playerCount));
        // Must come before the table is indexed: its eight entries serve counts 1 to 8 at players
        // - 1. The count is already rounded, so "8.5" is a tie that becomes 8 and is accepted.
        if (players < 1 || players > 8) {
            return std::nullopt;
        }
        const mpq_class factor = Rounded(ExactValue(kMultipliers[players - 1]), kBinary32);
        return "Monsters will have " + std::to_string(players) +
               " times their hits and you will get " + WriteFloating(factor, 7) +
               " times more experience.";
    } catch (const Fault&) {
        return std::string(kErrorText);
    }
}

std::string ExperienceLossAnswer(std::string_view startExperience,
                                 std::string_view nextLevelExperience, LossDifficulty difficulty) {
    return InErrorScope([&] {
        const mpq_class start = Double(ExactValue(startExperience));
        const mpq_class next = Double(ExactValue(nextLevelExperience));
        // Tested after both readings, so a text that is no number gives the error text even when
        // no difficulty is chosen. The request is built as a std::string because every return of
        // the lambda must have the same type.
        if (difficulty == LossDifficulty::None) {
            return std::string(kDifficultyRequest);
        }
        const mpq_class rate =
            Double(ExactValue(difficulty == LossDifficulty::Nightmare ? "0.05" : "0.1"));
        // The difference keeps double precision but may pass the Double range.
        const mpq_class loss = Double(RoundToPrecision(next - start, 53) * rate);
        return "Your Loss is Equal to: " + WriteFloating(Truncate(loss), 15);
    });
}

std::string AttackRatingAnswer(std::string_view dexterity, std::string_view itemBonus) {
    return InErrorScope([&] {
        const long dex = Integer16(ExactValue(dexterity));
        const long bonus = Integer16(ExactValue(itemBonus));
        // Computes dexterity * 4 - 28 + bonus with a range check at each step. A dexterity of 8192
        // faults at 32768, although subtracting 28 would bring it back into range.
        const long rating = Integer16(Integer16(Integer16(dex * 4) - 28) + bonus);
        return "Attack rating is: " + WriteFloating(rating, 7);
    });
}

std::string ManaRegenerationAnswer(std::string_view maximumMana, std::string_view manaBonus) {
    return InErrorScope([&] {
        const long mana = Integer16(ExactValue(maximumMana));
        const long bonus = Integer16(ExactValue(manaBonus));
        // The conversion to mpq_class keeps the division exact; on plain integers 200 / 124 would
        // be 1.
        const mpq_class perSecond = Rounded(Double(mpq_class(mana) / 124), kBinary32);
        // The bonus has been rounded by now, so "0.4" also takes this branch and its 7 digits.
        if (bonus == 0) {
            return "Mana Regeneration/second is: " + WriteFloating(perSecond, 7);
        }
        const mpq_class factor = Double(Double(mpq_class(bonus) / 100) + 1);
        // The product is a Double shown to 15 digits, so the single rounding of perSecond becomes
        // visible: 200 mana with a bonus of 100 gives 3.22580647468567, not 3.2258064516129.
        return "Mana Regeneration/second is: " + WriteFloating(Double(factor * perSecond), 15);
    });
}

std::string MeleeDamageAnswer(std::string_view strength, std::string_view minimumDamage,
                              std::string_view maximumDamage) {
    return InErrorScope([&] {
        const Damage damage = DamageOf(strength, minimumDamage, maximumDamage);
        // The two blanks before the range belong to the expected text, here and in the throwing
        // answer.
        return "The final damage that a character with strength of " +
               WriteFloating(damage.stat, 15) + " with this weapon will deal is  " + damage.range;
    });
}

std::string ThrowingDamageAnswer(std::string_view dexterity, std::string_view minimumDamage,
                                 std::string_view maximumDamage) {
    return InErrorScope([&] {
        return "The final damage that your character with this weapon will deal is  " +
               DamageOf(dexterity, minimumDamage, maximumDamage).range;
    });
}

std::optional<std::string> CubeAnswer(const std::set<std::string, std::less<>>& selectedButtons) {
    const auto has = [&](std::string_view button) { return selectedButtons.contains(button); };
    // Each selected first ingredient settles the answer in its turn of evaluation, so the one
    // evaluated last decides; a missing partner gives "Nothing" where the formula needs one.
    const auto needing = [&](std::string_view partner, std::string_view result) {
        return std::string(has(partner) ? result : "Nothing");
    };
    std::optional<std::string> answer;
    // The tests are separate ifs, not an else chain, so that a later one overwrites an earlier
    // answer; changing their order changes which ingredient wins.
    if (has("opt3Rings")) {
        answer = "One Random Amulet";
    }
    if (has("opt3Amulets")) {
        answer = "One Random Ring";
    }
    // Potions have two partners: without mana nothing comes out, and the gem only decides between
    // the full and the plain rejuvenation potion.
    if (has("opt3Health")) {
        answer = !has("opt3Mana") ? "Nothing"
                 : has("opt1Gem") ? "One Full Rejuvenation Potion"
                                  : "One Rejuvenation Potion";
    }
    if (has("opt6Gems")) {
        answer = needing("opt1Sword", "One Socketed Long Sword");
    }
    if (has("opt3Gems")) {
        answer = "1 Higher Grade Gem of the Same Type";
    }
    if (has("opt2Bolts")) {
        answer = "One Quiver of Arrows";
    }
    if (has("opt2Arrows")) {
        answer = "One Quiver of Bolts";
    }
    if (has("opt1Spear")) {
        answer = needing("opt1Arrow", "One Stack of Javelins");
    }
    if (has("opt1Axe")) {
        answer = needing("opt2Daggers", "Throwing Axe");
    }
    if (has("opt3Perfect")) {
        answer = needing("opt1Magic", "One New Random Magic Item of the Same Type");
    }
    if (has("optStaring")) {
        answer = needing("optAnyHealing", "One Antidote Potion");
    }
    if (has("optWirt")) {
        answer = needing("optTome", "Secret Cow Level");
    }
    // Still empty when only partners such as opt3Mana are selected, since no test starts from
    // them.
    return answer;
}

namespace {

using WindowRule = std::optional<std::string> (*)(const Entered& entered);

// The reference points into `entered`, so it may be used only as long as that object lives.
const std::string& Box(const Entered& entered, std::string_view box) {
    const auto found = entered.boxes.find(box);
    if (found == entered.boxes.end()) {
        throw std::invalid_argument("no box " + std::string(box) + " was entered");
    }
    return found->second;
}

bool Chosen(const Entered& entered, std::string_view option) {
    return entered.chosen.contains(option);
}

// Nightmare wins if both options are present; with neither, the loss answer asks for a difficulty.
LossDifficulty DifficultyOf(const Entered& entered) {
    return Chosen(entered, "optNightmare") ? LossDifficulty::Nightmare
           : Chosen(entered, "optHell")    ? LossDifficulty::Hell
                                           : LossDifficulty::None;
}

// By the windows' names, which the program keeps.
const std::map<std::string_view, WindowRule> kWindowRules{
    {"MonsterBaseExperience",
     [](const Entered& e) -> std::optional<std::string> {
         return MonsterBaseExperienceAnswer(Box(e, "txtX"), Box(e, "txtN"));
     }},
    {"AttackRating",
     [](const Entered& e) -> std::optional<std::string> {
         return AttackRatingAnswer(Box(e, "txtX"), Box(e, "txtN"));
     }},
    {"Manaregeneration",
     [](const Entered& e) -> std::optional<std::string> {
         return ManaRegenerationAnswer(Box(e, "lblX"), Box(e, "lblZ"));
     }},
    {"ExperienceAdded", [](const Entered& e) { return ExperienceAddedAnswer(Box(e, "lblX")); }},
    {"ExperienceLoss",
     [](const Entered& e) -> std::optional<std::string> {
         // The order of the boxes matters: the loss is taken from lblY minus lblX, so swapping
         // them would turn its sign.
         return ExperienceLossAnswer(Box(e, "lblX"), Box(e, "lblY"), DifficultyOf(e));
     }},
    {"TotalDamage",
     [](const Entered& e) -> std::optional<std::string> {
         return MeleeDamageAnswer(Box(e, "txtX"), Box(e, "txtY"), Box(e, "txtZ"));
     }},
    {"TotalDamage1",
     [](const Entered& e) -> std::optional<std::string> {
         return ThrowingDamageAnswer(Box(e, "txtX"), Box(e, "txtY"), Box(e, "txtZ"));
     }},
    {"HoradricCube", [](const Entered& e) { return CubeAnswer(e.chosen); }},
};

} // namespace

// Looks in the same map as WindowAnswer, so a name accepted here is not refused there.
bool AnswersWindow(std::string_view window) {
    return kWindowRules.contains(window);
}

// Only the experience-added and cube rules can return none; the others always give a text or
// throw.
std::optional<std::string> WindowAnswer(std::string_view window, const Entered& entered) {
    const auto rule = kWindowRules.find(window);
    if (rule == kWindowRules.end()) {
        throw std::invalid_argument("the reference has no answers for " + std::string(window));
    }
    return rule->second(entered);
}

} // namespace grimhollow::reference
