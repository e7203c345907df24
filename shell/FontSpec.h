#pragma once

// The faces and sizes the program's windows are set in, by name. Windows name a font from this
// list; no window makes a font of its own. Plain data, so that every edition reads the same.

namespace grimhollow {

enum class Face { Arial, MsSansSerif, Decorative };

struct FontSpec {
    Face face;
    double points;
    bool bold = false;
};

namespace fonts {
inline constexpr FontSpec kDialog{Face::MsSansSerif, 8.25};
inline constexpr FontSpec kArial{Face::Arial, 8.25};
inline constexpr FontSpec kArial12Bold{Face::Arial, 12, true};
inline constexpr FontSpec kArial15Bold{Face::Arial, 15.75, true};
inline constexpr FontSpec kArial18Bold{Face::Arial, 18, true};
// The splash's product name: its 32.25 pt caption would overflow the splash's frame, so it is
// set at the largest size at which all of it shows.
inline constexpr FontSpec kArial28Bold{Face::Arial, 28.5, true};
inline constexpr FontSpec kTitle{Face::Decorative, 24};
inline constexpr FontSpec kTitleCentred{Face::Decorative, 23.25};
inline constexpr FontSpec kSubtitle{Face::Decorative, 18};
inline constexpr FontSpec kSubtitleCentred{Face::Decorative, 15};
inline constexpr FontSpec kWelcomeText{Face::Decorative, 14.25};
inline constexpr FontSpec kArial36Bold{Face::Arial, 36, true};
inline constexpr FontSpec kDialog16{Face::MsSansSerif, 16.5};
} // namespace fonts

} // namespace grimhollow
