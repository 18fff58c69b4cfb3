// What a program asks of its process beyond the standard library: its arguments and randomness.
// One file per system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scornsmith {

// The program's arguments after its name, file names among them as file_name.h holds them: on
// Windows read wide and turned into UTF-8, elsewhere argv as it is. Throws std::runtime_error
// when the system does not give them.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The system's randomness, so that every call differs: the seed of a run without --seed.
std::uint32_t SystemSeed();

}  // namespace scornsmith
