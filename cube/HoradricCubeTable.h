#pragma once

// The Horadric Cube window as an entry of the window record: its control table, what each of its
// option buttons puts into the cube, and its answer from the buttons chosen.

#include "cube/CubeFormulas.h"
#include "shell/WindowEntry.h"

#include <span>
#include <string_view>
#include <vector>

namespace grimhollow {

// What each option button puts into the cube.
struct IngredientButton {
    std::string_view button;
    Ingredient ingredient;
};

// Every ingredient's button, one each.
std::span<const IngredientButton> IngredientButtons();

// What choosing a first ingredient's button does to the partners: each frame of partners is
// enabled while it holds an admitted partner, then exactly the admitted partners' buttons are.
// Disabled buttons keep their selection. Empty for any other button. The window entry's choices.
std::vector<Enabling> EnablingAfterChoosing(std::string_view button);

extern const WindowEntry kHoradricCubeWindow;

} // namespace grimhollow
