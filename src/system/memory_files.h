// Files held in memory under a name, for a system without a file system of its own (the
// browser): a data file handed in as bytes opens by its name as a file on disk would.
#pragma once

#include <string>

namespace scornsmith {

// Puts bytes under name, replacing what was there.
void PutMemoryFile(const std::string& name, std::string bytes);
void RemoveMemoryFile(const std::string& name);

}  // namespace scornsmith
