// The picture and icon lookup over the arrays that the build embeds from the SVG files.
#include "images/embedded_images.h"

#include "embedded_svg.h"

namespace scornsmith::images {

EmbeddedImage ArabianPicture() {
  return {embedded::kArabianSvg, embedded::kArabianSvgSize, 87, 150};
}

EmbeddedImage ShakespeareanPicture() {
  return {embedded::kShakespeareanSvg, embedded::kShakespeareanSvgSize, 123, 157};
}

EmbeddedImage ModernPicture() { return {embedded::kModernSvg, embedded::kModernSvgSize, 104, 83}; }

EmbeddedImage IconImage(int pixels) {
  if (pixels < 24) return {embedded::kIcon16Svg, embedded::kIcon16SvgSize, 16, 16};
  return {embedded::kIconSvg, embedded::kIconSvgSize, 32, 32};
}

}  // namespace scornsmith::images
