#include "cube/HoradricCubeTable.h"

#include "shell/ShellEntries.h"
#include "shell/WindowNames.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace grimhollow {

namespace {

// clang-format off
constexpr auto kControls = std::to_array<Control>({
    // name           kind                caption                                   left   top width height tab  look               font                 align          container
    {"Frame4",        Kind::Frame,        "",                                       3480, 5520,  6255, 1215, 25, Look::Plain,       fonts::kDialog},
    {"cmdCalculate",  Kind::PushButton,   "What Will I Get?!",                      6840, 3120,  2895,  375, 24, Look::Button,      fonts::kDialog},
    {"optWirt",       Kind::OptionButton, "Wirt's Leg",                              360, 6360,  2535,  255, 15, Look::Plain,       fonts::kDialog},
    {"optStaring",    Kind::OptionButton, "Starling Gas Potions",                    360, 6000,  2535,  255, 14, Look::Plain,       fonts::kDialog},
    {"opt3Perfect",   Kind::OptionButton, "3 Perfect Gems (Any Type)",               360, 5640,  2535,  255, 13, Look::Plain,       fonts::kDialog},
    {"opt1Axe",       Kind::OptionButton, "1 Axe",                                   360, 5280,  2535,  255, 12, Look::Plain,       fonts::kDialog},
    {"opt1Spear",     Kind::OptionButton, "1 Spear",                                 360, 4920,  2415,  255, 11, Look::Plain,       fonts::kDialog},
    {"opt2Arrows",    Kind::OptionButton, "2 Quivers of Arrows",                     360, 4560,  2295,  255, 10, Look::Plain,       fonts::kDialog},
    {"opt2Bolts",     Kind::OptionButton, "2 Quivers of Bolts",                      360, 4200,  2535,  255,  9, Look::Plain,       fonts::kDialog},
    {"opt6Gems",      Kind::OptionButton, "6 Gems (Any Type)",                       360, 3840,  2415,  255,  8, Look::Plain,       fonts::kDialog},
    {"opt3Gems",      Kind::OptionButton, "3 Gems (Same Type)",                      360, 3480,  2535,  255,  7, Look::Plain,       fonts::kDialog},
    {"opt3Health",    Kind::OptionButton, "3 Health Potions",                        360, 3120,  2295,  255,  6, Look::Plain,       fonts::kDialog},
    {"opt3Amulets",   Kind::OptionButton, "3 Amulets",                               360, 2760,  2535,  255,  5, Look::Plain,       fonts::kDialog},
    {"opt3Rings",     Kind::OptionButton, "3 Rings",                                 360, 2400,  1815,  255,  4, Look::Plain,       fonts::kDialog},
    {"Frame3",        Kind::Frame,        "",                                       6720, 2040,  3015,  855,  3, Look::Plain,       fonts::kDialog},
    {"Frame2",        Kind::Frame,        "",                                       3420, 2040,  3015, 3135,  2, Look::Plain,       fonts::kDialog},
    {"Frame1",        Kind::Frame,        "",                                        120, 2040,  3015, 4695,  1, Look::Plain,       fonts::kDialog},
    {"Picture1",      Kind::PictureBox,   "",                                          0,    0, 10455, 6975,  0, Look::Plain,       fonts::kDialog},
    {"Label1",        Kind::Label,        "Made by Tarnwick: tarnwick@example.org",  240,  480,  5775,  495, 26, Look::CubeNote,    fonts::kArial12Bold, Align::Left,   "Frame4"},
    {"opt1Gem",       Kind::OptionButton, "1 Gem (Any Type)",                        240,  360,  1815,  255, 23, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame3"},
    {"optTome",       Kind::OptionButton, "Tome of Town Portal",                     240, 2520,  1815,  255, 22, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"optAnyHealing", Kind::OptionButton, "Any Type of Healing Potion",              240, 2160,  2295,  255, 21, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"opt1Magic",     Kind::OptionButton, "1 Magic Item",                            240, 1800,  1815,  255, 20, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"opt2Daggers",   Kind::OptionButton, "2 Daggers",                               240, 1440,  2415,  255, 19, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"opt1Arrow",     Kind::OptionButton, "1 Quiver of Arrows",                      240, 1080,  2295,  255, 18, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"opt1Sword",     Kind::OptionButton, "1 Sword",                                 240,  720,  2175,  255, 17, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"opt3Mana",      Kind::OptionButton, "3 Mana Potions",                          240,  360,  2415,  255, 16, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"Frame5",        Kind::Frame,        "",                                        120,  120,  9615, 1695, 31, Look::Plain,       fonts::kDialog,      Align::Left,   "Picture1"},
    {"cmdClose",      Kind::PushButton,   "Close",                                  6840, 3600,  2895,  375, 28, Look::Button,      fonts::kDialog,      Align::Left,   "Picture1"},
    {"Label3",        Kind::Label,        "+",                                      6360, 2280,   255,  375, 30, Look::CubeNote,    fonts::kDialog16,    Align::Right,  "Picture1"},
    {"Label2",        Kind::Label,        "+",                                      3120, 3360,   255,  375, 29, Look::CubeNote,    fonts::kDialog16,    Align::Centre, "Picture1"},
    {"lblResult",     Kind::Label,        "",                                       6840, 4200,  2895,  975, 27, Look::CubeResult,  fonts::kDialog,      Align::Left,   "Picture1"},
    {"Label5",        Kind::Label,        "Horadric Cube Formulae",                 3120, 1080,  3615,  255, 33, Look::CubeHeading, fonts::kArial12Bold, Align::Centre, "Frame5"},
    {"Label4",        Kind::Label,        kProgramTitle,                             120,  240,  9375, 1335, 32, Look::CubeHeading, fonts::kArial36Bold, Align::Centre, "Frame5"},
});
// clang-format on

// The frames the three groups of ingredients stand in, named as a screen reader says them: the
// first and the partners' two. Frame1 only stands behind the first group, whose options are the
// window's own; a page names each group by the frame it stands in.
constexpr auto kFrameNames = std::to_array<ControlName>({
    {"Frame1", "First ingredient"},
    {"Frame2", "Second ingredient"},
    {"Frame3", "Third ingredient"},
});

constexpr auto kIngredientButtons = std::to_array<IngredientButton>({
    {"opt3Rings", Ingredient::ThreeRings},
    {"opt3Amulets", Ingredient::ThreeAmulets},
    {"opt3Health", Ingredient::ThreeHealthPotions},
    {"opt3Gems", Ingredient::ThreeGemsOfOneType},
    {"opt6Gems", Ingredient::SixGems},
    {"opt2Bolts", Ingredient::TwoQuiversOfBolts},
    {"opt2Arrows", Ingredient::TwoQuiversOfArrows},
    {"opt1Spear", Ingredient::Spear},
    {"opt1Axe", Ingredient::Axe},
    {"opt3Perfect", Ingredient::ThreePerfectGems},
    {"optStaring", Ingredient::GasPotions},
    {"optWirt", Ingredient::WirtsLeg},
    {"opt3Mana", Ingredient::ThreeManaPotions},
    {"opt1Sword", Ingredient::Sword},
    {"opt1Arrow", Ingredient::QuiverOfArrows},
    {"opt2Daggers", Ingredient::TwoDaggers},
    {"opt1Magic", Ingredient::MagicItem},
    {"optAnyHealing", Ingredient::HealingPotion},
    {"optTome", Ingredient::TownPortalTome},
    {"opt1Gem", Ingredient::Gem},
});

// Every ingredient has exactly one button, and every button is an option button of the table.
constexpr bool EveryIngredientHasOneButton() {
    for (Ingredient ingredient : AllIngredients()) {
        // A count is needed here, not a mere search: an ingredient listed twice would be selected
        // by its first button and then overwritten by the state of its second, since the answer
        // function goes through the pairs in order. An ingredient listed nowhere could not be put
        // into the cube at all.
        if (std::count_if(kIngredientButtons.begin(), kIngredientButtons.end(),
                          [ingredient](const IngredientButton& each) {
                              return each.ingredient == ingredient;
                          }) != 1) {
            return false;
        }
    }
    // Counts the option buttons from the control table's side, which the loop above never looks
    // at. An option button added there without an ingredient would make 21 against the 20
    // ingredients and stop the build, instead of appearing in the window as a choice that changes
    // no answer.
    const auto options = std::count_if(kControls.begin(), kControls.end(), [](const Control& row) {
        return row.kind == Kind::OptionButton;
    });
    // The sizes are compared as well as the single entries, so adding an ingredient to the
    // enumeration means adding both its pair and its option button before the program compiles
    // again.
    return kIngredientButtons.size() == kIngredientCount && options == kIngredientCount &&
           std::all_of(kIngredientButtons.begin(), kIngredientButtons.end(),
                       [](const IngredientButton& each) {
                           return std::any_of(
                               kControls.begin(), kControls.end(), [&each](const Control& row) {
                                   // The kind is compared along with the name, so a pair that
                                   // named a label or a push button would not pass. The names must
                                   // agree character for character: "optWirt" renamed in one table
                                   // alone fails here, before the window's constructor ever looks
                                   // the button up.
                                   return row.kind == Kind::OptionButton && row.name == each.button;
                               });
                       });
}
static_assert(EveryIngredientHasOneButton());

// The cube's answer for the buttons chosen; none leaves the result as it was.
std::optional<std::string> Answer(const AnswerInputs& inputs) {
    // Starts empty on every call, so the answer depends on the buttons as they are now and on
    // nothing left from an earlier press of Calculate.
    CubeSelection selection;
    for (const IngredientButton& each : kIngredientButtons) {
        // Unchecked buttons are passed on too, as false. Partners the window has disabled are not
        // filtered out, because the lookup reads partners only in rows whose first ingredient is
        // selected: with 3 Rings chosen, a sword still selected from before changes nothing, and
        // the answer remains "One Random Amulet".
        selection.Select(each.ingredient, inputs.IsChecked(each.button));
    }
    // An empty result and the text "Nothing" are different outcomes. A spear without its quiver of
    // arrows gives "Nothing", which is shown as an answer; a selection holding partners alone
    // matches no row and gives no text, so the label keeps what it had.
    const std::optional<std::string_view> answer = LookupCubeResult(selection);
    // The lookup returns a view of the table's text, while the entry's answer function hands out a
    // string of its own, so the text is copied here. An absent answer must be tested first, as
    // dereferencing an empty optional is undefined.
    return answer ? std::optional(std::string(*answer)) : std::nullopt;
}

const IngredientButton* ButtonOf(std::string_view name) {
    const auto found =
        std::find_if(kIngredientButtons.begin(), kIngredientButtons.end(),
                     [name](const IngredientButton& each) { return each.button == name; });
    return found == kIngredientButtons.end() ? nullptr : &*found;
}

std::string_view ContainerOf(std::string_view name) {
    return std::find_if(kControls.begin(), kControls.end(),
                        [name](const Control& row) { return row.name == name; })
        ->container;
}

} // namespace

// The span refers to a constant array with static storage, so callers may keep it as long as they
// like. The window's constructor goes through it to give each button its ingredient's value as
// group id, which is how a button is later turned back into an ingredient.
std::span<const IngredientButton> IngredientButtons() {
    return kIngredientButtons;
}

std::vector<Enabling> EnablingAfterChoosing(std::string_view button) {
    const IngredientButton* first = ButtonOf(button);
    if (!first || !IsFirstIngredient(first->ingredient)) {
        return {};
    }
    const IngredientSet admitted = AdmittedPartners(first->ingredient);
    std::vector<Enabling> frames;
    std::vector<Enabling> buttons;
    for (const IngredientButton& partner : kIngredientButtons) {
        if (IsFirstIngredient(partner.ingredient)) {
            continue;
        }
        const bool enabled = admitted.Contains(partner.ingredient);
        buttons.push_back({partner.button, enabled});
        const std::string_view frame = ContainerOf(partner.button);
        const auto listed =
            std::find_if(frames.begin(), frames.end(),
                         [frame](const Enabling& each) { return each.control == frame; });
        if (frame.empty()) {
            continue;
        }
        if (listed == frames.end()) {
            frames.push_back({frame, enabled});
        } else {
            listed->enabled = listed->enabled || enabled;
        }
    }
    frames.insert(frames.end(), buttons.begin(), buttons.end());
    return frames;
}

const WindowEntry kHoradricCubeWindow{
    .layout = {"HoradricCube", "Horadric Cube Formulae", 10395, 6990, Border::ToolWindow, false},
    .kind = WindowKind::Cube,
    .controls = kControls,
    .openedBy = OpeningButton{&kMainMenuWindow, "Command6"},
    .calculate = "cmdCalculate",
    .close = "cmdClose",
    .answer = Answer,
    .result = "lblResult",
    .choosing = EnablingAfterChoosing,
    .names = kFrameNames,
};

} // namespace grimhollow
