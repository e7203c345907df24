#include "cube/CubeWindows.h"

#include "cube/HoradricCubeWindow.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"

namespace grimhollow {

void RegisterCubeWindows() {
    WindowRegistry::Instance().Register(windows::kHoradricCube,
                                        [] { return new HoradricCubeWindow; });
}

} // namespace grimhollow
