#pragma once

// The calculators and the cube as a player knows them, written from their rules and independent
// of the program's own tables: each window by its name, what it shows on opening, and worked
// examples of what a player types or chooses and reads. The desktop's window tests and the web
// page's tests check the windows against these, and the click benchmark clicks them.

#include "core/ErrorScope.h"

#include <QString>
#include <QStringList>
#include <array>
#include <string_view>
#include <vector>

namespace grimhollow::testing {

// What a player enters, and the sentence the window shows for it.
struct Example {
    QStringList typed; // one text per box, top to bottom
    QString choose;    // the option button clicked first; empty: none
    QString shown;
};

// A row of a calculator's answer table.
struct AnswerRow {
    const char* what;
    Example example;
};

struct CalculatorCase {
    const char* tag; // the window's part of a test row's name
    std::string_view window;
    QString subtitle;
    QStringList initialTexts; // top to bottom
    Example example;
    Example another;             // another answer, for tests and clicks that alternate
    std::vector<AnswerRow> rows; // more of what it shows, the error text among them
    QString afterResult{};       // the Tab stop that follows the result label's tab index
};

// Sentences that tests in more than one file compare.
inline const QString kError = QString::fromUtf8(kErrorText.data(), kErrorText.size());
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
    .rows = {{"grouped digits",
              {{"17,270,791", "1"}, {}, "Monster's Base Experience is: 1.727079E+07"}},
             {"empty count", {{"100", ""}, {}, kError}},
             {"letters", {{"abc", "2"}, {}, kError}},
             {"overflow", {{"1E+38", "8"}, {}, kError}}},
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
    .rows = {{"letters", {{"abc"}, {}, kError}},
             {"empty", {{""}, {}, kError}},
             {"past 16 bits", {{"40000"}, {}, kError}}},
    .afterResult = "cmdStop"};
// The start is the top box and the next level the bottom one: swapped boxes would change the sign.
inline const CalculatorCase kExperienceLoss{
    .tag = "experience loss",
    .window = "ExperienceLoss",
    .subtitle = "Experience Loss",
    .initialTexts = {"17,270,791", "19,235,252"},
    .example = {{"200", "100"}, "optHell", "Your Loss is Equal to: -10"},
    .another = {{"17,270,791", "19,235,252"}, "optNightmare", "Your Loss is Equal to: 98223"},
    .rows = {{"examples, Hell",
              {{"17,270,791", "19,235,252"}, "optHell", "Your Loss is Equal to: 196446"}},
             {"no difficulty", {{"17,270,791", "19,235,252"}, {}, kAskForDifficulty}},
             {"letters, no difficulty", {{"17,270,791", "abc"}, {}, kError}},
             {"empty start", {{"", "100"}, "optNightmare", kError}}},
    .afterResult = "cmdExit"};
// Swapped boxes would give 272.
inline const CalculatorCase kAttackRating{.tag = "attack rating",
                                          .window = "AttackRating",
                                          .subtitle = "Attack Rating",
                                          .initialTexts = {"", "0"},
                                          .example = {{"100", "50"}, {}, "Attack rating is: 422"},
                                          .another = {{"0", "0"}, {}, "Attack rating is: -28"},
                                          .rows = {{"empty dexterity", {{"", "0"}, {}, kError}},
                                                   {"empty bonus", {{"20", ""}, {}, kError}},
                                                   {"overflow", {{"8192", "0"}, {}, kError}}},
                                          .afterResult = "cmdClose"};
// Swapped boxes would give 2.41935...
inline const CalculatorCase kManaRegeneration{
    .tag = "mana regeneration",
    .window = "Manaregeneration",
    .subtitle = "Mana Regeneration",
    .initialTexts = {"", "0"},
    .example = {{"200", "100"}, {}, "Mana Regeneration/second is: 3.22580647468567"},
    .another = {{"200", "0"}, {}, "Mana Regeneration/second is: 1.612903"},
    .rows = {{"empty mana", {{"", "0"}, {}, kError}},
             {"empty bonus", {{"200", ""}, {}, kError}},
             {"out of range", {{"40000", "0"}, {}, kError}}},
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
    .rows = {{"strength empty", {{"", "2", "10"}, {}, kError}},
             {"minimum empty", {{"100", "", "10"}, {}, kError}},
             {"maximum empty", {{"100", "2", ""}, {}, kError}},
             {"past 16 bits", {{"1000", "3", "2979"}, {}, kError}}},
    .afterResult = "cmdClose"};
inline const CalculatorCase kThrowingDamage{
    .tag = "throwing damage",
    .window = "TotalDamage1",
    .subtitle = "Total Damage Done-Throwing",
    .initialTexts = {"", "", ""},
    .example = {{"50", "3", "5"}, {}, kThrowingPrefix + "4 - 8"},
    .another = {{"100", "2.5", "2.5"}, {}, kThrowingPrefix + "4 - 5"},
    .rows = {{"dexterity empty", {{"", "2", "10"}, {}, kError}},
             {"minimum empty", {{"100", "", "10"}, {}, kError}},
             {"maximum empty", {{"100", "2", ""}, {}, kError}}},
    .afterResult = "cmdCalculate"};

// What the Horadric Cube window shows for the ingredients chosen, in that order, through the
// window's own buttons.
struct CubeRow {
    const char* what;
    QStringList choices;
    QString shown;
};

inline const std::vector<CubeRow> kCubeRows{
    {"rings", {"opt3Rings"}, "One Random Amulet"},
    {"amulets", {"opt3Amulets"}, "One Random Ring"},
    {"health alone", {"opt3Health"}, "Nothing"},
    {"health, gem", {"opt3Health", "opt1Gem"}, "Nothing"},
    {"health, mana", {"opt3Health", "opt3Mana"}, "One Rejuvenation Potion"},
    {"health, mana, gem", {"opt3Health", "opt3Mana", "opt1Gem"}, "One Full Rejuvenation Potion"},
    {"3 gems", {"opt3Gems"}, "1 Higher Grade Gem of the Same Type"},
    {"6 gems, sword", {"opt6Gems", "opt1Sword"}, "One Socketed Long Sword"},
    {"6 gems, gem chosen first", {"opt1Gem", "opt6Gems"}, "Nothing"},
    {"bolts", {"opt2Bolts"}, "One Quiver of Arrows"},
    {"arrows", {"opt2Arrows"}, "One Quiver of Bolts"},
    {"spear, quiver", {"opt1Spear", "opt1Arrow"}, "One Stack of Javelins"},
    {"axe, daggers", {"opt1Axe", "opt2Daggers"}, "Throwing Axe"},
    {"axe, sword chosen first", {"opt1Sword", "opt1Axe"}, "Nothing"},
    {"perfect gems, magic item",
     {"opt3Perfect", "opt1Magic"},
     "One New Random Magic Item of the Same Type"},
    {"starling, healing", {"optStaring", "optAnyHealing"}, "One Antidote Potion"},
    {"leg, tome", {"optWirt", "optTome"}, "Secret Cow Level"},
    {"leg alone", {"optWirt"}, "Nothing"},
};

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
