// Standard input, output and error closed by whoever started the program: left closed, the
// first file the program opens would take their place, and what is meant for them would go into
// that file (a report into a data file's copy, an error line into the display's connection).
#pragma once

namespace scornsmith {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, remembering which were.
// Called first thing in main, before anything opens a file.
void OpenClosedStandardStreams();

// Whether descriptor fd (0, 1 or 2) was closed when OpenClosedStandardStreams ran, so that a
// use of it can be refused as a bad descriptor rather than read as empty or written to nothing.
bool StandardStreamWasClosed(int fd);

}  // namespace scornsmith
