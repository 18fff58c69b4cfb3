// Where the options are kept, as integers under their profile keys: the profile file for the
// desktop programs, the browser's storage for the page. The options table reads and writes
// through this alone.
#pragma once

#include <cstdint>

namespace scornsmith {

class OptionStore {
 public:
  OptionStore() = default;
  OptionStore(const OptionStore&) = delete;
  OptionStore& operator=(const OptionStore&) = delete;
  virtual ~OptionStore() = default;

  // The value stored under key, or defaultValue when there is none.
  virtual std::int32_t ReadOptionValue(const char* key, std::int32_t defaultValue) const = 0;
  // Stores the value as decimal text; false when the store refused it.
  virtual bool WriteOptionValue(const char* key, std::int32_t value) const = 0;
};

}  // namespace scornsmith
