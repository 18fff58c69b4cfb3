// The program's options as integers in its profile file: every read and write goes straight to
// the file through the profile functions, nothing is cached.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "settings/option_store.h"

namespace scornsmith {

// The profile file of the program, a bare name (see ResolveProfilePath for where it lives).
inline constexpr char kProfileFileName[] = "Scornsmith.ini";

// Also the options' store: the options in the section "settings".
class ProfileSettings final : public OptionStore {
 public:
  explicit ProfileSettings(std::string fileName);
  ~ProfileSettings() override;

  // The stored value parsed as atol does, or defaultValue when the key, its section or the file
  // is missing. A present value that does not begin with a number reads as 0. A file that is
  // there but cannot be read also gives defaultValue, and one line on standard error names the
  // file and the cause, once for each cause.
  std::int32_t ReadInt(const std::string& section, const std::string& key,
                       std::int32_t defaultValue) const;
  // Stores the value as decimal text; radix must be 10, the only one the program writes (any
  // other is refused with false).
  // True when the value was written; when the file system refuses it, one line on standard
  // error names the file and the cause, once for each cause.
  bool WriteInt(const std::string& section, const std::string& key, std::int32_t value,
                std::int16_t radix) const;

  const std::string& FileName() const { return fileName; }

  std::int32_t ReadOptionValue(const char* key, std::int32_t defaultValue) const override;
  bool WriteOptionValue(const char* key, std::int32_t value) const override;

 private:
  // Writes line to standard error unless it was said before.
  void SayOnce(const std::string& line) const;

  std::string fileName;
  mutable std::set<std::string> said;
};

// The one store of the program, bound to "Scornsmith.ini".
ProfileSettings& ProgramSettings();

// Parses text as atol does: blanks skipped, one sign, digits up to the first non-digit, the value
// wrapping modulo 2^32; no digits gives 0.
std::int32_t ParseProfileInt(const char* text);

// The value as WriteInt stores it: a minus sign when negative, then the decimal digits.
std::string FormatProfileInt(std::int32_t value);

}  // namespace scornsmith
