// Reading and writing the desktop program's options through their one table.
#include "settings/options.h"

#include <algorithm>

#include "settings/profile_settings.h"

namespace scornsmith {

// Moves the options between the profile and an Options value by walking kOptionFields, whose
// member pointers let one loop serve them all. Reading and bringing into range are separate
// passes, so a caller can keep the values as stored for WriteOption to compare with.
std::int32_t ReadOption(const ProfileSettings& settings, const OptionField& field) {
  // A stored count of 40000 becomes 40000 - 65536 = -25536, which InRange leaves alone.
  const std::int32_t value =
      settings.ReadInt(kSettingsSection, field.key.name, field.key.defaultValue);
  // The count is a signed 16-bit number: the low 16 bits of the value read.
  return field.member == &Options::insultCount ? static_cast<std::int16_t>(value) : value;
}

std::int32_t InRange(const OptionField& field, std::int32_t value) {
  return field.clampedWhenRead ? std::clamp(value, field.minimum, field.maximum) : value;
}

Options ReadStoredOptions(const ProfileSettings& settings) {
  Options stored;
  for (const OptionField& field : kOptionFields) stored.*field.member = ReadOption(settings, field);
  return stored;
}

Options InRange(Options stored) {
  for (const OptionField& field : kOptionFields)
    stored.*field.member = InRange(field, stored.*field.member);
  return stored;
}

void WriteOption(const ProfileSettings& settings, const OptionField& field, const Options& now,
                 Options& stored) {
  const std::int32_t value = now.*field.member;
  // If tooltipsOn was stored as 5 and is used as 1, the two differ, so 1 is written.
  if (value == stored.*field.member) return;
  if (settings.WriteInt(kSettingsSection, field.key.name, value, 10)) stored.*field.member = value;
}

void WriteOptions(const ProfileSettings& settings, const Options& now, Options& stored) {
  for (const OptionField& field : kOptionFields) WriteOption(settings, field, now, stored);
}

}  // namespace scornsmith
