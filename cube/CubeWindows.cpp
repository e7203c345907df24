#include "cube/CubeWindows.h"

#include "cube/HoradricCubeTable.h"
#include "shell/RecordWindow.h"
#include "shell/WindowRegistry.h"

namespace grimhollow {

void RegisterCubeWindows() {
    WindowRegistry::Instance().Register(kHoradricCubeWindow,
                                        [] { return new RecordWindow(kHoradricCubeWindow); });
}

} // namespace grimhollow
