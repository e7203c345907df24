/*
 * Registers the cube window's entry with a factory that creates a new window.
 */
#include "cube/CubeWindows.h"

#include "cube/HoradricCubeWindow.h"
#include "shell/WindowRegistry.h"

namespace grimhollow {

void RegisterCubeWindows() {
    WindowRegistry::Instance().Register(kHoradricCubeWindow, [] { return new HoradricCubeWindow; });
}

} // namespace grimhollow
