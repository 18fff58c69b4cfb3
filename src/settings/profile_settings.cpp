// ReadInt and WriteInt as integer text over the profile functions.
#include "settings/profile_settings.h"

#include <cstdio>
#include <string>
#include <utility>

#include "settings/profile_access.h"
#include "settings/profile_keys.h"

namespace scornsmith {

ProfileSettings::ProfileSettings(std::string fileName) : fileName(std::move(fileName)) {}

ProfileSettings::~ProfileSettings() = default;

std::int32_t ProfileSettings::ReadInt(const std::string& section, const std::string& key,
                                      std::int32_t defaultValue) const {
  const std::string defaultText = FormatProfileInt(defaultValue);
  char buffer[256] = {};
  ProfileGetString(section.c_str(), key.c_str(), defaultText.c_str(), buffer, 255,
                   fileName.c_str());
  return ParseProfileInt(buffer);
}

bool ProfileSettings::WriteInt(const std::string& section, const std::string& key,
                               std::int32_t value, std::int16_t radix) const {
  if (radix != 10) return false;
  const std::string text = FormatProfileInt(value);
  if (ProfileWriteString(section.c_str(), key.c_str(), text.c_str(), fileName.c_str())) return true;
  // The program goes on without the change; a user who started it from a terminal learns why,
  // once for each cause.
  const std::string failure = ProfileWriteFailure(fileName.c_str());
  if (reportedFailures.insert(failure).second) {
    std::fprintf(stderr, "Scornsmith: an option was not saved: %s\n", failure.c_str());
  }
  return false;
}

std::int32_t ProfileSettings::ReadOptionValue(const char* key, std::int32_t defaultValue) const {
  return ReadInt(kSettingsSection, key, defaultValue);
}

bool ProfileSettings::WriteOptionValue(const char* key, std::int32_t value) const {
  return WriteInt(kSettingsSection, key, value, 10);
}

ProfileSettings& ProgramSettings() {
  static ProfileSettings settings(kProfileFileName);
  return settings;
}

}  // namespace scornsmith
