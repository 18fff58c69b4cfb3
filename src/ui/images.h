// The program's pictures and icon, drawn from the SVG built into the program so that they stay
// sharp at any scale of the screen.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

namespace scornsmith {

// Image numbers of the style pictures and the icon.
inline constexpr int kArabianPicture = 148;
inline constexpr int kShakespeareanPicture = 151;
inline constexpr int kModernPicture = 138;
inline constexpr int kProgramIcon = 128;

// The picture or icon with this number, at its own size; empty for an unknown number.
wxBitmapBundle ProgramImage(int number);
// The icon at the sizes window managers and task bars ask for.
wxIconBundle ProgramIcon();

}  // namespace scornsmith
