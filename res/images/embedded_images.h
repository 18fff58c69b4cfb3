// The style pictures and the program icon as SVG text built into the program, with the pixel
// size each one is drawn for.
#pragma once

#include <cstddef>

namespace scornsmith::images {

struct EmbeddedImage {
  const unsigned char* data;  // SVG text of size bytes; a NUL byte follows, outside size
  std::size_t size;
  int width;  // the picture's own size in pixels, which its viewBox matches
  int height;
};

EmbeddedImage ArabianPicture();
EmbeddedImage ShakespeareanPicture();
EmbeddedImage ModernPicture();

// The icon drawing that suits a square of the given size: below 24 pixels a simplified one
// drawn on a 16-pixel grid, otherwise the full one. width and height are the drawing's grid.
EmbeddedImage IconImage(int pixels);

}  // namespace scornsmith::images
