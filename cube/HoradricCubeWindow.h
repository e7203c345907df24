#pragma once

// The Horadric Cube formulae: the player picks a first ingredient and its partners from three
// groups of option buttons and asks the formula table what the cube makes of them.

#include "cube/HoradricCubeTable.h"
#include "shell/ControlTable.h"
#include "shell/ProgramWindow.h"

namespace grimhollow {

class HoradricCubeWindow : public ProgramWindow {
public:
    HoradricCubeWindow();

    // Any of the twelve first-group buttons, however it came to be chosen.
    void FirstIngredientToggled(Ingredient first, bool checked);
    void CmdCalculateClick();
    void CmdCloseClick();

private:
    // The window's whole state is in these controls.
    Controls controls_;
};

} // namespace grimhollow
