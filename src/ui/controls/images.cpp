// The pictures and the icon from their embedded renderings and SVG sources.
#include "ui/controls/images.h"

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/math.h>

#include <vector>

#include "images/embedded_images.h"

namespace scornsmith {
namespace {

// The build's PNG rendering as a bitmap; none where the toolkit was built without PNG support,
// and the caller then draws the SVG.
wxBitmap DecodePng(const images::EmbeddedBytes& png) {
#if wxUSE_LIBPNG
  if (!png.data) return {};
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  return wxBitmap::NewFromPNGData(png.data, png.size);
#else
  (void)png;
  return {};
#endif
}

// A picture shown from the PNG renderings the build made of its drawing at its own size and at
// twice that, each decoded when first asked for; at any other size, which a screen scaled by
// neither one nor two asks for, the SVG is drawn instead, so that it stays sharp at every scale.
class RenderedImage : public wxBitmapBundleImpl {
 public:
  explicit RenderedImage(const images::EmbeddedImage& image) : image(image) {}

  wxSize GetDefaultSize() const override { return {image.width, image.height}; }

  wxSize GetPreferredBitmapSizeAtScale(double scale) const override {
    return {wxRound(image.width * scale), wxRound(image.height * scale)};
  }

  wxBitmap GetBitmap(const wxSize& size) override {
    for (const wxBitmap& made : bitmaps) {
      if (made.GetSize() == size) return made;
    }
    wxBitmap bitmap;
    if (size == GetDefaultSize()) {
      bitmap = DecodePng(image.png);
    } else if (size == 2 * GetDefaultSize()) {
      bitmap = DecodePng(image.png2x);
    }
    if (!bitmap.IsOk()) {
      bitmap = wxBitmapBundle::FromSVG(image.data, image.size, GetDefaultSize()).GetBitmap(size);
    }
    bitmaps.push_back(bitmap);
    return bitmap;
  }

 private:
  images::EmbeddedImage image;
  std::vector<wxBitmap> bitmaps;
};

wxBitmapBundle Rendered(const images::EmbeddedImage& image) {
  // The bundle owns the implementation (it is reference-counted and freed with the last copy).
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
  return wxBitmapBundle::FromImpl(new RenderedImage(image));
}

wxBitmapBundle DrawImage(int number) {
  switch (number) {
    case kArabianPicture:
      return Rendered(images::ArabianPicture());
    case kShakespeareanPicture:
      return Rendered(images::ShakespeareanPicture());
    case kModernPicture:
      return Rendered(images::ModernPicture());
    case kProgramIcon:
      return Rendered(images::IconImage(32));
    default:
      return {};
  }
}

}  // namespace

wxBitmapBundle ProgramImage(int number) { return DrawImage(number); }

wxIconBundle ProgramIcon() {
  wxIconBundle bundle;
  // Window managers ask for these; the desktop's menus take the installed icons instead.
  for (int pixels : {16, 32, 48}) {
    wxBitmap bitmap = DecodePng(images::IconPng(pixels));
    if (!bitmap.IsOk()) {
      bitmap = Rendered(images::IconImage(pixels)).GetBitmap(wxSize(pixels, pixels));
    }
    wxIcon icon;
    icon.CopyFromBitmap(bitmap);
    if (icon.IsOk()) bundle.AddIcon(icon);
  }
  return bundle;
}

}  // namespace scornsmith
