// Reading and writing the program's options through their one table.
#include "settings/options.h"

#include <algorithm>

namespace scornsmith {

std::int32_t ReadOption(const OptionStore& store, const OptionField& field) {
  // Narrowing wraps rather than clamps: 70000 becomes 4464 and 40000 becomes -25536.
  const std::int32_t value = store.ReadOptionValue(field.key.name, field.key.defaultValue);
  // The count is a signed 16-bit number: the low 16 bits of the value read.
  return field.member == &Options::insultCount ? static_cast<std::int16_t>(value) : value;
}

std::int32_t InRange(const OptionField& field, std::int32_t value) {
  // A level of 7 becomes 1, while a count of 900 passes unchanged.
  return field.clampedWhenRead ? std::clamp(value, field.minimum, field.maximum) : value;
}

Options ReadStoredOptions(const OptionStore& store) {
  Options stored;
  for (const OptionField& field : kOptionFields) stored.*field.member = ReadOption(store, field);
  return stored;
}

// Works on a copy, so the caller can keep the raw values for WriteOption to compare with: a level
// stored as 7 and used as 1 differs, and is written at the next save.
Options InRange(Options stored) {
  for (const OptionField& field : kOptionFields)
    stored.*field.member = InRange(field, stored.*field.member);
  return stored;
}

void WriteOption(const OptionStore& store, const OptionField& field, const Options& now,
                 Options& stored) {
  const std::int32_t value = now.*field.member;
  // An absent key was read as its default, so it stays absent while the option keeps that value.
  if (value == stored.*field.member) return;
  if (store.WriteOptionValue(field.key.name, value)) stored.*field.member = value;
}

void WriteOptions(const OptionStore& store, const Options& now, Options& stored) {
  // A refused write does not stop the fields after it.
  for (const OptionField& field : kOptionFields) WriteOption(store, field, now, stored);
}

}  // namespace scornsmith
