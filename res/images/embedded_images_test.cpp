// Checks the embedded pictures against their SVG sources and the build's PNG renderings, and
// against the drawing rules that the toolkit's small SVG renderer needs.
#include "images/embedded_images.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace scornsmith::images {
namespace {

// Compares what the lookup functions return with files on disk and with sizes written out by hand.
// The tests over SVG text walk AllDrawings, read each source through ReadSource and pick it apart
// with Tags and Attribute, a plain text search that stands in for an XML parser. The PNG test has
// its own table and reads sizes with PngSize.
struct Drawing {
  const char* file;
  EmbeddedImage image;
  int width;  // the size the window shows it at
  int height;
};

// The sizes are repeated here instead of being read from the image, so that a wrong number in the
// lookup shows up. A drawing missing from this list is skipped by each test that loops over it.
std::vector<Drawing> AllDrawings() {
  return {
      {"arabian.svg", ArabianPicture(), 87, 150},
      {"shakespearean.svg", ShakespeareanPicture(), 123, 157},
      {"modern.svg", ModernPicture(), 104, 83},
      {"icon-16.svg", IconImage(16), 16, 16},
      {"icon.svg", IconImage(32), 32, 32},
  };
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened fails the test but does not stop it; the caller goes on with an
  // empty string.
  EXPECT_TRUE(in) << "cannot open " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadSource(const char* file) {
  return ReadFile(std::string(SCORNSMITH_TEST_SOURCE_DIR) + "/res/images/" + file);
}

std::string Bytes(const EmbeddedBytes& bytes) {
  // The size is passed along because PNG data holds NUL bytes, at which a plain C string would
  // end.
  return {reinterpret_cast<const char*>(bytes.data), bytes.size};
}

// Width and height from a PNG's header chunk, or 0 by 0 when it is no PNG.
std::pair<int, int> PngSize(const std::string& png) {
  // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
  // then 4 each for width and height. The size is tested first so that the later offsets exist.
  if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
      png.compare(12, 4, "IHDR") != 0) {
    return {0, 0};
  }
  const auto number = [&](std::size_t at) {
    int value = 0;
    // PNG numbers have the highest byte first: 0, 0, 1, 44 gives 1 * 256 + 44 = 300. The cast
    // keeps bytes from 128 up from counting as negative.
    for (std::size_t i = at; i < at + 4; ++i)
      value = value * 256 + static_cast<unsigned char>(png[i]);
    return value;
  };
  return {number(16), number(20)};
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// The value of attribute NAME in TAG, or "" when the tag has none.
std::string Attribute(const std::string& tag, const std::string& name) {
  const std::string key = name + "=\"";
  for (std::size_t at = tag.find(key); at != std::string::npos; at = tag.find(key, at + 1)) {
    // Without the space before it, a search for width would also find the end of stroke-width.
    if (at == 0 || !IsSpace(tag[at - 1])) continue;
    const std::size_t begin = at + key.size();
    const std::size_t end = tag.find('"', begin);
    if (end != std::string::npos) return tag.substr(begin, end - begin);
  }
  // A missing attribute and one with an empty value look the same to the caller.
  return {};
}

// Every start tag of ELEMENT in SVG, from '<' to '>'.
std::vector<std::string> Tags(const std::string& svg, const std::string& element) {
  std::vector<std::string> tags;
  const std::string open = "<" + element;
  for (std::size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
    const char next = at + open.size() < svg.size() ? svg[at + open.size()] : '>';
    // The name must end here, or a search for text would also return textPath tags.
    if (!IsSpace(next) && next != '>' && next != '/') continue;
    const std::size_t end = svg.find('>', at);
    // A tag that is never closed is returned up to the end of the text.
    tags.push_back(svg.substr(at, end == std::string::npos ? std::string::npos : end - at + 1));
  }
  return tags;
}

bool IsPercentage(const std::string& value) {
  if (value.size() < 2 || value.back() != '%') return false;
  const std::string number = value.substr(0, value.size() - 1);
  char* end = nullptr;
  std::strtod(number.c_str(), &end);
  // The number must use up everything before the sign: "50%" passes, "5x%" stops at the x, and
  // with no digits at all end stays at the start.
  return end == number.c_str() + number.size();
}

TEST(EmbeddedImages, HoldTheSourceBytesExactly) {
  for (const Drawing& d : AllDrawings()) {
    SCOPED_TRACE(d.file);
    const std::string source = ReadSource(d.file);
    ASSERT_NE(d.image.data, nullptr);
    // The sizes must agree before the bytes are read, so a failure ends the test here.
    ASSERT_EQ(d.image.size, source.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.image.data), d.image.size), source);
    EXPECT_EQ(d.image.data[d.image.size], 0) << "a NUL byte follows the text";
  }
}

TEST(EmbeddedImages, ViewBoxMatchesTheShownSize) {
  for (const Drawing& d : AllDrawings()) {
    SCOPED_TRACE(d.file);
    const std::vector<std::string> roots = Tags(ReadSource(d.file), "svg");
    // Stops the test unless there is exactly one root, since roots[0] is used below.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(Attribute(roots[0], "width"), std::to_string(d.width));
    EXPECT_EQ(Attribute(roots[0], "height"), std::to_string(d.height));
    // Compared as text, so for the first drawing it must read exactly "0 0 87 150".
    EXPECT_EQ(Attribute(roots[0], "viewBox"),
              "0 0 " + std::to_string(d.width) + " " + std::to_string(d.height));
    EXPECT_EQ(d.image.width, d.width);
    EXPECT_EQ(d.image.height, d.height);
  }
}

