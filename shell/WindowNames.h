#pragma once

// The windows of the program's own road, by the names the window record opens them with, and the
// program's title, which most windows carry as their caption and in a title label. The desktop
// entry and the metainfo read the title from here (packaging/CMakeLists.txt). The other windows'
// names stand in their entries (WindowRegistry.h).

#include <string_view>

namespace grimhollow {

inline constexpr std::string_view kProgramTitle = "Grimhollow Data Base";

} // namespace grimhollow

namespace grimhollow::windows {

inline constexpr std::string_view kOpeningSplash = "frmSplash";
inline constexpr std::string_view kWelcome = "StartUp";
inline constexpr std::string_view kMainMenu = "MainPage";
inline constexpr std::string_view kClosingSplash = "frmSplash1";

} // namespace grimhollow::windows
