// Standard descriptors on Windows: the C runtime keeps descriptors 0 to 2 for the standard
// streams even when a program starts without them, and the programs open their files as
// handles, so no file can take a stream's place and there is nothing to do.
#include "files/standard_streams.h"

namespace scornsmith {

void OpenClosedStandardStreams() {}

bool StandardStreamWasClosed(int /*fd*/) { return false; }

}  // namespace scornsmith
