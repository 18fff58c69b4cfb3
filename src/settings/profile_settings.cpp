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
  // The program goes on with the defaults; a user who started it from a terminal learns why.
  if (const std::string failure = ProfileReadFailure(fileName.c_str()); !failure.empty()) {
    SayOnce("unable to access " + failure + "; the options were not read");
  }
  return ParseProfileInt(buffer);
}

bool ProfileSettings::WriteInt(const std::string& section, const std::string& key,
                               std::int32_t value, std::int16_t radix) const {
  if (radix != 10) return false;
  const std::string text = FormatProfileInt(value);
  if (ProfileWriteString(section.c_str(), key.c_str(), text.c_str(), fileName.c_str())) return true;
  // The program goes on without the change; a user who started it from a terminal learns why,
  // once for each cause.
  SayOnce("an option was not saved: " + ProfileWriteFailure(fileName.c_str()));
  return false;
}

void ProfileSettings::SayOnce(const std::string& line) const {
  if (said.insert(line).second) std::fprintf(stderr, "Scornsmith: %s\n", line.c_str());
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
