// The program's pictures and icon, from the PNG renderings built into the program at one and two
// times their size, and drawn from their SVG at other scales, so that they stay sharp on any
// screen.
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