TEST(EmbeddedImages, IconDrawingSuitsTheSize) {
  struct Case {
    int pixels;
    int grid;
  };
  // 23 and 24 lie on either side of the switch between the drawings.
  const Case cases[] = {{16, 16}, {23, 16}, {24, 32}, {32, 32}, {48, 32}, {256, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixels);
    const EmbeddedImage icon = IconImage(c.pixels);
    EXPECT_EQ(icon.width, c.grid);
    EXPECT_EQ(icon.height, c.grid);
    // Compares addresses, not contents: each size must lead to the very same array.
    EXPECT_EQ(icon.data, c.grid == 16 ? IconImage(16).data : IconImage(32).data);
  }
  // If both drawings were one array, the address checks above would pass for any size.
  EXPECT_NE(IconImage(16).data, IconImage(32).data);
}

TEST(EmbeddedImages, HoldTheBuildsRenderingsAtOneAndTwoTimesTheSize) {
  struct Case {
    const char* rendering;
    EmbeddedBytes png;
    int width;
    int height;
  };
  // icon-32.png is expected from three places: the double of the small icon, the full icon at its
  // own size, and IconPng.
  const Case cases[] = {
      {"arabian.png", ArabianPicture().png, 87, 150},
      {"arabian@2x.png", ArabianPicture().png2x, 174, 300},
      {"shakespearean.png", ShakespeareanPicture().png, 123, 157},
      {"shakespearean@2x.png", ShakespeareanPicture().png2x, 246, 314},
      {"modern.png", ModernPicture().png, 104, 83},
      {"modern@2x.png", ModernPicture().png2x, 208, 166},
      {"icon-16.png", IconImage(16).png, 16, 16},
      {"icon-32.png", IconImage(16).png2x, 32, 32},
      {"icon-32.png", IconImage(32).png, 32, 32},
      {"icon-64.png", IconImage(32).png2x, 64, 64},
      {"icon-16.png", IconPng(16), 16, 16},
      {"icon-32.png", IconPng(32), 32, 32},
      {"icon-48.png", IconPng(48), 48, 48},
      {"icon-64.png", IconPng(64), 64, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rendering);
    ASSERT_NE(c.png.data, nullptr);
    const std::string rendering =
        ReadFile(std::string(SCORNSMITH_TEST_IMAGE_DIR) + "/" + c.rendering);
    EXPECT_EQ(Bytes(c.png), rendering);
    // Equal bytes only show that the right file was embedded; this also catches a rendering made
    // at the wrong size, such as a double of 87 by 150 that is not 174 by 300.
    EXPECT_EQ(PngSize(Bytes(c.png)), std::pair(c.width, c.height));
  }
  // Sizes without a rendering must come back empty, even 24, for which IconImage does give a
  // drawing.
  for (int pixels : {0, 24, 128, 256}) {
    SCOPED_TRACE(pixels);
    EXPECT_EQ(IconPng(pixels).data, nullptr);
    EXPECT_EQ(IconPng(pixels).size, 0u);
  }
}

// The renderer ignores these elements and attributes, so a drawing using them shows wrongly.
TEST(EmbeddedImages, UseOnlyWhatTheRendererDraws) {
  const char* elements[] = {"text",   "filter", "mask",  "clipPath",      "pattern", "use",
                            "symbol", "marker", "style", "foreignObject", "image",   "tspan"};
  const char* attributes[] = {"filter", "mask", "clip-path", "href", "xlink:href", "class"};
  for (const Drawing& d : AllDrawings()) {
    SCOPED_TRACE(d.file);
    const std::string svg = ReadSource(d.file);
    for (const char* element : elements) {
      EXPECT_TRUE(Tags(svg, element).empty()) << "<" << element << "> is not drawn";
    }
    for (const char* attribute : attributes) {
      // The leading space and the equals sign make this a whole name, so href does not match
      // inside xlink:href and both are listed.
      EXPECT_EQ(svg.find(std::string(" ") + attribute + "="), std::string::npos)
          << attribute << "= is not drawn";
    }
  }
}

// In bounding-box units the renderer reads a bare number such as x2="1" as one pixel, not as the
// whole box: gradient coordinates must be percentages there.
TEST(EmbeddedImages, GradientCoordinatesArePercentages) {
  for (const Drawing& d : AllDrawings()) {
    SCOPED_TRACE(d.file);
    const std::string svg = ReadSource(d.file);
    for (const char* element : {"linearGradient", "radialGradient"}) {
      for (const std::string& tag : Tags(svg, element)) {
        // Only this value is exempt. A gradient without the attribute is checked, because SVG then
        // uses bounding-box units.
        if (Attribute(tag, "gradientUnits") == "userSpaceOnUse") continue;
        // Linear and radial names are tried on both kinds of gradient; those a tag lacks give an
        // empty value and pass.
        for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
          const std::string value = Attribute(tag, name);
          EXPECT_TRUE(value.empty() || IsPercentage(value))
              << tag << ": " << name << "=\"" << value << "\"";
        }
      }
    }
  }
}

}  // namespace
}  // namespace scornsmith::images
