// Hands targets to the desktop's own programs: through GIO, which tells which program handles
// what, never through a shell; on Windows through the shell's own launch.
#pragma once

#include <string>

namespace scornsmith {

// Opens a file (a relative name is taken against the current directory) or an address with a
// URL scheme (https:, mailto:, ...) with the desktop's default handler for its type. True only
// when such a handler exists and was started: a missing file or a type nobody handles is false.
// The target is in the program's code page.
bool OpenWithDefaultHandler(const std::string& target);

}  // namespace scornsmith
