#pragma once

namespace grimhollow {

// Puts the Horadric Cube window into the window record.
void RegisterCubeWindows();

} // namespace grimhollow
