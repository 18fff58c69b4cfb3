// File names as text: a name is held in a std::string in the system's own encoding of names,
// UTF-8 on Windows (turned into the wide names that Windows takes) and the bytes as they are
// elsewhere. The standard library's own narrow conversions do not meet on Windows (a path made
// from a std::string takes its bytes one by one, string() gives UTF-8), so names cross between
// text and std::filesystem::path only here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace scornsmith {

inline std::filesystem::path PathOf(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string NameOf(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace scornsmith
