// The program's options as one value, and the one table by which each is read from its store and
// written back: its key and default, its member, its range.
#pragma once

#include <cstdint>
#include <iterator>

#include "settings/option_store.h"
#include "settings/profile_keys.h"

namespace scornsmith {

struct Options {
  std::int32_t insultCount = 1;   // insults made per press, a signed 16-bit number
  std::int32_t capitalise = 1;    // 1: the lead word is capitalised
  std::int32_t alwaysOnTop = 0;   // 1: the main window stays on top
  std::int32_t offenceLevel = 0;  // 0 mild, 1 the Modern style offered (AllowsModern)
  std::int32_t tooltipsOn = 1;    // 1: tooltips are shown
  std::int32_t defaultTab = 0;    // the style shown at start-up, when it is offered

  bool operator==(const Options&) const = default;
};

struct OptionField {
  ProfileKey key;
  std::int32_t Options::*member;
  std::int32_t minimum;
  std::int32_t maximum;
  // A value read outside the range is brought into it, shown so and written so at the next
  // save. The count is not: it keeps the low 16 bits of what it reads, and its field's check
  // tells the user at the first exchange.
  bool clampedWhenRead;
};

// In the order the options are saved.
inline constexpr OptionField kOptionFields[] = {
    {kNumKey, &Options::insultCount, 1, 500, false},
    {kCapsKey, &Options::capitalise, 0, 1, true},
    {kOnTopKey, &Options::alwaysOnTop, 0, 1, true},
    {kLevelKey, &Options::offenceLevel, 0, 1, true},
    {kTooltipsKey, &Options::tooltipsOn, 0, 1, true},
    // Not brought into range: a tab that is not there at start-up gives the first one.
    {kTabKey, &Options::defaultTab, 0, 2, false},
};

// The field of the table that holds member.
constexpr const OptionField& FieldOf(std::int32_t Options::*member) {
  for (const OptionField& field : kOptionFields) {
    if (field.member == member) return field;
  }
  return kOptionFields[0];  // not reached: every member has its field
}

// One option as it is stored, its default when absent; the count keeps its low 16 bits.
std::int32_t ReadOption(const OptionStore& store, const OptionField& field);
// The value brought into the field's range, where the field says so.
std::int32_t InRange(const OptionField& field, std::int32_t value);

// The options as they are stored (absent keys read with their defaults), before any value is
// brought into its range.
Options ReadStoredOptions(const OptionStore& store);
// The stored options as the program uses them: each brought into its range where its field says.
Options InRange(Options stored);

// Writes the option of field when now holds another value than stored, and on success records
// it in stored; a refused write is tried again at the next call. Writing only what changed lets
// another running copy's changes to the other options stand.
void WriteOption(const OptionStore& store, const OptionField& field, const Options& now,
                 Options& stored);
// WriteOption for every field, in the table's order.
void WriteOptions(const OptionStore& store, const Options& now, Options& stored);

}  // namespace scornsmith
