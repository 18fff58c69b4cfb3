// Where every control of the program's windows stands: one table of boxes in dialog units, each
// relative to the window that holds the control, and the placing of a control at its box.
#pragma once

#include <wx/gdicmn.h>

class wxWindow;

namespace scornsmith::layout {

// A rectangle in dialog units: a quarter of the font's average character width across, an
// eighth of its height down.
struct Box {
  int x, y, width, height;
};
struct Size {
  int width, height;
};

// How a control may outgrow its box where the toolkit's smallest usable size is larger (GTK's
// fonts and paddings are larger than the dialog-unit estimate).
enum class Fit {
  asBoxed,           // keeps its box (a multi-line text, a picture, a container)
  tallEnough,        // grows in height about the box's centre line
  textCentred,       // grows in height, and in width about its centre to hold its text
  textLeftAligned,   // the same, growing rightwards
  textRightAligned,  // the same, growing leftwards: a check box with its text on the left,
                     // which is then exactly as wide as text and box, the box at the right edge
  closedList,        // a drop-down list: the box's height includes its open list, so it takes the
                     // toolkit's closed height
};

// The box in pixels for the font of window (any window of the dialog: they share its font).
wxRect ToPixels(const wxWindow& window, Box box);
wxSize ToPixels(const wxWindow& window, Size size);

// Gives control its box, grown as fit says. The box is relative to the parent's corner, whose
// children stand relative to origin (a group box's inner area, below its label).
void Place(wxWindow& control, Box box, Fit fit, wxPoint origin = wxPoint(0, 0));

// Gives control the top and height of reference, beside it in one row: a button beside a
// drop-down list, whose height the toolkit fixes.
void ShareRow(wxWindow& control, const wxWindow& reference);

// The main window, 276 by 130. Its controls in creation order, which is the tab order.
inline constexpr Size kMainWindow{276, 130};
inline constexpr Box kAboutButton{5, 108, 37, 17};
inline constexpr Box kAgainButton{138, 108, 57, 17};
inline constexpr Box kCopyButton{203, 108, 67, 17};
inline constexpr Box kPicture{197, 4, 73, 97};  // the picture is centred in it at its own size
inline constexpr Box kStyleTabs{5, 4, 187, 97};
inline constexpr Box kMoreButton{52, 108, 36, 17};
// A style's page of the tabs, each page holding its own; relative to the page, which starts
// below the tab strip (GTK's strip is the taller: there the page's top is 18 units below the
// tab control's, where the text box stands in the main window's own units, 22). The text box
// keeps some room from the strip, as from the page's sides.
inline constexpr Box kOutputBox{6, 5, 175, 57};
inline constexpr Box kCombinationLabel{24, 66, 139, 8};
inline constexpr Box kBackButton{6, 64, 16, 13};
inline constexpr Box kForwardButton{165, 64, 16, 13};

// The options panel, 276 by 76, below the main window's own area. All its controls stand in
// the Settings group box, relative to the box's corner.
inline constexpr Size kOptionsPanel{276, 76};
inline constexpr Box kSettingsBox{4, 1, 264, 72};
inline constexpr Box kGenerateLabel{6, 15, 32, 14};
inline constexpr Box kCountField{40, 15, 40, 14};  // its right end holds the up-down arrows
inline constexpr Box kInsultsLabel{85, 15, 53, 14};
inline constexpr Box kCapitaliseBox{175, 22, 81, 10};
inline constexpr Box kAlwaysOnTopBox{196, 9, 60, 10};
inline constexpr Box kLevelLabel{8, 43, 34, 8};
inline constexpr Box kLevelList{7, 53, 159, 52};
inline constexpr Box kSetDefaultTabButton{182, 52, 74, 14};
inline constexpr Box kToolTipsBox{189, 35, 67, 10};

// The About box, 272 by 125.
inline constexpr Size kAboutBox{272, 125};
inline constexpr Box kOkButton{237, 104, 28, 14};
inline constexpr Box kNameAndVersion{7, 5, 230, 8};
inline constexpr Box kCopyrightLine{7, 16, 230, 8};
inline constexpr Box kDescription{7, 29, 258, 69};
inline constexpr Box kIcon{244, 4, 21, 20};
inline constexpr Box kVisitWebsiteButton{6, 104, 62, 14};
inline constexpr Box kMailAuthorButton{73, 104, 62, 14};
inline constexpr Box kReadDocumentationButton{140, 104, 87, 14};

}  // namespace scornsmith::layout
