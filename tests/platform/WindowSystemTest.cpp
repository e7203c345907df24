// The window system the program asks Qt for, from the environment it starts in: XWayland on
// GNOME's Wayland session, native everywhere else, and never over the player's own choice.

#include "platform/Platform.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace grimhollow::platform {
namespace {

// Takes the place of the process environment. Read receives only a name and is passed as a plain
// function, so the variables have to sit where it can reach them.
std::map<std::string, std::string> environment;

// Gives nullptr for an unset variable, as getenv does. The pointer leads into the map, so it holds
// only until the next case replaces the variables.
const char* Read(const char* name) {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
}

struct Session {
    const char* what;
    std::map<std::string, std::string> variables;
    const char* chosen; // nullptr: none, Qt's own choice
};

TEST(ChosenWindowSystem, XWaylandOnGnomeOnWaylandOnly) {
    // Most cases change one condition of the first. The desktop variable is a colon-separated list
    // in which GNOME must match a whole entry: "ubuntu:GNOME" counts, "GNOME-Flashback" does not.
    // Without DISPLAY there is no X server to turn to, so no choice is expected.
    const Session sessions[] = {
        {"GNOME on Wayland",
         {{"XDG_SESSION_TYPE", "wayland"},
          {"WAYLAND_DISPLAY", "wayland-0"},
          {"XDG_CURRENT_DESKTOP", "GNOME"},
          {"DISPLAY", ":0"}},
         "xcb"},
        {"a GNOME that names its vendor first",
         {{"XDG_SESSION_TYPE", "wayland"},
          {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"},
          {"DISPLAY", ":0"}},
         "xcb"},
        {"a Wayland display without the session type",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_CURRENT_DESKTOP", "GNOME"}, {"DISPLAY", ":1"}},
         "xcb"},
        {"the player's own choice",
         {{"XDG_SESSION_TYPE", "wayland"},
          {"XDG_CURRENT_DESKTOP", "GNOME"},
          {"DISPLAY", ":0"},
          {"QT_QPA_PLATFORM", "wayland"}},
         nullptr},
        {"GNOME on Wayland without XWayland",
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "GNOME"}},
         nullptr},
        {"GNOME on X",
         {{"XDG_SESSION_TYPE", "x11"}, {"XDG_CURRENT_DESKTOP", "GNOME"}, {"DISPLAY", ":0"}},
         nullptr},
        {"KDE Plasma on Wayland",
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "KDE"}, {"DISPLAY", ":0"}},
         nullptr},
        {"sway",
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "sway"}, {"DISPLAY", ":0"}},
         nullptr},
        {"a name that only starts like GNOME",
         {{"XDG_SESSION_TYPE", "wayland"},
          {"XDG_CURRENT_DESKTOP", "GNOME-Flashback"},
          {"DISPLAY", ":0"}},
         nullptr},
        {"no desktop at all", {}, nullptr},
    };
    for (const Session& session : sessions) {
        // All cases share the same assertions, so the label tells which one failed.
        SCOPED_TRACE(session.what);
        // Replaces the whole map, so no variable of an earlier case lingers.
        environment = session.variables;
        const char* chosen = ChosenWindowSystem(&Read);
        if (session.chosen) {
            // A missing choice ends the test here, leaving the later sessions unchecked.
            ASSERT_NE(chosen, nullptr);
            EXPECT_STREQ(chosen, session.chosen);
        } else {
            // Compares the pointer itself, so an empty string would not pass for no choice.
            EXPECT_EQ(chosen, nullptr);
        }
    }
}

} // namespace
} // namespace grimhollow::platform
