// How far two images of the same size are apart, for the tests of the pictures.
#pragma once

#include <wx/image.h>

#include <algorithm>
#include <cstdlib>

namespace scornsmith::testing {

struct ImageDifference {
  double mean;      // mean of each pixel's largest channel difference, 0..255
  double farShare;  // share of pixels whose largest channel difference exceeds 64
};

// Both images laid on a mid grey, so that transparency counts like any colour.
inline ImageDifference CompareImages(const wxImage& a, const wxImage& b) {
  const auto channel = [](const wxImage& image, int x, int y, int c) {
    const unsigned char* rgb = image.GetData() + 3 * (y * image.GetWidth() + x);
    const double alpha = image.HasAlpha() ? image.GetAlpha(x, y) / 255.0 : 1.0;
    return rgb[c] * alpha + 128.0 * (1.0 - alpha);
  };
  double sum = 0;
  long far = 0;
  const long pixels = static_cast<long>(a.GetWidth()) * a.GetHeight();
  for (int y = 0; y < a.GetHeight(); ++y) {
    for (int x = 0; x < a.GetWidth(); ++x) {
      double largest = 0;
      for (int c = 0; c < 3; ++c) {
        largest = std::max(largest, std::abs(channel(a, x, y, c) - channel(b, x, y, c)));
      }
      sum += largest;
      if (largest > 64) ++far;
    }
  }
  return {sum / pixels, static_cast<double>(far) / pixels};
}

}  // namespace scornsmith::testing
