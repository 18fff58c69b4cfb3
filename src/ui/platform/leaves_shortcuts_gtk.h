// The holder of controls that leaves the dialog's Alt shortcuts to the dialog, on GTK, which
// matches mnemonics window-wide by itself: the holder itself.
#pragma once

namespace scornsmith {

template <class Holder>
class LeavesShortcutsToDialog : public Holder {
 public:
  using Holder::Holder;
};

}  // namespace scornsmith
