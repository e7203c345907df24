#include "cube/HoradricCubeWindow.h"

#include "shell/Widgets.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>

namespace grimhollow {

namespace {

// Option buttons leave their caption empty here: it comes from the ingredient catalogue.
// clang-format off
constexpr std::array<Control, 34> kLayout{{
    // name           kind                caption                                   left   top width height tab  look               font                 align          container
    {"Frame4",        Kind::Frame,        "",                                       3480, 5520,  6255, 1215, 25, Look::Plain,       fonts::kDialog},
    {"cmdCalculate",  Kind::PushButton,   "What Will I Get?!",                      6840, 3120,  2895,  375, 24, Look::Button,      fonts::kDialog},
    {"optWirt",       Kind::OptionButton, "",                                        360, 6360,  2535,  255, 15, Look::Plain,       fonts::kDialog},
    {"optStaring",    Kind::OptionButton, "",                                        360, 6000,  2535,  255, 14, Look::Plain,       fonts::kDialog},
    {"opt3Perfect",   Kind::OptionButton, "",                                        360, 5640,  2535,  255, 13, Look::Plain,       fonts::kDialog},
    {"opt1Axe",       Kind::OptionButton, "",                                        360, 5280,  2535,  255, 12, Look::Plain,       fonts::kDialog},
    {"opt1Spear",     Kind::OptionButton, "",                                        360, 4920,  2415,  255, 11, Look::Plain,       fonts::kDialog},
    {"opt2Arrows",    Kind::OptionButton, "",                                        360, 4560,  2295,  255, 10, Look::Plain,       fonts::kDialog},
    {"opt2Bolts",     Kind::OptionButton, "",                                        360, 4200,  2535,  255,  9, Look::Plain,       fonts::kDialog},
    {"opt6Gems",      Kind::OptionButton, "",                                        360, 3840,  2415,  255,  8, Look::Plain,       fonts::kDialog},
    {"opt3Gems",      Kind::OptionButton, "",                                        360, 3480,  2535,  255,  7, Look::Plain,       fonts::kDialog},
    {"opt3Health",    Kind::OptionButton, "",                                        360, 3120,  2295,  255,  6, Look::Plain,       fonts::kDialog},
    {"opt3Amulets",   Kind::OptionButton, "",                                        360, 2760,  2535,  255,  5, Look::Plain,       fonts::kDialog},
    {"opt3Rings",     Kind::OptionButton, "",                                        360, 2400,  1815,  255,  4, Look::Plain,       fonts::kDialog},
    {"Frame3",        Kind::Frame,        "",                                       6720, 2040,  3015,  855,  3, Look::Plain,       fonts::kDialog},
    {"Frame2",        Kind::Frame,        "",                                       3420, 2040,  3015, 3135,  2, Look::Plain,       fonts::kDialog},
    {"Frame1",        Kind::Frame,        "",                                        120, 2040,  3015, 4695,  1, Look::Plain,       fonts::kDialog},
    {"Picture1",      Kind::PictureBox,   "",                                          0,    0, 10455, 6975,  0, Look::Plain,       fonts::kDialog},
    {"Label1",        Kind::Label,        "Made by Tarnwick: tarnwick@example.org",  240,  480,  5775,  495, 26, Look::CubeNote,    fonts::kArial12Bold, Align::Left,   "Frame4"},
    {"opt1Gem",       Kind::OptionButton, "",                                        240,  360,  1815,  255, 23, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame3"},
    {"optTome",       Kind::OptionButton, "",                                        240, 2520,  1815,  255, 22, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"optAnyHealing", Kind::OptionButton, "",                                        240, 2160,  2295,  255, 21, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"opt1Magic",     Kind::OptionButton, "",                                        240, 1800,  1815,  255, 20, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"opt2Daggers",   Kind::OptionButton, "",                                        240, 1440,  2415,  255, 19, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"opt1Arrow",     Kind::OptionButton, "",                                        240, 1080,  2295,  255, 18, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"opt1Sword",     Kind::OptionButton, "",                                        240,  720,  2175,  255, 17, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"opt3Mana",      Kind::OptionButton, "",                                        240,  360,  2415,  255, 16, Look::Plain,       fonts::kDialog,      Align::Left,   "Frame2"},
    {"Frame5",        Kind::Frame,        "",                                        120,  120,  9615, 1695, 31, Look::Plain,       fonts::kDialog,      Align::Left,   "Picture1"},
    {"cmdClose",      Kind::PushButton,   "Close",                                  6840, 3600,  2895,  375, 28, Look::Button,      fonts::kDialog,      Align::Left,   "Picture1"},
    {"Label3",        Kind::Label,        "+",                                      6360, 2280,   255,  375, 30, Look::CubeNote,    fonts::kDialog16,    Align::Right,  "Picture1"},
    {"Label2",        Kind::Label,        "+",                                      3120, 3360,   255,  375, 29, Look::CubeNote,    fonts::kDialog16,    Align::Centre, "Picture1"},
    {"lblResult",     Kind::Label,        "",                                       6840, 4200,  2895,  975, 27, Look::CubeResult,  fonts::kDialog,      Align::Left,   "Picture1"},
    {"Label5",        Kind::Label,        "Horadric Cube Formulae",                 3120, 1080,  3615,  255, 33, Look::CubeHeading, fonts::kArial12Bold, Align::Centre, "Frame5"},
    {"Label4",        Kind::Label,        kProgramTitle,                             120,  240,  9375, 1335, 32, Look::CubeHeading, fonts::kArial36Bold, Align::Centre, "Frame5"},
}};
// clang-format on

constexpr const IngredientInfo& CatalogueEntryNamed(std::string_view button) {
    for (const IngredientInfo& info : kIngredientCatalogue) {
        if (info.buttonName == button) {
            return info;
        }
    }
    throw "an option button that is not in the ingredient catalogue";
}

constexpr std::array<Control, kLayout.size()> WithCatalogueCaptions() {
    auto table = kLayout;
    for (Control& row : table) {
        if (row.kind == Kind::OptionButton) {
            row.caption = CatalogueEntryNamed(row.name).caption;
        }
    }
    return table;
}

constexpr bool EveryIngredientHasOneButton() {
    for (const IngredientInfo& info : kIngredientCatalogue) {
        if (std::count_if(kLayout.begin(), kLayout.end(), [&info](const Control& row) {
                return row.kind == Kind::OptionButton && row.name == info.buttonName;
            }) != 1) {
            return false;
        }
    }
    return true;
}
static_assert(EveryIngredientHasOneButton());

constexpr std::array<Control, kLayout.size()> kControls = WithCatalogueCaptions();

// The containers of the second and third groups, which a first ingredient enables or disables.
constexpr std::array<std::string_view, 2> kPartnerFrames{"Frame2", "Frame3"};

constexpr WindowSpec kWindow{
    windows::kHoradricCube, "Horadric Cube Formulae", 10395, 6990, Border::ToolWindow, false};

// Each option button's id in its group is its ingredient.
Ingredient IngredientOf(QAbstractButton* button) {
    return static_cast<Ingredient>(button->group()->id(button));
}

// The toolkit keeps one tab stop per option group, the button focused last. When a choice
// disables that button, give the group's enabled buttons their tab stops back, or the keyboard
// could no longer reach the group's newly enabled partner.
void KeepGroupReachable(const QButtonGroup& group) {
    const QList<QAbstractButton*> buttons = group.buttons();
    const bool reachable = std::any_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) {
        return b->isEnabledTo(b->parentWidget()) && (b->focusPolicy() & Qt::TabFocus);
    });
    if (!reachable) {
        for (QAbstractButton* button : buttons) {
            button->setFocusPolicy(Qt::StrongFocus);
        }
    }
}

} // namespace

