// Draws each picture with the toolkit's SVG renderer, as the program does, and compares it with
// the reference rendering that installation ships, so that a drawing the renderer gets wrong
// (an unsupported feature, a misread gradient) is caught before anyone sees it.
#include <gtest/gtest.h>
#include <wx/bmpbndl.h>
#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "images/embedded_images.h"
#include "support/image_difference.h"

namespace scornsmith::images {
namespace {

class Rendering : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    initializer_ = std::make_unique<wxInitializer>();
    ASSERT_TRUE(initializer_->IsOk());
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  }
  static void TearDownTestSuite() { initializer_.reset(); }

  static wxImage Render(const EmbeddedImage& image, int width, int height) {
    const wxBitmapBundle bundle =
        wxBitmapBundle::FromSVG(image.data, image.size, wxSize(image.width, image.height));
    return bundle.GetBitmap(wxSize(width, height)).ConvertToImage();
  }

 private:
  static inline std::unique_ptr<wxInitializer> initializer_;
};

TEST_F(Rendering, MatchesTheReferenceRendering) {
  struct Case {
    const char* reference;
    EmbeddedImage image;
    int width;
    int height;
    bool opaque;  // a picture fills its rectangle; the icon's corners stay clear
  };
  const Case cases[] = {
      {"arabian.png", ArabianPicture(), 87, 150, true},
      {"arabian@2x.png", ArabianPicture(), 174, 300, true},
      {"shakespearean.png", ShakespeareanPicture(), 123, 157, true},
      {"shakespearean@2x.png", ShakespeareanPicture(), 246, 314, true},
      {"modern.png", ModernPicture(), 104, 83, true},
      {"modern@2x.png", ModernPicture(), 208, 166, true},
      {"icon-16.png", IconImage(16), 16, 16, false},
      {"icon-32.png", IconImage(32), 32, 32, false},
      {"icon-48.png", IconImage(48), 48, 48, false},
      {"icon-256.png", IconImage(256), 256, 256, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    const wxImage drawn = Render(c.image, c.width, c.height);
    ASSERT_TRUE(drawn.IsOk());
    ASSERT_EQ(drawn.GetWidth(), c.width);
    ASSERT_EQ(drawn.GetHeight(), c.height);
    const wxImage reference(std::string(SCORNSMITH_TEST_IMAGE_DIR) + "/" + c.reference,
                            wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(reference.IsOk()) << "the build renders the reference images";
    ASSERT_EQ(reference.GetWidth(), c.width);
    ASSERT_EQ(reference.GetHeight(), c.height);

    const auto alpha = [&](int x, int y) { return drawn.HasAlpha() ? drawn.GetAlpha(x, y) : 255; };
    const int right = c.width - 1;
    const int bottom = c.height - 1;
    if (c.opaque) {
      for (auto [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
        EXPECT_EQ(alpha(x, y), 255) << "corner " << x << "," << y;
      }
    } else {
      EXPECT_EQ(alpha(0, 0), 0);
      EXPECT_EQ(alpha(c.width / 2, c.height / 2), 255);
    }

    const testing::ImageDifference d = testing::CompareImages(drawn, reference);
    RecordProperty(std::string(c.reference) + "_mean", std::to_string(d.mean));
    EXPECT_LT(d.mean, 10.0) << "far share " << d.farShare;
    EXPECT_LT(d.farShare, 0.03) << "mean " << d.mean;
  }
}

// The icon as the desktop shows it, both as installed and as the window draws it: from 32 pixels
// up a clear margin (the outermost rows and columns fully transparent), and at 16 pixels every
// pixel either fully drawn or fully clear, which only a drawing on the pixel grid gives.
TEST_F(Rendering, IconKeepsAMarginAndIsCrispAtSixteenPixels) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const wxImage installed(
        std::string(SCORNSMITH_TEST_IMAGE_DIR) + "/icon-" + std::to_string(size) + ".png",
        wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(installed.IsOk());
    for (const wxImage& icon : {installed, Render(IconImage(size), size, size)}) {
      ASSERT_TRUE(icon.HasAlpha());
      const int last = size - 1;
      int edge = 0;
      int partial = 0;
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          const unsigned char a = icon.GetAlpha(x, y);
          if ((x == 0 || y == 0 || x == last || y == last) && a != 0) ++edge;
          if (a != 0 && a != 255) ++partial;
        }
      }
      if (size >= 32) {
        EXPECT_EQ(edge, 0) << "drawn pixels on the edge";
      }
      if (size == 16) {
        EXPECT_EQ(partial, 0) << "half-covered pixels";
      }
    }
  }
}

}  // namespace
}  // namespace scornsmith::images
