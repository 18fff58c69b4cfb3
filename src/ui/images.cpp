/*
 * Turns the SVG data embedded in the program into bitmap bundles and icons. ProgramImage picks an
 * image by number and returns it still scalable, while ProgramIcon renders the icon to bitmaps of
 * fixed sizes.
 */
#include "ui/images.h"

#include <wx/icon.h>

#include "images/embedded_images.h"

namespace scornsmith {
namespace {

wxBitmapBundle FromEmbedded(const images::EmbeddedImage& image) {
  return wxBitmapBundle::FromSVG(image.data, image.size, wxSize(image.width, image.height));
}

wxBitmapBundle DrawImage(int number) {
  switch (number) {
    case kArabianPicture:
      return FromEmbedded(images::ArabianPicture());
    case kShakespeareanPicture:
      return FromEmbedded(images::ShakespeareanPicture());
    case kModernPicture:
      return FromEmbedded(images::ModernPicture());
    case kProgramIcon: {
      images::EmbeddedImage icon = images::IconImage(32);
      return wxBitmapBundle::FromSVG(icon.data, icon.size, wxSize(32, 32));
    }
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
    images::EmbeddedImage image = images::IconImage(pixels);
    // The bundle is rendered at exactly the requested pixels, whatever the image's own size,
    // because CopyFromBitmap needs a finished bitmap rather than a scalable bundle.
    wxBitmap bitmap =
        wxBitmapBundle::FromSVG(image.data, image.size, wxSize(image.width, image.height))
            .GetBitmap(wxSize(pixels, pixels));
    wxIcon icon;
    icon.CopyFromBitmap(bitmap);
    bundle.AddIcon(icon);
  }
  return bundle;
}

}  // namespace scornsmith