HoradricCubeWindow::HoradricCubeWindow()
    : ProgramWindow(kWindow), controls_(BuildControls(this, kControls)) {
    for (const IngredientInfo& info : kIngredientCatalogue) {
        QRadioButton* button = Button(info.ingredient);
        button->group()->setId(button, static_cast<int>(info.ingredient));
        if (info.group == IngredientGroup::First) {
            // Toggled, not clicked: assistive technology selects without a click, and every way
            // of choosing runs the same steps.
            connect(button, &QRadioButton::toggled, this,
                    [this, first = info.ingredient](bool checked) {
                        FirstIngredientToggled(first, checked);
                    });
        }
    }
    connect(controls_.Get<QPushButton>("cmdCalculate"), &QPushButton::clicked, this,
            &HoradricCubeWindow::CmdCalculateClick);
    connect(controls_.Get<QPushButton>("cmdClose"), &QPushButton::clicked, this,
            &HoradricCubeWindow::CmdCloseClick);
}

void HoradricCubeWindow::FirstIngredientToggled(Ingredient first, bool checked) {
    // The button that lost the selection; the newly chosen one has its own toggle.
    if (!checked) {
        return;
    }
    const IngredientSet admitted = AdmittedPartners(first);
    // A partner frame is enabled exactly while it holds an admitted button; for Frame3 this
    // also settles the choices that leave the frame's state open.
    for (std::string_view frame : kPartnerFrames) {
        const QList<QAbstractButton*> buttons = controls_.Group(frame)->buttons();
        controls_.Find(frame)->setEnabled(
            std::any_of(buttons.begin(), buttons.end(), [admitted](QAbstractButton* b) {
                return admitted.Contains(IngredientOf(b));
            }));
    }
    // Disabled buttons keep their selection, and the answer stays until it is asked for again.
    for (const IngredientInfo& info : kIngredientCatalogue) {
        if (info.group != IngredientGroup::First) {
            Button(info.ingredient)->setEnabled(admitted.Contains(info.ingredient));
        }
    }
    for (std::string_view frame : kPartnerFrames) {
        KeepGroupReachable(*controls_.Group(frame));
    }
}

void HoradricCubeWindow::CmdCalculateClick() {
    CubeSelection selection;
    for (const IngredientInfo& info : kIngredientCatalogue) {
        selection.Select(info.ingredient, Button(info.ingredient)->isChecked());
    }
    const std::optional<std::string_view> answer = LookupCubeResult(selection);
    ShowResult(controls_.Get<QLabel>("lblResult"),
               answer ? std::optional(ToQString(*answer)) : std::nullopt);
}

void HoradricCubeWindow::CmdCloseClick() {
    CloseWindow(this);
}

QRadioButton* HoradricCubeWindow::Button(Ingredient ingredient) const {
    return controls_.Get<QRadioButton>(CatalogueEntry(ingredient).buttonName);
}

} // namespace grimhollow
