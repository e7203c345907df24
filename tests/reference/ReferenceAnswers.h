#pragma once

// What each calculator window and the Horadric Cube must show, worked out from their rules in
// exact arithmetic, rounding exactly where the calculations' steps round. The fuzz targets, the
// soak and the tests compare the program's answers with these; nothing here uses its code.

#include <map>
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

// What the player has entered in a window at the click: the text of each box and the option
// buttons chosen, by control name.
struct Entered {
    std::map<std::string, std::string, std::less<>> boxes;
    std::set<std::string, std::less<>> chosen;
};

// Whether the reference knows the answers of the window of that name.
bool AnswersWindow(std::string_view window);
// The answer of the window of that name, by the rules above, for what was entered; none where
// the window keeps its result. The reference reads each box by its own name, so a window that
// reads the wrong box shows another answer.
std::optional<std::string> WindowAnswer(std::string_view window, const Entered& entered);

} // namespace grimhollow::reference
