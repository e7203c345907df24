// A window's controls by name: a misspelt name or a control of another type ends the program
// with the name, in every build, instead of handing the window a null pointer.

#include "shell/ControlTable.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

using grimhollow::Align;
using grimhollow::BuildControls;
using grimhollow::Control;
using grimhollow::Controls;
using grimhollow::Kind;
using grimhollow::Look;
namespace fonts = grimhollow::fonts;

// clang-format off
constexpr auto kTable = std::to_array<Control>({
    // name       kind                caption left   top width height tab look               font            align        container
    {"cmdGo",     Kind::PushButton,   "Go",     60,   60,  900,  300, 0, Look::Button,      fonts::kDialog},
    {"Frame1",    Kind::Frame,        "",       60,  420, 1500,  600, 1, Look::Plain,       fonts::kDialog},
    {"optHell",   Kind::OptionButton, "Hell",   60,   60, 1200,  255, 2, Look::Plain,       fonts::kDialog, Align::Left, "Frame1"},
    {"lblResult", Kind::Label,        "",       60, 1080, 1500,  300, 3, Look::ResultLabel, fonts::kDialog},
});
// clang-format on

class ControlLookup : public ::testing::Test {
protected:
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    Controls controls = BuildControls(window.get(), kTable);
};

TEST_F(ControlLookup, FindsEachControlByItsNameAsItsType) {
    EXPECT_EQ(controls.Get<QPushButton>("cmdGo")->text(), QStringLiteral("Go"));
    EXPECT_EQ(controls.Get<QLabel>("lblResult"), controls.Find("lblResult"));
    EXPECT_EQ(controls.Get<QRadioButton>("optHell")->parentWidget(), controls.Find("Frame1"));
    EXPECT_EQ(controls.Group("Frame1")->buttons().size(), 1);
}

using ControlLookupDeathTest = ControlLookup;

TEST_F(ControlLookupDeathTest, AMisspeltNameEndsTheProgramNamingIt) {
    EXPECT_DEATH(controls.Get<QLabel>("lblResutl"),
                 "\"lblResutl\" names no control in the window's control table");
    EXPECT_DEATH(controls.Find("cmdGO"), "\"cmdGO\" names no control");
}

TEST_F(ControlLookupDeathTest, AControlOfAnotherTypeEndsTheProgramNamingIt) {
    EXPECT_DEATH(controls.Get<QPushButton>("lblResult"), "\"lblResult\" names no QPushButton");
    EXPECT_DEATH(controls.Get<QLabel>("Frame1"), "\"Frame1\" names no QLabel");
}

TEST_F(ControlLookupDeathTest, AContainerWithoutOptionButtonsHasNoGroup) {
    EXPECT_DEATH(controls.Group("Frame2"), "\"Frame2\" names no container of option buttons");
    EXPECT_DEATH(controls.Group(""), "\"\" names no container of option buttons");
}

TEST(ControlTableDeathTest, ANameTwiceInATableEndsTheProgram) {
    constexpr auto twice = std::to_array<Control>({
        {"lblX", Kind::Label, "", 0, 0, 900, 300, 0, Look::Prompt, fonts::kDialog},
        {"lblX", Kind::Label, "", 0, 300, 900, 300, 1, Look::Prompt, fonts::kDialog},
    });
    QWidget window;
    EXPECT_DEATH(BuildControls(&window, twice), "names \"lblX\" twice");
}

TEST(ControlTableDeathTest, AChildListedBeforeItsContainerEndsTheProgram) {
    constexpr auto childFirst = std::to_array<Control>({
        {"optHell", Kind::OptionButton, "Hell", 60, 60, 1200, 255, 0, Look::Plain, fonts::kDialog,
         Align::Left, "Frame1"},
        {"Frame1", Kind::Frame, "", 60, 420, 1500, 600, 1, Look::Plain, fonts::kDialog},
    });
    QWidget window;
    EXPECT_DEATH(BuildControls(&window, childFirst), "\"Frame1\" names no control");
}

} // namespace

// The widgets need an application; each death test runs in a fresh copy of this program, which
// builds its own, rather than in a fork of one whose platform already runs.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
