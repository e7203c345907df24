#pragma once

// The calculators as a player knows them, written from their rules and independent of the
// program's own tables: each window by its name, what it shows on opening, and worked examples of
// what a player types and reads. The window tests check the windows against these, and the click
// benchmark clicks them.

#include <QString>
#include <QStringList>
#include <array>
#include <string_view>

namespace grimhollow::testing {

// What a player enters, and the sentence the window shows for it.
struct Example {
    QStringList typed; // one text per box, top to bottom
    QString choose;    // the option button clicked first; empty: none
    QString shown;
};

struct CalculatorCase {
    const char* tag; // the window's part of a test row's name
    std::string_view window;
    QString subtitle;
    QStringList initialTexts; // top to bottom
    Example example;
    Example another;       // another answer, for tests and clicks that alternate
    QString afterResult{}; // the Tab stop that follows the result label's tab index
};

// Sentences that tests in more than one file compare.
inline const QString kAskForDifficulty = QStringLiteral("Please Select a Diffeculty Level");
inline const QString kThreePlayers = QStringLiteral(
    "Monsters will have 3 times their hits and you will get 2.334 times more experience.");
inline const QString kMeleePrefix =
    QStringLiteral("The final damage that a character with strength of ");
inline const QString kThrowingPrefix =
    QStringLiteral("The final damage that your character with this weapon will deal is  ");

inline const CalculatorCase kMonsterBaseExperience{
    .tag = "monster base experience",
    .window = "MonsterBaseExperience",
    .subtitle = "Monster's Base Experience",
    .initialTexts = {"", ""},
    .example = {{"100", "2"}, {}, "Monster's Base Experience is: 166"},
    .another = {{"100", "7"}, {}, "Monster's Base Experience is: 500"},
    .afterResult = "cmdCalculate"};
inline const CalculatorCase kExperienceAdded{
    .tag = "experience added",
    .window = "ExperienceAdded",
    .subtitle = "Experience Added",
    .initialTexts = {""},
    .example = {{"3"}, {}, kThreePlayers},
    .another = {{"1"},
                {},
                "Monsters will have 1 times their hits and you will get 1 times more experience."},
    .afterResult = "cmdStop"};
// The start is the top box and the next level the bottom one: swapped boxes would change the sign.
inline const CalculatorCase kExperienceLoss{
    .tag = "experience loss",
    .window = "ExperienceLoss",
    .subtitle = "Experience Loss",
    .initialTexts = {"17,270,791", "19,235,252"},
    .example = {{"200", "100"}, "optHell", "Your Loss is Equal to: -10"},
    .another = {{"17,270,791", "19,235,252"}, "optNightmare", "Your Loss is Equal to: 98223"},
    .afterResult = "cmdExit"};
// Swapped boxes would give 272.
inline const CalculatorCase kAttackRating{.tag = "attack rating",
                                          .window = "AttackRating",
                                          .subtitle = "Attack Rating",
                                          .initialTexts = {"", "0"},
                                          .example = {{"100", "50"}, {}, "Attack rating is: 422"},
                                          .another = {{"0", "0"}, {}, "Attack rating is: -28"},
                                          .afterResult = "cmdClose"};
// Swapped boxes would give 2.41935...
inline const CalculatorCase kManaRegeneration{
    .tag = "mana regeneration",
    .window = "Manaregeneration",
    .subtitle = "Mana Regeneration",
    .initialTexts = {"", "0"},
    .example = {{"200", "100"}, {}, "Mana Regeneration/second is: 3.22580647468567"},
    .another = {{"200", "0"}, {}, "Mana Regeneration/second is: 1.612903"},
    .afterResult = "cmdClose"};
// Strength or dexterity in the top box, minimum in the middle, maximum at the bottom: swapped
// boxes would show other numbers. The middle box is read as an Integer, the bottom one as a Single.
inline const CalculatorCase kMeleeDamage{
    .tag = "melee damage",
    .window = "TotalDamage",
    .subtitle = "Total Damage Done-Melee",
    .initialTexts = {"", "", ""},
    .example = {{"50", "3", "5"}, {}, kMeleePrefix + "50 with this weapon will deal is  4 - 8"},
    .another = {{"100", "2.5", "2.5"},
                {},
                kMeleePrefix + "100 with this weapon will deal is  4 - 5"},
    .afterResult = "cmdClose"};
inline const CalculatorCase kThrowingDamage{
    .tag = "throwing damage",
    .window = "TotalDamage1",
    .subtitle = "Total Damage Done-Throwing",
    .initialTexts = {"", "", ""},
    .example = {{"50", "3", "5"}, {}, kThrowingPrefix + "4 - 8"},
    .another = {{"100", "2.5", "2.5"}, {}, kThrowingPrefix + "4 - 5"},
    .afterResult = "cmdCalculate"};

inline const auto kCalculators = std::to_array<const CalculatorCase*>({
    &kMonsterBaseExperience,
    &kExperienceAdded,
    &kExperienceLoss,
    &kAttackRating,
    &kManaRegeneration,
    &kMeleeDamage,
    &kThrowingDamage,
});

// The worked examples of the window of that name; none for a window they do not cover.
inline const CalculatorCase* WorkedExamplesOf(std::string_view window) {
    for (const CalculatorCase* calculator : kCalculators) {
        if (calculator->window == window) {
            return calculator;
        }
    }
    return nullptr;
}

} // namespace grimhollow::testing
