#pragma once

// The Horadric Cube window as an entry of the window record: its control table, what each of its
// option buttons puts into the cube, and its answer from the buttons chosen.

#include "cube/CubeFormulas.h"
#include "shell/WindowEntry.h"

#include <span>
#include <string_view>

namespace grimhollow {

// What each option button puts into the cube.
struct IngredientButton {
    std::string_view button;
    Ingredient ingredient;
};

// Every ingredient's button, one each.
std::span<const IngredientButton> IngredientButtons();

extern const WindowEntry kHoradricCubeWindow;

} // namespace grimhollow
