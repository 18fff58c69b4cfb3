// The program's keys in its profile file, with the defaults they are read with. The options panel
// and the main window read them from here, so each key and default is spelled once.
#pragma once

#include <cstdint>

namespace scornsmith {

struct ProfileKey {
  const char* name;
  std::int32_t defaultValue;
};

// The one section that holds every key of the program.
inline constexpr char kSettingsSection[] = "settings";

inline constexpr ProfileKey kNumKey{"num", 1};            // insults made per press
inline constexpr ProfileKey kCapsKey{"caps", 1};          // capitalise the lead word
inline constexpr ProfileKey kOnTopKey{"ontop", 0};        // keep the main window on top
inline constexpr ProfileKey kLevelKey{"level", 0};        // offensiveness level, a list index
inline constexpr ProfileKey kTooltipsKey{"tooltips", 1};  // tooltips shown
inline constexpr ProfileKey kTabKey{"tab", 0};            // default tab at start-up

}  // namespace scornsmith
