#pragma once

// The named fonts as Qt fonts.

#include "shell/FontSpec.h"

#include <QFont>

namespace grimhollow {

// The named font in the first face of its family that the system has, or the bundled
// decorative face.
QFont MakeFont(const FontSpec& named);

} // namespace grimhollow
