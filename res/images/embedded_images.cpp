// The picture and icon lookup over the arrays that the build embeds from the SVG files and their
// PNG renderings.
#include "images/embedded_images.h"

#include "embedded_image_files.h"

namespace scornsmith::images {

// Hands out the built-in pictures as pointers and sizes into the embedded arrays, so a call copies
// no image bytes. The braces fill the structs by position: SVG data and size, width and height,
// then the PNG at that size and at its double. Callers that want a drawing ask IconImage, which
// has an answer for any number, while IconPng answers only for exact sizes.
EmbeddedImage ArabianPicture() {
  return {embedded::kArabianSvg,
          embedded::kArabianSvgSize,
          87,
          150,
          {embedded::kArabianPng, embedded::kArabianPngSize},
          {embedded::kArabian2xPng, embedded::kArabian2xPngSize}};
}

EmbeddedImage ShakespeareanPicture() {
  return {embedded::kShakespeareanSvg,
          embedded::kShakespeareanSvgSize,
          123,
          157,
          {embedded::kShakespeareanPng, embedded::kShakespeareanPngSize},
          {embedded::kShakespearean2xPng, embedded::kShakespearean2xPngSize}};
}

EmbeddedImage ModernPicture() {
  return {embedded::kModernSvg,
          embedded::kModernSvgSize,
          104,
          83,
          {embedded::kModernPng, embedded::kModernPngSize},
          {embedded::kModern2xPng, embedded::kModern2xPngSize}};
}

EmbeddedImage IconImage(int pixels) {
  // 23 still gets the small drawing and 24 the full one; zero and negative numbers land here too.
  if (pixels < 24) {
    return {embedded::kIcon16Svg,
            embedded::kIcon16SvgSize,
            16,
            16,
            {embedded::kIcon16Png, embedded::kIcon16PngSize},
            {embedded::kIcon32Png, embedded::kIcon32PngSize}};
  }
  // A request for 48 or 256 also reports 32 by 32, so the result tells the drawing's grid and not
  // the size asked for.
  return {embedded::kIconSvg,
          embedded::kIconSvgSize,
          32,
          32,
          {embedded::kIcon32Png, embedded::kIcon32PngSize},
          {embedded::kIcon64Png, embedded::kIcon64PngSize}};
}

EmbeddedBytes IconPng(int pixels) {
  switch (pixels) {
    case 16:
      return {embedded::kIcon16Png, embedded::kIcon16PngSize};
    case 32:
      return {embedded::kIcon32Png, embedded::kIcon32PngSize};
    case 48:
      return {embedded::kIcon48Png, embedded::kIcon48PngSize};
    case 64:
      return {embedded::kIcon64Png, embedded::kIcon64PngSize};
    default:
      // No nearest size is chosen: 24 comes here although IconImage(24) has a drawing.
      return {nullptr, 0};
  }
}

}  // namespace scornsmith::images
