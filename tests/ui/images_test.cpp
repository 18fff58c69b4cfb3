// The pictures and the icon as the windows get them: the build's rendering at one and two times
// the size, the drawing at any other scale.
#include "ui/controls/images.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "images/embedded_images.h"
#include "support/image_difference.h"

namespace scornsmith::testing {
namespace {

// Compares what ProgramImage and ProgramIcon hand to the windows with the renderings embedded by
// the build, decoded here from PNG. Images are judged by their mean difference: below 0.5 counts
// as the same rendering, above it as a different one. Sizes are asserted before the pictures are
// compared.
wxImage Decode(const images::EmbeddedBytes& png) {
  // wxImage takes ownership of the handler; looking first avoids registering it again on later
  // calls.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream in(png.data, png.size);
  return wxImage(in, wxBITMAP_TYPE_PNG);
}

double MeanDifference(const wxImage& a, const wxImage& b) { return CompareImages(a, b).mean; }

TEST(ProgramImage, ShowsTheRenderingThatFitsTheScale) {
  struct Case {
    int number;
    images::EmbeddedImage image;
  };
  const Case cases[] = {
      {kArabianPicture, images::ArabianPicture()},
      {kShakespeareanPicture, images::ShakespeareanPicture()},
      {kModernPicture, images::ModernPicture()},
      {kProgramIcon, images::IconImage(32)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const wxBitmapBundle bundle = ProgramImage(c.number);
    const wxSize size(c.image.width, c.image.height);
    ASSERT_EQ(bundle.GetDefaultSize(), size);
    const wxImage normal = Decode(c.image.png);
    const wxImage doubled = Decode(c.image.png2x);
    ASSERT_TRUE(normal.IsOk() && doubled.IsOk());

    const wxImage shown = bundle.GetBitmap(size).ConvertToImage();
    ASSERT_EQ(shown.GetSize(), size);
    EXPECT_LT(MeanDifference(shown, normal), 0.5);
    const wxImage shown2x = bundle.GetBitmap(2 * size).ConvertToImage();
    ASSERT_EQ(shown2x.GetSize(), 2 * size);
    EXPECT_LT(MeanDifference(shown2x, doubled), 0.5);

    // Between the two renderings the drawing itself is drawn at the size asked for, not a
    // rendering stretched.
    const wxSize between = bundle.GetPreferredBitmapSizeAtScale(1.5);
    // Halves round up here: a width of 33 at scale 1.5 is 49.5 and becomes 50.
    EXPECT_EQ(between, wxSize(wxRound(size.x * 1.5), wxRound(size.y * 1.5)));
    const wxImage drawn = bundle.GetBitmap(between).ConvertToImage();
    ASSERT_EQ(drawn.GetSize(), between);
    const wxImage drawing = wxBitmapBundle::FromSVG(c.image.data, c.image.size, size)
                                .GetBitmap(between)
                                .ConvertToImage();
    EXPECT_LT(MeanDifference(drawn, drawing), 0.5);
    // Closeness to the drawing alone would not rule out a shrunken double-size rendering, so the
    // result must also differ from one.
    EXPECT_GT(MeanDifference(drawn, doubled.Scale(between.x, between.y, wxIMAGE_QUALITY_HIGH)),
              0.5);
  }
  // A number without a picture gives an empty bundle instead of an exception.
  EXPECT_FALSE(ProgramImage(0).IsOk());
}

TEST(ProgramIcon, HoldsTheRenderingsWindowManagersAskFor) {
  const wxIconBundle icons = ProgramIcon();
  ASSERT_EQ(icons.GetIconCount(), 3u);
  for (int pixels : {16, 32, 48}) {
    SCOPED_TRACE(pixels);
    // FALLBACK_NONE refuses a neighbouring size, so a missing rendering fails the IsOk() check.
    const wxIcon icon = icons.GetIcon(wxSize(pixels, pixels), wxIconBundle::FALLBACK_NONE);
    ASSERT_TRUE(icon.IsOk());
    wxBitmap bitmap;
    // wxIcon has no direct way to a wxImage, so the pixels go through a bitmap.
    bitmap.CopyFromIcon(icon);
    EXPECT_LT(MeanDifference(bitmap.ConvertToImage(), Decode(images::IconPng(pixels))), 0.5);
  }
}

}  // namespace
}  // namespace scornsmith::testing
