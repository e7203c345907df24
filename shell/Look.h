#pragma once

// The kinds of element a control table can name in the shared look. Plain data: the colours
// each look stands for are the shared look's (SharedLook.h).

namespace grimhollow {

// What a control is in the shared look; decides its colours, border and wrapping. The desktop
// roles a few controls name instead (window text, menu text, window frame) have the same
// standard-scheme values as their element's own, so those controls take their element's look.
enum class Look {
    Plain,       // toolkit defaults: button-face background, button text
    Title,       // red on black
    Subtitle,    // orange on black
    Prompt,      // white on black, wrapped
    InputBox,    // window text on light orange, sunken
    ResultLabel, // button text on light orange, sunken border, wrapped
    Button,      // standard push button
    Accent,      // light blue-violet on black
    PointerLine, // orange on black, wrapped: a line that points elsewhere
    // The Horadric Cube window's own look, on the plain button face:
    CubeHeading, // dark red
    CubeNote,    // blue: the credit line and the "+" signs
    CubeResult,  // highlight text on the grey-text colour, bordered, wrapped
};

} // namespace grimhollow
