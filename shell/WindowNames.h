#pragma once

// The program's twelve windows, by the names the window record opens them with, and the
// program's title, which most of them carry as their caption and in a title label. The desktop
// entry and the metainfo read the title from here (packaging/CMakeLists.txt).

#include <string_view>

namespace grimhollow {

inline constexpr std::string_view kProgramTitle = "Grimhollow Data Base";

} // namespace grimhollow

namespace grimhollow::windows {

inline constexpr std::string_view kOpeningSplash = "frmSplash";
inline constexpr std::string_view kWelcome = "StartUp";
inline constexpr std::string_view kMainMenu = "MainPage";
inline constexpr std::string_view kClosingSplash = "frmSplash1";
inline constexpr std::string_view kMonsterBaseExperience = "MonsterBaseExperience";
inline constexpr std::string_view kAttackRating = "AttackRating";
inline constexpr std::string_view kManaRegeneration = "Manaregeneration";
inline constexpr std::string_view kExperienceAdded = "ExperienceAdded";
inline constexpr std::string_view kExperienceLoss = "ExperienceLoss";
inline constexpr std::string_view kMeleeDamage = "TotalDamage";
inline constexpr std::string_view kThrowingDamage = "TotalDamage1";
inline constexpr std::string_view kHoradricCube = "HoradricCube";

} // namespace grimhollow::windows
