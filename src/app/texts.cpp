// The texts that are made from the build's settings or from a value.
#include "app/texts.h"

#include <cctype>
#include <string_view>

#include "data/code_page.h"
#include "scornsmith/build_config.h"

namespace scornsmith {

// Joins build constants and values from the caller into finished strings, each returned by value,
// with no state kept between calls. For a wrong command line, the texts that name the mistake
// become the middle of UsageErrorLines. For feedback mail, the address and subject go through
// MailtoLink, which runs each one through PercentEncoded. Line ends depend on the reader: the
// command-line texts use LF, the About box texts CR LF.
std::string ProgramVersion() { return std::string("v") + build::kVersion; }

std::string VersionLines(const std::string& program) {
  return program + " " + build::kVersion + "\n" + build::kCopyright + "\n" + build::kLicense + "\n";
}

std::string UsageErrorLines(std::string_view program, std::string_view mistake) {
  std::string text(program);
  // With program "scornsmith-cli" and mistake "unknown option '-x'", the first line reads
  // "scornsmith-cli: unknown option '-x'" and the second names the program again before --help.
  text.append(": ").append(mistake).append("\nTry '").append(program);
  return text.append(" --help' for more information.\n");
}

std::string UnknownOptionText(std::string_view option) {
  return "unknown option '" + std::string(option) + "'";
}

std::string UnexpectedArgumentText(std::string_view argument) {
  return "unexpected argument '" + std::string(argument) + "'";
}

std::string OptionNeedsValueText(std::string_view option) {
  return "option '" + std::string(option) + "' needs a value";
}

std::string RangeMessage(long minimum, long maximum) {
  return "Please enter an integer between " + std::to_string(minimum) + " and " +
         std::to_string(maximum) + ".";
}

std::string PictureDescription(StyleIndex style) {
  // The style indexes the table directly, so it must be a valid index.
  return std::string("Picture of the ") + kStyles[style].keys.name + " style";
}

std::string AboutDescription() {
  return std::string(
             "Scornsmith is a silly little program that generates insults for you in either an "
             "Arabian, a Shakespearean or a modern style. It then copies them into the clipboard "
             "so that you can paste them wherever you deem appropriate.\r\n\r\n"
             "Be sure to check ") +
         build::kProgramPageAddress +
         " for the latest version of both the program and the data file";
}

std::string AboutNotice() {
  // The two leading line ends put a blank line between this and AboutDescription, which ends
  // without one.
  return std::string("\r\n\r\n") + build::kLicense +
         " Its authors answer for no damage it may cause, wounded pride included.\r\n"
         "\r\n"
         "The insults are meant in fun. Their words come from the data file insultdata.dat, "
         "which you can replace with word lists of your own; the documentation tells how.";
}

std::string CopyrightLine() { return build::kCopyright; }

std::string LicenceLine() { return build::kLicense; }

std::string FeedbackAddress() { return build::kFeedbackAddress; }

std::string FeedbackSubject(const std::string& name, const std::string& version) {
  return "Feedback: " + name + " " + version;
}

namespace {

// A header value of a mailto: link: every byte of its UTF-8 but the unreserved characters and
// those a header value may hold as they are (!$'()*+,;:@) is percent-encoded.
std::string PercentEncoded(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : Cp1252ToUtf8(text)) {
    // A plain char may be signed; unsigned, the byte is a valid argument for isalnum and its shift
    // gives an index from 0 to 15.
    const auto byte = static_cast<unsigned char>(c);
    // The ASCII test comes first because isalnum follows the locale for higher bytes.
    const bool plain = (byte < 0x80 && std::isalnum(byte) != 0) ||
                       std::string_view("-._~!$'()*+,;:@").find(c) != std::string_view::npos;
    if (plain) {
      encoded += c;
    } else {
      encoded += '%';
      // High half first: a blank, 0x20, becomes "%20", and an e acute, two bytes in UTF-8, becomes
      // "%C3%A9".
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

}  // namespace

std::string MailtoLink(const std::string& address, const std::string& subject) {
  // "?subject=" is added unencoded because it is the link's own syntax; a '?' or '&' inside either
  // value is encoded and so cannot start a new field.
  return "mailto:" + PercentEncoded(address) + "?subject=" + PercentEncoded(subject);
}

std::string LinkCopiedNotice(const std::string& link) { return "Link copied: " + link; }

std::string DataFileLoadedNotice(const std::string& fileName) { return fileName + " loaded"; }

}  // namespace scornsmith
