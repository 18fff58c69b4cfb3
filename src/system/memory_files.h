// Files held in memory under a name, for a system without a file system of its own (the
// browser): a data file handed in as bytes opens by its name as a file on disk would, and one
// written by name is kept under it once the write is committed.
#pragma once

#include <string>

namespace scornsmith {

// Puts bytes under name, replacing what was there.
void PutMemoryFile(const std::string& name, std::string bytes);
void RemoveMemoryFile(const std::string& name);
// The bytes under name, taken out; empty when there are none.
std::string TakeMemoryFile(const std::string& name);

}  // namespace scornsmith
