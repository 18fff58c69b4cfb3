// The message the user is shown when the data file is refused, in the window's words.
#pragma once

#include <string>
#include <string_view>

#include "engine/insult_engine.h"

namespace scornsmith {

// The message for outcome, the data file called fileName in it; empty for a file that loaded.
// The desktop window shows it with "insultdata.dat".
std::string DataLoadMessage(const DataLoadOutcome& outcome,
                            std::string_view fileName = kDefaultDataFileName);

}  // namespace scornsmith
