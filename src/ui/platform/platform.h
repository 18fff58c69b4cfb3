// What the windows hand to the desktop or block on: message boxes, the clipboard, opening a
// target with its handler, composing a mail, the wait cursor. Tests install a recording one.
#pragma once

#include <string>

#include "system/launch.h"

class wxWindow;

namespace scornsmith {

class Platform {
 public:
  virtual ~Platform() = default;

  // A modal box with the application title as caption, an OK button and the exclamation icon.
  // The text is in the program's code page, lines broken by "\n"; where it names the file
  // fileName (as file_name.h holds names), the name is shown as a file name (ToWxNaming).
  virtual void ShowMessage(wxWindow* parent, const std::string& text,
                           const std::string& fileName = {}) = 0;
  // Replaces the clipboard's contents with text (code page bytes, lines ending in CR LF);
  // false when the clipboard could not be had, which callers do not report.
  virtual bool SetClipboardText(const std::string& text) = 0;
  // Opens a file name (relative to the current directory) or an address with the desktop's
  // handler for its type; false when nothing can open it.
  virtual bool OpenWithDefaultHandler(const std::string& target) = 0;
  // Hands a new message to the mail program: for the user to finish and send when interactive,
  // to be sent as it stands otherwise. body may be null.
  virtual MailResult SendMail(const std::string& recipient, const std::string& subject,
                              const char* body, bool interactive) = 0;
  virtual void BeginWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;
};

// The platform the windows use: the desktop's own unless a test installed another.
Platform& CurrentPlatform();

// Installs a platform for as long as the scope lives, then restores the previous one.
class PlatformScope {
 public:
  explicit PlatformScope(Platform& platform);
  ~PlatformScope();
  PlatformScope(const PlatformScope&) = delete;
  PlatformScope& operator=(const PlatformScope&) = delete;

 private:
  Platform* previous;
};

// Keeps the wait cursor up from construction to destruction, also when an error passes.
class WaitCursor {
 public:
  WaitCursor() { CurrentPlatform().BeginWaitCursor(); }
  ~WaitCursor() { CurrentPlatform().EndWaitCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace scornsmith
