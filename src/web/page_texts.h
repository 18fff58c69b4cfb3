// The texts the page shows, by name: the build fills them into the page, where it shows them or
// keeps them for its script to show (in data- attributes), so that the page's module carries
// none of them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/style.h"

namespace scornsmith {

// Every named text, in the program's code page, in a fixed order.
std::vector<std::pair<std::string, std::string>> PageTexts();

// The file of the site that holds the picture of style.
std::string PictureFile(StyleIndex style);

}  // namespace scornsmith
