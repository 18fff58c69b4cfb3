// The style pictures and the program icon built into the program: the SVG drawings with the
// pixel size each one is drawn for, and their renderings as PNG at that size and at its double.
#pragma once

#include <cstddef>

namespace scornsmith::images {

// A built-in file: size bytes, followed by a NUL byte outside size. Empty when data is null.
struct EmbeddedBytes {
  const unsigned char* data;
  std::size_t size;
};

struct EmbeddedImage {
  const unsigned char* data;  // SVG text of size bytes; a NUL byte follows, outside size
  std::size_t size;
  int width;  // the picture's own size in pixels, which its viewBox matches
  int height;
  EmbeddedBytes png;    // the drawing rendered at width by height
  EmbeddedBytes png2x;  // and at twice that, for a screen scaled by two
};

EmbeddedImage ArabianPicture();
EmbeddedImage ShakespeareanPicture();
EmbeddedImage ModernPicture();

// The icon drawing that suits a square of the given size: below 24 pixels a simplified one
// drawn on a 16-pixel grid, otherwise the full one. width and height are the drawing's grid;
// png and png2x are the icon rendered at the grid's size and at its double, each from the
// drawing that suits that size.
EmbeddedImage IconImage(int pixels);
// The icon rendered as a square of the given size (16, 32, 48 or 64); empty for other sizes.
EmbeddedBytes IconPng(int pixels);

}  // namespace scornsmith::images
