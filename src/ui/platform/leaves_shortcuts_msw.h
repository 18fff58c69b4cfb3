// The holder of controls that leaves the dialog's Alt shortcuts to the dialog, on Windows.
#pragma once

#include <wx/defs.h>

namespace scornsmith {

// Whether a message is an Alt+letter, which a dialog matches to the mnemonic of one of its
// controls.
bool IsMnemonicKey(const WXMSG* message);

// A window inside a dialog that holds controls (a page, the tab control, a panel) and leaves the
// dialog's Alt shortcuts to the dialog. On Windows wx hands a key message to the innermost
// window around the focus that has wxTAB_TRAVERSAL, which gives it to IsDialogMessage for
// itself: that takes every message meant for its own controls and looks for a mnemonic among
// them alone, so that Alt+C on a page would never reach "Copy to clipboard" beside the tab
// control. Passed on, the message reaches the dialog's IsDialogMessage, which looks among all of
// its controls, as a dialog's mnemonics work from any control in it. GTK matches mnemonics
// window-wide by itself.
template <class Holder>
class LeavesShortcutsToDialog : public Holder {
 public:
  using Holder::Holder;
  bool MSWProcessMessage(WXMSG* message) override {
    return !IsMnemonicKey(message) && Holder::MSWProcessMessage(message);
  }
};

}  // namespace scornsmith
