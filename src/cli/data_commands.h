// The data-file subcommands: pack word-list files into a data file, unpack one, describe one.
#pragma once

#include "cli/command.h"

namespace scornsmith::cli {

int RunPack(Arguments args);
int RunUnpack(Arguments args);
int RunInfo(Arguments args);

}  // namespace scornsmith::cli
