// The texts the page shows, by name: the build fills them into the page where it shows them
// before its script runs, and the script asks for the rest.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/style.h"

namespace scornsmith {

// Every named text, in the program's code page, in a fixed order.
std::vector<std::pair<std::string, std::string>> PageTexts();
// The text called name; empty for a name the page has not.
std::string PageText(std::string_view name);

// The file of the site that holds the picture of style.
std::string PictureFile(StyleIndex style);

}  // namespace scornsmith
