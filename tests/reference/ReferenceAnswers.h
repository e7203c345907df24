#pragma once

// What each calculator window and the Horadric Cube must show, worked out from their rules in
// exact arithmetic, rounding exactly where the calculations' steps round. The fuzz targets, the
// soak and the tests compare the program's answers with these; nothing here uses its code.

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace grimhollow::reference {

inline constexpr std::string_view kErrorText = "Please enter a valid number.";
inline constexpr std::string_view kDifficultyRequest = "Please Select a Diffeculty Level";

std::string MonsterBaseExperienceAnswer(std::string_view baseExperience,
                                        std::string_view playerCount);
// None when the window keeps its result label (a count outside 1 to 8).
std::optional<std::string> ExperienceAddedAnswer(std::string_view playerCount);

enum class LossDifficulty { None, Nightmare, Hell };
std::string ExperienceLossAnswer(std::string_view startExperience,
                                 std::string_view nextLevelExperience, LossDifficulty difficulty);

std::string AttackRatingAnswer(std::string_view dexterity, std::string_view itemBonus);
std::string ManaRegenerationAnswer(std::string_view maximumMana, std::string_view manaBonus);
std::string MeleeDamageAnswer(std::string_view strength, std::string_view minimumDamage,
                              std::string_view maximumDamage);
std::string ThrowingDamageAnswer(std::string_view dexterity, std::string_view minimumDamage,
                                 std::string_view maximumDamage);

// The cube's answer for the option buttons selected, by button name; none when "What Will I
// Get?!" leaves the result as it was.
std::optional<std::string> CubeAnswer(const std::set<std::string, std::less<>>& selectedButtons);

} // namespace grimhollow::reference
