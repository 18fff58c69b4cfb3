// The dialog templates of this folder as the build embeds them into the program.
#pragma once

#include <span>
#include <string_view>

namespace scornsmith::embedded {

// The text of every dialog template, in name order.
std::span<const std::string_view> DialogTemplates();

}  // namespace scornsmith::embedded
