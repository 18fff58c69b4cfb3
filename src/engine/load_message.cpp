// The texts of a refused data file.
#include "engine/load_message.h"

#include "data/placeholder.h"

namespace scornsmith {

namespace {

// The texts below spell this name out, so the constant must keep matching them, or the file's real
// name would not be put in.
constexpr std::string_view kDefaultName = kDefaultDataFileName;

// Each text with every "insultdata.dat" replaced by the file's name.
std::string WithName(std::string_view text, std::string_view fileName) {
  return FillPlaceholder(text, kDefaultName, fileName);
}

}  // namespace

std::string DataLoadMessage(const DataLoadOutcome& outcome, std::string_view fileName) {
  using Result = DataLoadOutcome::Result;
  switch (outcome.result) {
    case Result::loaded:
      return {};
    case Result::obsolete:
      return WithName(
          "Obsolete or incompatible insultdata.dat file.  You probably have the beta version\n"
          "Please visit the Scornsmith web page to get a current version",
          fileName);
    // Both failures share the text below, where only the error's own message tells them apart.
    case Result::notOpened:
    case Result::brokenOff:
      break;
  }
  // Only the fixed text has the name replaced; the error's message is joined on afterwards,
  // unaltered.
  return WithName("The following error occurred whilst trying to open insultdata.dat:\n\n\"",
                  fileName) +
         outcome.error.Message() + "\"\n\nPlease write this down and contact the author.";
}

}  // namespace scornsmith
