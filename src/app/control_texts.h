// The texts of the controls that both the window and the page show: each control's label ("&"
// before its mnemonic), its tooltip, and its name for a screen reader where the label gives
// none. The page takes them by the control's name, in the build.
#pragma once

#include "app/texts.h"

namespace scornsmith {

struct ControlText {
  const char* name;            // the control's name among the page's texts
  const char* label;           // null: the control shows no label of its own
  const char* tip;             // null: no tooltip
  const char* accessibleName;  // null: the label names it
};

// The main window.
inline constexpr ControlText kAboutControl{
    "about", "A&bout", "About Scornsmith.  Also feedback and web page info", nullptr};
inline constexpr ControlText kMoreControl{"more", kMoreText, "Call up the options tab", nullptr};
inline constexpr ControlText kAgainControl{"again", "&Again please!", "Generate the insult(s)",
                                           nullptr};
inline constexpr ControlText kCopyControl{"copy", "&Copy to clipboard",
                                          "Copy to the clipboard as text", nullptr};
inline constexpr ControlText kPictureControl{"picture", nullptr, "A picture", nullptr};
inline constexpr ControlText kStyleTabsControl{"styleTabs", nullptr, "Select a style", "Style"};
inline constexpr ControlText kInsultControl{"insult", nullptr, nullptr, "Insult"};
inline constexpr ControlText kBackControl{"back", "<", "Undo", "Previous insult"};
inline constexpr ControlText kForwardControl{"forward", ">", "Redo", "Next insult"};
inline constexpr ControlText kCombinationsControl{"combinations", nullptr,
                                                  "Number of combinations available", nullptr};
// The options panel.
inline constexpr ControlText kSettingsControl{"settings", "Settings", nullptr, nullptr};
inline constexpr ControlText kGenerateControl{"generate", "Generate ", nullptr, nullptr};
inline constexpr ControlText kCountControl{
    "count", nullptr, "Number of insults to generate each time", "Generate insults each time"};
inline constexpr ControlText kInsultsControl{"insults", "insults each time", nullptr, nullptr};
inline constexpr ControlText kCapitaliseControl{
    "capitalise", "Capitalize initial word", "Capitalise the initial word of each insult", nullptr};
inline constexpr ControlText kLevelControl{"level", "Insult level",
                                           "Offensiveness level (see docs)", "Insult level"};
inline constexpr ControlText kDefaultTabControl{"defaultTab", "Set default tab",
                                                "Set the current tab to be the default", nullptr};
inline constexpr ControlText kToolTipsControl{"toolTips", "Enable ToolTips",
                                              "Turn ToolTips on and off", nullptr};
// The About box.
inline constexpr ControlText kVisitControl{"visit", "Visit the website", nullptr, nullptr};
inline constexpr ControlText kMailControl{"mail", "Mail the author", nullptr, nullptr};
inline constexpr ControlText kManualControl{"manual", "Read the documentation", nullptr, nullptr};
inline constexpr ControlText kDescriptionControl{"description", nullptr, nullptr, "Description"};
inline constexpr ControlText kIconControl{"icon", nullptr, nullptr, "Scornsmith icon"};

// Every control text above, for the page.
inline constexpr const ControlText* kControlTexts[] = {
    &kAboutControl,      &kMoreControl,         &kAgainControl,      &kCopyControl,
    &kPictureControl,    &kStyleTabsControl,    &kInsultControl,     &kBackControl,
    &kForwardControl,    &kCombinationsControl, &kSettingsControl,   &kGenerateControl,
    &kCountControl,      &kInsultsControl,      &kCapitaliseControl, &kLevelControl,
    &kDefaultTabControl, &kToolTipsControl,     &kVisitControl,      &kMailControl,
    &kManualControl,     &kDescriptionControl,  &kIconControl,
};

}  // namespace scornsmith
