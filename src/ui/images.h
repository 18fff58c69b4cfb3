// The program's pictures and icon, drawn from the SVG built into the program so that they stay
// sharp at any scale of the screen.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

#include "engine/style.h"

namespace scornsmith {

// Image numbers of the style pictures and the icon.
inline constexpr int kArabianPicture = kStyles[kArabianStyle].picture;
inline constexpr int kShakespeareanPicture = kStyles[kShakespeareanStyle].picture;
inline constexpr int kModernPicture = kStyles[kModernStyle].picture;
inline constexpr int kProgramIcon = 128;

// The picture or icon with this number, at its own size; empty for an unknown number.
wxBitmapBundle ProgramImage(int number);
// The icon at the sizes window managers and task bars ask for.
wxIconBundle ProgramIcon();

}  // namespace scornsmith
