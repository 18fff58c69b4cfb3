// The About box and its ways out of the program: what the box shows, the documentation search,
// feedback mail through the link or the composer, ReplaceAll, and the real desktop launch in a
// made-up desktop environment.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "data/code_page.h"
#include "scornsmith/build_config.h"
#include "support/recording_platform.h"
#include "support/temp_dir.h"
#include "ui/controls/wx_text.h"
#include "ui/platform/desktop_platform.h"
#include "ui/platform/feedback.h"
#include "ui/windows/about_dialog.h"

// POSIX leaves it to the program to declare this array of "NAME=value" strings, ended by a null
// pointer. MadeUpDesktop::Probe walks it to build the environment of the process it starts.
extern char** environ;

namespace scornsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Started with SCORNSMITH_LAUNCH_PROBE set, the test executable answers one question of the
// real desktop launch and exits before any test runs: GLib reads the XDG directories once per
// process, so each made-up environment needs a process of its own.
[[maybe_unused]] const bool kProbeRun = [] {
  // This initializer runs before main, so it must not lean on anything main sets up. In an
  // ordinary run the variable is unset and the next line lets start-up go on to the tests.
  const char* probe = std::getenv("SCORNSMITH_LAUNCH_PROBE");
  if (probe == nullptr) return false;
  const std::string request = probe;
  bool answer = false;
  // rfind with position 0 looks at the beginning alone, so this is a prefix test. The five
  // characters of "open:" are then cut off: "open:mailto:x" asks for "mailto:x", later colons
  // untouched.
  if (request.rfind("open:", 0) == 0) {
    answer = DesktopPlatform().OpenWithDefaultHandler(request.substr(5));
  } else if (request == "mail-available") {
    // Without the user nothing is sent: the answer only tells whether a mail program is there.
    answer = DesktopPlatform().SendMail("someone@example.invalid", "s", nullptr, false) !=
             MailResult::noMailProgram;
  } else {
    // A request not known here gets a code of its own, so that a mistyped one fails a test whether
    // that expects yes (0) or no (1).
    std::_Exit(2);
  }
  // _Exit ends the process without running destructors of static objects or exit handlers, and
  // before main. The answer travels as the exit code, which Probe hands back to the test.
  std::_Exit(answer ? 0 : 1);
}();

// A file that cannot be opened reads as empty text, the same as an empty file. Callers that must
// tell the two apart check for the file first.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// Turns each %XX into its byte, to compare links and file addresses with the plain text they came
// from. Text after a % that does not begin with a hex digit makes stoi throw, which fails the
// test.
std::string PercentDecoded(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: in "%20" the size is 3 and 0 + 2 < 3 holds, while a %
    // with fewer than two characters after it is copied as it is.
    if (text[i] == '%' && i + 2 < text.size()) {
      plain.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      // Skips the two digits; the loop's own step skips the %.
      i += 2;
    } else {
      plain.push_back(text[i]);
    }
  }
  return plain;
}

// Replaces what the file held. The folder must exist already, since the stream makes none, and a
// failed open is not reported here.
void WriteFile(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// Makes a program that can be started by name through PATH: the first line names its interpreter,
// and the permissions become read, write and execute for the owner and nothing for others.
void WriteScript(const fs::path& path, const std::string& body) {
  WriteFile(path, "#!/bin/sh\n" + body);
  fs::permissions(path, fs::perms::owner_all);
}

// Waits until path exists, for up to a few seconds.
bool AppearsSoon(const fs::path& path) {
  // Looks every 20 ms until 10 seconds have passed; a file already there is found without any
  // sleep. The steady clock keeps the limit right when the system's time is set meanwhile.
  for (auto deadline = std::chrono::steady_clock::now() + 10s;
       std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
    if (fs::exists(path)) return true;
  }
  return false;
}

// Owns a new folder for the object's life. It cannot be copied, since two owners would both remove
// the same folder.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string pattern = (fs::temp_directory_path() / "scornsmith-about-XXXXXX").string();
    // mkdtemp writes the name it chose over the six X's, so it needs a writable string, and
    // pattern holds the real path afterwards. Without a folder the constructor throws, and the
    // test fails there instead of working in a wrong place.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root = pattern;
  }
  ~TemporaryDirectory() {
    // The overload with an error code is used because an exception leaving a destructor would end
    // the program. remove_all deletes a symbolic link without following it, so MadeUpDesktop's
    // link to /usr/share/mime goes while the system's files stay.
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  fs::path root;
};

// Sets an environment variable for the scope's life.
class EnvironmentScope {
 public:
  // With no value the variable is removed for the scope, which is not the same as setting it to
  // empty text. Scopes for the same name must end in the reverse order of their making, as block
  // scopes do, for the first value to come back.
  EnvironmentScope(const char* name, std::optional<std::string> value) : name(name) {
    // Copied into a string at once, because the setenv or unsetenv that follows may invalidate the
    // memory getenv points to.
    if (const char* old = std::getenv(name)) previous = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvironmentScope() {
    // A variable that was not set before is removed again, not left behind empty.
    if (previous) {
      setenv(name, previous->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  EnvironmentScope(const EnvironmentScope&) = delete;
  EnvironmentScope& operator=(const EnvironmentScope&) = delete;

 private:
  // Just the pointer is kept and used again in the destructor, so the name must outlive the scope;
  // the tests pass string literals.
  const char* name;
  std::optional<std::string> previous;
};

// ---------------------------------------------------------------------------------------------

TEST(ReplaceAll, KeepsTheRestartRuleAndEndsWhereItWouldNot) {
  struct Case {
    const char* label;
    std::string text, find, replacement;
    std::uint16_t count;
    std::string result;
  };
  // The walk to the front, step by step: "aaab" becomes "aaba", then "abaa", then "baaa", three
  // replacements, each found by searching from the beginning again. Where the replacement holds
  // the text it replaces, the expected count is that of the occurrences first there, as the three
  // a's of "banana".
  const Case cases[] = {
      {"nothing to find", "Scornsmith", " ", "%20", 0, "Scornsmith"},
      {"three letters, single blanks", "a b c", " ", "%20", 2, "a%20b%20c"},
      {"blanks at the ends and doubled", " x  y ", " ", "%20", 4, "%20x%20%20y%20"},
      // Restarting at the beginning finds the occurrence the replacement made with the "a"
      // before it; a single pass would leave "ab".
      {"replacement joins what precedes it", "aab", "ab", "b", 2, "b"},
      {"occurrences that walk to the front", "aaab", "ab", "ba", 3, "baaa"},
      {"empty text to find", "abc", "", "x", 0, "abc"},
      // These used to loop for ever: the replacement holds the text it replaces.
      {"replacement contains the text", "banana", "a", "aa", 3, "baanaanaa"},
      {"replacement equals the text", "a b", " ", " ", 1, "a b"},
      {"blank around the blank", "a b", " ", "[ ]", 1, "a[ ]b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string text = c.text;
    // ReplaceAll changes its first argument in place and returns the count, hence the copy of the
    // case's text above.
    EXPECT_EQ(ReplaceAll(text, c.find, c.replacement), c.count);
    EXPECT_EQ(text, c.result);
  }
}

TEST(ReplaceAll, CountsPast16BitsInTheLowBitsAndStopsARunawayPair) {
  std::string blanks(70000, ' ');
  // The count is 16 bits wide and wraps, so 70000 replacements are told as 4464. The two checks
  // below show that all were made all the same: no blank is left, and each became three
  // characters, 210000 in all.
  EXPECT_EQ(ReplaceAll(blanks, " ", "%20"), 70000 % 65536);
  EXPECT_EQ(blanks.find(' '), std::string::npos);
  EXPECT_EQ(blanks.size(), 210000u);

  // "ab" to "bbaa" turns "aab" into ever longer texts that always hold another "ab".
  std::string runaway = "aab";
  // Here "bbaa" does not hold "ab" itself; the next one arises where it meets its neighbours:
  // "aab", "abbaa", "bbaabaa". The end expected is after 65535 replacements, each making the text
  // two longer: 3 + 131070 = 131073.
  EXPECT_EQ(ReplaceAll(runaway, "ab", "bbaa"), 65535);
  EXPECT_EQ(runaway.size(), 3u + 2u * 65535u);
}

// ---------------------------------------------------------------------------------------------

TEST(MailFeedback, LinkFirstThenComposerWithMessagesInOrder) {
  const std::string address = build::kFeedbackAddress;
  // The three flags set how the recording platform answers: whether the link opens, whether a mail
  // program exists, and whether it takes the mail. The fields from result on are what must come of
  // it.
  struct Case {
    const char* label;
    std::string name, version;
    bool linkOpens, composerThere, composerTakesIt;
    bool result;
    std::string link;
    int mailRequests;
    // Cases give address and subject alone; the loop below checks the absent body and the
    // interactive flag, which are the same for each mail.
    std::vector<RecordingPlatform::Mail> mails;
    std::vector<std::string> messages;
    // The wait cursor's depth at each open, mail request and message, in order.
    std::vector<int> waitDepths;
  };
  const std::string plainLink = "mailto:" + address + "?subject=Feedback:%20Scornsmith%20v3.01";
  // In waitDepths, {1, 1, 1, 0} reads: link, mail request and the message about the missing
  // program all under the wait cursor, then the failure message after it has ended. A cancelled
  // mail lacks the third entry, as there was a program. In the UTF-8 case the single byte E9 turns
  // into C3 A9 in the link but stays one byte in the subject.
  const Case cases[] = {
      {"the link is taken",
       "Scornsmith",
       "v3.01",
       true,
       true,
       true,
       true,
       plainLink,
       0,
       {},
       {},
       {1}},
      {"the composer takes it",
       "Scornsmith",
       "v3.01",
       false,
       true,
       true,
       true,
       plainLink,
       1,
       {{address, "Feedback: Scornsmith v3.01"}},
       {},
       {1, 1}},
      {"every blank of the link is rewritten, the subject keeps them",
       "Scorn smith",
       "v 3 ",
       false,
       true,
       true,
       true,
       "mailto:" + address + "?subject=Feedback:%20Scorn%20smith%20v%203%20",
       1,
       {{address, "Feedback: Scorn smith v 3 "}},
       {},
       {1, 1}},
      {"the link is percent-encoded in UTF-8, the subject is not",
       "Q&A?",
       "#100% caf\xE9",
       false,
       true,
       true,
       true,
       "mailto:" + address + "?subject=Feedback:%20Q%26A%3F%20%23100%25%20caf%C3%A9",
       1,
       {{address, "Feedback: Q&A? #100% caf\xE9"}},
       {},
       {1, 1}},
      {"no mail program",
       "Scornsmith",
       "v3.01",
       false,
       false,
       false,
       false,
       plainLink,
       1,
       {},
       {kMailNotInstalledMessage, kMailFailedMessage},
       {1, 1, 1, 0}},
      {"the user cancels the mail",
       "Scornsmith",
       "v3.01",
       false,
       true,
       false,
       false,
       plainLink,
       1,
       {{address, "Feedback: Scornsmith v3.01"}},
       {kMailFailedMessage},
       {1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh platform for each case starts with empty lists. The scope is declared after it and
    // so ends before the platform is destroyed.
    RecordingPlatform platform;
    platform.canOpen = [&](const std::string&) { return c.linkOpens; };
    platform.mailAvailable = c.composerThere;
    platform.mailSucceeds = c.composerTakesIt;
    PlatformScope scope(platform);

    EXPECT_EQ(MailFeedback(c.name, c.version), c.result);
    EXPECT_EQ(platform.opened, std::vector<std::string>{c.link});
    EXPECT_EQ(platform.mailRequests, c.mailRequests);
    // ASSERT, not EXPECT: the loop below indexes both lists by the expected size and would read
    // past the end of a shorter one.
    ASSERT_EQ(platform.mails.size(), c.mails.size());
    for (std::size_t i = 0; i < c.mails.size(); ++i) {
      EXPECT_EQ(platform.mails[i].address, c.mails[i].address);
      EXPECT_EQ(platform.mails[i].subject, c.mails[i].subject);
      EXPECT_FALSE(platform.mails[i].hasBody);
      EXPECT_TRUE(platform.mails[i].interactive);
    }
    EXPECT_EQ(platform.messages, c.messages);
    EXPECT_EQ(platform.waitDepthAtCall, c.waitDepths);
    // Each wait cursor begun was ended, whichever way the case went.
    EXPECT_EQ(platform.waitCursorDepth, 0);
  }
}

TEST(ShellOpen, RewritesBlanksOnlyWhenAskedAndEndsTheWaitCursorOnEveryWayOut) {
  RecordingPlatform platform;
  PlatformScope scope(platform);
  // Refusing just the rewritten target makes the two results differ, so the answers below show
  // that the platform's reply is passed on and which text it was asked for.
  platform.canOpen = [](const std::string& target) { return target != "a%20b"; };
  EXPECT_TRUE(ShellOpen("a b", false));
  EXPECT_FALSE(ShellOpen("a b", true));
  EXPECT_EQ(platform.opened, (std::vector<std::string>{"a b", "a%20b"}));

  // The return type has to be written out: a lambda that only throws would be taken to return
  // void, which does not fit a function returning bool.
  platform.canOpen = [](const std::string&) -> bool { throw std::runtime_error("desktop gone"); };
  EXPECT_THROW(ShellOpen("x", false), std::runtime_error);
  // Two ordinary calls and the one that threw make three. The depth of 0 below shows the cursor
  // was ended while the exception passed through ShellOpen.
  EXPECT_EQ(platform.waitCursorBegins, 3);
  EXPECT_EQ(platform.waitCursorDepth, 0);
}

TEST(SendMailViaMapi, TellsOfAMissingMailProgramOnlyWhenInteractive) {
  RecordingPlatform platform;
  PlatformScope scope(platform);
  // A writable array, as the subject is handed over as a buffer; the end of the test checks that
  // its text was left alone.
  char subject[] = "Feedback: Scornsmith v3.01";
  platform.mailAvailable = false;
  EXPECT_FALSE(SendMailViaMapi("a@b", subject, nullptr, false));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_FALSE(SendMailViaMapi("a@b", subject, nullptr, true));
  EXPECT_EQ(platform.messages, std::vector<std::string>{kMailNotInstalledMessage});

  // A mail program that refuses is no missing one: nothing is said.
  platform.mailAvailable = true;
  platform.mailSucceeds = false;
  EXPECT_FALSE(SendMailViaMapi("a@b", subject, "some words", true));
  platform.mailSucceeds = true;
  EXPECT_TRUE(SendMailViaMapi("a@b", subject, nullptr, false));
  EXPECT_EQ(platform.messages.size(), 1u);
  // Four requests were made, but the first two found no mail program and so are not in mails.
  // Index 0 is the refused one with a body, index 1 the one sent without the user.
  ASSERT_EQ(platform.mails.size(), 2u);
  EXPECT_TRUE(platform.mails[0].hasBody);
  EXPECT_FALSE(platform.mails[1].interactive);
  EXPECT_EQ(platform.mails[1].subject, "Feedback: Scornsmith v3.01");
  EXPECT_EQ(std::string(subject), "Feedback: Scornsmith v3.01");
  // One entry for the first request, two for the second with its message, and one for each of the
  // last two. The message about the missing program thus appears while the wait cursor is still
  // on.
  EXPECT_EQ(platform.waitDepthAtCall, (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(platform.waitCursorDepth, 0);
}

TEST(MailtoLink, EncodesWhatALinkMayNotHold) {
  struct Case {
    std::string address, subject, link;
  };
  // An & or = left as it is in the subject would begin a further field of the link, and a line
  // break could begin a further mail header, so they must come out as %26, %3D and %0D%0A. The
  // code page's byte 80 is the euro sign, three bytes in UTF-8: E2 82 AC. The address keeps its +.
  const Case cases[] = {
      {"a@b.invalid", "Feedback: Scornsmith v3.01",
       "mailto:a@b.invalid?subject=Feedback:%20Scornsmith%20v3.01"},
      {"a+b@c.invalid", "x&body=y", "mailto:a+b@c.invalid?subject=x%26body%3Dy"},
      {"a@b", "?#%", "mailto:a@b?subject=%3F%23%25"},
      {"a@b", "\xE9\x80 \"<>\\", "mailto:a@b?subject=%C3%A9%E2%82%AC%20%22%3C%3E%5C"},
      {"a@b", "-._~!$'()*+,;:@/[]", "mailto:a@b?subject=-._~!$'()*+,;:@%2F%5B%5D"},
      {"a@b", "line\r\nBcc: c@d", "mailto:a@b?subject=line%0D%0ABcc:%20c@d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject);
    const std::string link = MailtoLink(c.address, c.subject);
    EXPECT_EQ(link, c.link);
    // Decoding what follows "subject=", eight characters long, must give back the whole subject in
    // UTF-8, so nothing is lost or encoded twice.
    EXPECT_EQ(PercentDecoded(link.substr(link.find("subject=") + 8)), Cp1252ToUtf8(c.subject));
  }
}

// ---------------------------------------------------------------------------------------------

const char kDescription[] =
    "Scornsmith makes insults.\r\n\r\nBe sure to check https://example.invalid/ for news";

// A plain red square; the tests ask no more of it than that the icon control holds a valid bitmap.
wxBitmapBundle SomeIcon() {
  wxImage image(32, 32);
  image.SetRGB(wxRect(0, 0, 32, 32), 200, 30, 30);
  return wxBitmapBundle(wxBitmap(image));
}

// Delivers the button's event directly, without mouse or event loop, so it works on a box that is
// not shown, and the handler has finished when this returns. A command event not handled by the
// button goes up to its parents, which lets the dialog handle it.
void Click(wxWindow* button) {
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->ProcessWindowEvent(click);
}

// Puts a recording platform in place for each test; members are built in order, so platform exists
// before scope refers to it. The leading :: is needed because scornsmith::testing, from the
// support headers, would otherwise be found instead of GoogleTest's namespace.
class AboutBox : public ::testing::Test {
 protected:
  RecordingPlatform platform;
  PlatformScope scope{platform};
};

TEST_F(AboutBox, ShowsNameVersionDescriptionNoticeAndIcon) {
  AboutDialog box("Scornsmith", "v3.01", kDescription, SomeIcon(), nullptr);
  // The box is never shown in this test, so the test itself calls the step that readies it before
  // looking at the controls.
  box.OnInitDialog();
  EXPECT_EQ(box.GetTitle(), "About Scornsmith v3.01");
  auto* label = box.Controls().nameAndVersion;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetLabelText(), "Scornsmith v3.01");
  auto* text = box.Controls().text;
  ASSERT_NE(text, nullptr);
  const std::string shown = FromWx(text->GetValue());
  const std::string description =
      "Scornsmith makes insults.\n\nBe sure to check "
      "https://example.invalid/ for news";
  // The description's CR LF pairs have become single line feeds, and one empty line parts it from
  // the notice; the two extra characters compared are those two line feeds.
  ASSERT_EQ(shown.substr(0, description.size() + 2), description + "\n\n");
  EXPECT_GT(shown.size(), description.size() + 40) << "the notice follows";
  EXPECT_EQ(shown.find('\r'), std::string::npos);
  // The copyright and licence texts of --version, the version resources and the installer.
  EXPECT_NE(shown.find(build::kLicense), std::string::npos);
  int copyrightLines = 0;
  for (wxWindow* child : box.GetChildren()) {
    auto* line = dynamic_cast<wxStaticText*>(child);
    if (line != nullptr && FromWx(line->GetLabelText()) == build::kCopyright) ++copyrightLines;
  }
  EXPECT_EQ(copyrightLines, 1);
  EXPECT_TRUE(text->IsMultiLine());
  EXPECT_FALSE(text->IsEditable());
  auto* icon = box.Controls().icon;
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->GetBitmap().IsOk());
}

TEST_F(AboutBox, AmpersandShownAsItIsAndNoIconLeavesTheControlEmpty) {
  AboutDialog box("R&D", "1.0", "x", wxBitmapBundle(), nullptr);
  box.OnInitDialog();
  EXPECT_EQ(box.GetTitle(), "About R&D 1.0");
  // In a label a single & marks a keyboard shortcut, and GetLabelText leaves such marks out.
  // Getting "R&D" back, not "RD", shows the & was escaped for the label, while the title above
  // takes it as it is.
  EXPECT_EQ(box.Controls().nameAndVersion->GetLabelText(), "R&D 1.0");
  EXPECT_FALSE(box.Controls().icon->GetBitmap().IsOk());
}

TEST_F(AboutBox, DocumentationCandidatesInOrderUpToTheFirstThatOpens) {
  struct Case {
    const char* label;
    std::vector<std::string> present;  // files in the current directory; a name ending in "/"
                                       // is a folder
    std::set<std::string> openable;
    std::vector<std::string> tried;
    std::string message;  // empty: none
  };
  const std::vector<std::string> all = {"Scornsmith.html", "ReadMe.html", "ReadMe.htm",
                                        "ReadMe.txt"};
  testing::TempDir dir;
  // The message names the current folder, which is this test's temporary one, so its text can be
  // put together only at run time.
  const std::string nowhere = std::string(kNoDocumentationMessage) +
                              ".\n\nNone of Scornsmith.html, ReadMe.html, ReadMe.htm and "
                              "ReadMe.txt is in the folder\n" +
                              dir.Path().string();
  // The platform is asked for each name in turn, present or not, until one opens. When none does,
  // the message is about the first name that exists: with ReadMe.htm and ReadMe.txt both there, it
  // speaks of ReadMe.htm.
  const Case cases[] = {
      {"none there", {}, {}, all, nowhere},
      {"there, but nothing opens them",
       {"ReadMe.htm", "ReadMe.txt"},
       {},
       all,
       "Unable to open the documentation file ReadMe.htm:\n"
       "no program is set up to open files of its type."},
      {"a folder by the name",
       {"Scornsmith.html/"},
       {},
       all,
       "Unable to open the documentation file Scornsmith.html:\nit is not a file."},
      {"only the text file", {"ReadMe.txt"}, {"ReadMe.txt"}, all, ""},
      {"the program's page and the text file",
       {"Scornsmith.html", "ReadMe.txt"},
       {"Scornsmith.html", "ReadMe.txt"},
       {"Scornsmith.html"},
       ""},
      {"the short html name",
       {"ReadMe.htm"},
       {"ReadMe.htm"},
       {"Scornsmith.html", "ReadMe.html", "ReadMe.htm"},
       ""},
  };
  // Declared after dir and so undone before it: the old current folder is back by the time the
  // temporary one is removed.
  const testing::CurrentDirectory here(dir.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // One folder serves all cases, because the current folder and the expected message name it; it
    // is emptied so that no case sees the files of the one before.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      std::filesystem::remove_all(entry.path());
    }
    for (const std::string& name : c.present) {
      if (name.back() == '/') {
        std::filesystem::create_directory(dir.Path() / name);
      } else {
        dir.WriteFile(name, "<p>manual</p>\n");
      }
    }
    // A platform of this case's own, laid over the fixture's for one round, so that its lists
    // start empty.
    RecordingPlatform local;
    PlatformScope inner(local);
    local.canOpen = [&](const std::string& target) { return c.openable.count(target) != 0; };
    AboutDialog box("Scornsmith", "v3.01", kDescription, wxBitmapBundle(), nullptr);
    box.OnInitDialog();
    Click(box.Controls().readDocumentation);
    EXPECT_EQ(local.opened, c.tried);
    EXPECT_EQ(local.messages,
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    if (!local.messages.empty()) {
      EXPECT_EQ(local.messageParents[0], &box);
      // The message is the last thing to note a depth, after all the opens, so the last entry is
      // its own.
      EXPECT_EQ(local.waitDepthAtCall.back(), 0) << "the message comes after the wait cursor";
    }
  }
}

// Started in another folder, the program finds its documentation where it found its data file,
// as an installed program keeps the two side by side.
TEST_F(AboutBox, DocumentationBesideTheDataFileWhenTheCurrentFolderHasNone) {
  testing::TempDir here;
  testing::TempDir installed;
  installed.WriteFile("insultdata.dat", "");
  const std::string readMe = installed.WriteFile("ReadMe.txt", "manual\n");
  // The current folder is an empty one, apart from the folder with the data file, so just the
  // second round of the search can succeed.
  const testing::CurrentDirectory current(here.Path());
  RecordingPlatform local;
  PlatformScope inner(local);
  local.canOpen = [&](const std::string& target) { return target == readMe; };
  ReadDocumentation("Scornsmith", installed / "insultdata.dat", nullptr);
  const std::vector<std::string> bare = {"Scornsmith.html", "ReadMe.html", "ReadMe.htm",
                                         "ReadMe.txt"};
  // The order expected: the four bare names, meant for the current folder, then the same four with
  // the data file's folder in front, eight tries in all.
  std::vector<std::string> tried = bare;
  for (const char* name : {"Scornsmith.html", "ReadMe.html", "ReadMe.htm"}) {
    tried.push_back(installed / name);
  }
  tried.push_back(readMe);
  EXPECT_EQ(local.opened, tried);
  EXPECT_TRUE(local.messages.empty());

  // There, but nothing opens it: the message names the file where it is, not the current folder.
  local.opened.clear();
  local.canOpen = [](const std::string&) { return false; };
  ReadDocumentation("Scornsmith", installed / "insultdata.dat", nullptr);
  EXPECT_EQ(local.opened, tried);
  EXPECT_EQ(local.messages,
            std::vector<std::string>{"Unable to open the documentation file " + readMe +
                                     ":\nno program is set up to open files of "
                                     "its type."});

  // A data file in the current folder leaves nowhere else to look.
  local.opened.clear();
  local.messages.clear();
  // This path has no folder part, so the data file's folder is the current one and the four names
  // are not tried a second time.
  ReadDocumentation("Scornsmith", "insultdata.dat", nullptr);
  EXPECT_EQ(local.opened, bare);
  ASSERT_EQ(local.messages.size(), 1u);
  EXPECT_EQ(local.messages[0].rfind(kNoDocumentationMessage, 0), 0u) << local.messages[0];
}

TEST_F(AboutBox, WebsiteAndMailButtons) {
  platform.canOpen = [](const std::string&) { return false; };
  platform.mailAvailable = false;
  AboutDialog box("Scornsmith", "v3.01", kDescription, wxBitmapBundle(), nullptr);
  box.OnInitDialog();
  Click(box.Controls().visitWebsite);
  EXPECT_EQ(platform.opened, std::vector<std::string>{build::kWebPageAddress});
  EXPECT_TRUE(platform.messages.empty()) << "a web page that cannot be opened is not reported";

  // The website's address is already in opened, so the mail link is the second entry. With neither
  // link nor mail program, both messages appear, each over the box and not over some other window.
  Click(box.Controls().mailAuthor);
  ASSERT_EQ(platform.opened.size(), 2u);
  EXPECT_EQ(platform.opened[1].rfind("mailto:", 0), 0u);
  EXPECT_EQ(platform.messages,
            (std::vector<std::string>{kMailNotInstalledMessage, kMailFailedMessage}));
  EXPECT_EQ(platform.messageParents, (std::vector<wxWindow*>{&box, &box}));
}

// Runs ShowAbout over a parent window and closes the box from inside its modal loop.
TEST_F(AboutBox, ShowAboutRunsModallyAndTellsHowItWasClosed) {
  wxFrame parent(nullptr, wxID_ANY, "parent");
  parent.Show();
  enum class Close { kOk, kEscape, kCloseBox };
  struct Case {
    const char* label;
    Close how;
    int result;
  };
  const Case cases[] = {{"OK", Close::kOk, wxID_OK},
                        {"Escape", Close::kEscape, wxID_CANCEL},
                        {"close box", Close::kCloseBox, wxID_CANCEL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    bool modal = false;
    wxWindow* boxParent = nullptr;
    wxString caption;
    bool focusOnOk = false;
    // Queued before ShowAbout is called, since that call does not return until the box is closed;
    // the box's modal loop then runs this. The captured locals are still alive, as it runs within
    // the same round.
    parent.CallAfter([&] {
      AboutDialog* box = nullptr;
      // ShowAbout keeps its dialog to itself, so it is looked up by type among the program's
      // top-level windows.
      for (wxWindow* window : wxTopLevelWindows) {
        if (auto* about = dynamic_cast<AboutDialog*>(window)) box = about;
      }
      ASSERT_NE(box, nullptr);
      modal = box->IsModal();
      boxParent = box->GetParent();
      caption = box->GetTitle();
      // Noted before any click, while the focus is still where the box put it on opening.
      focusOnOk = wxWindow::FindFocus() == box->Controls().ok;
      // A button of the box leaves it open.
      Click(box->Controls().visitWebsite);
      // One of these ways must close the box, or ShowAbout would never return and the test would
      // hang.
      if (c.how == Close::kOk) {
        Click(box->Controls().ok);
      } else if (c.how == Close::kEscape) {
        // The key goes to the dialog as the char hook event, which comes ahead of ordinary key
        // handling and is where a wxDialog looks for Escape.
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(box);
        box->ProcessWindowEvent(escape);
      } else {
        box->Close();
      }
    });
    // The fixture's platform serves all three rounds; without clearing, the single address checked
    // below would be joined by those of earlier rounds.
    platform.opened.clear();
    EXPECT_EQ(ShowAbout("Scornsmith", "v3.01", kDescription, SomeIcon(), &parent), c.result);
    EXPECT_TRUE(modal);
    EXPECT_EQ(boxParent, &parent);
    EXPECT_EQ(caption, "About Scornsmith v3.01");
    EXPECT_TRUE(focusOnOk);
    EXPECT_EQ(platform.opened, std::vector<std::string>{build::kWebPageAddress});
  }
}

// ---------------------------------------------------------------------------------------------

// A made-up desktop: a handler program whose desktop entry is the default for the given types,
// and otherwise no applications at all, the system's MIME database being the only thing shared.
class MadeUpDesktop {
 public:
  // Lays out the user's and the system's data and configuration folders, which Probe then names in
  // the XDG variables. The folder for applications holds one desktop entry, so a type not in
  // handledTypes has no program.
  explicit MadeUpDesktop(const std::vector<std::string>& handledTypes) {
    const fs::path applications = temp.root / "data" / "applications";
    fs::create_directories(applications);
    fs::create_directories(temp.root / "config");
    fs::create_directories(temp.root / "system-config");
    fs::create_directories(temp.root / "share");
    fs::create_directories(work());
    fs::create_symlink("/usr/share/mime", temp.root / "share" / "mime");
    // The handler writes its argument to opened.tmp and then renames that to opened. A rename
    // within a folder happens in one step, so a test that sees opened can read it at once and
    // finds it whole.
    WriteScript(temp.root / "handler.sh",
                "printf '%s' \"$1\" > '" + (temp.root / "opened.tmp").string() + "' && mv '" +
                    (temp.root / "opened.tmp").string() + "' '" + opened().string() + "'\n");
    std::string types;
    std::string defaults = "[Default Applications]\n";
    for (const std::string& type : handledTypes) {
      // For "text/html" this adds "text/html;" to the entry's MimeType list and the next line adds
      // "text/html=scornsmith-test-handler.desktop" to the defaults.
      types += type + ";";
      defaults += type + "=scornsmith-test-handler.desktop\n";
    }
    WriteFile(
        applications / "scornsmith-test-handler.desktop",
        "[Desktop Entry]\nType=Application\nName=Test handler\nNoDisplay=true\nExec=/bin/sh " +
            (temp.root / "handler.sh").string() + " %u\nMimeType=" + types + "\n");
    WriteFile(temp.root / "config" / "mimeapps.list", defaults);
  }

  fs::path work() const { return temp.root / "work"; }
  fs::path opened() const { return temp.root / "opened"; }

  // Runs a probe of this executable in the made-up desktop, with work() as current directory.
  int Probe(const std::string& request) const {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
      const std::string entry = *variable;
      const std::string name = entry.substr(0, entry.find('='));
      // The real session's folders, displays, message bus and $MAILER would let its own programs
      // answer, so they are left out. PATH and the rest are passed on, which the handler's mv
      // needs.
      if (name.rfind("XDG_", 0) == 0 || name == "DISPLAY" || name == "WAYLAND_DISPLAY" ||
          name == "DBUS_SESSION_BUS_ADDRESS" || name == "MAILER" ||
          name == "SCORNSMITH_LAUNCH_PROBE") {
        continue;
      }
      variables.push_back(entry);
    }
    variables.push_back("XDG_DATA_HOME=" + (temp.root / "data").string());
    // Set along with the other three because an unset XDG variable falls back to the usual place,
    // such as /usr/share, and would bring the system's applications in.
    variables.push_back("XDG_DATA_DIRS=" + (temp.root / "share").string());
    variables.push_back("XDG_CONFIG_HOME=" + (temp.root / "config").string());
    variables.push_back("XDG_CONFIG_DIRS=" + (temp.root / "system-config").string());
    variables.push_back("SCORNSMITH_LAUNCH_PROBE=" + request);
    std::vector<char*> envp;
    // These pointers lead into the strings of variables, so it must not grow from here on: a
    // reallocation would leave them dangling.
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    // The link's target is an absolute path, so the program is still found after the child has
    // changed to work().
    std::string self = fs::read_symlink("/proc/self/exe").string();
    char* argv[] = {self.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the folder in the child alone; the tests' own current folder stays. Relative targets
    // such as "Scornsmith.html" are looked up there.
    posix_spawn_file_actions_addchdir_np(&actions, work().c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number instead of setting errno. The -1 here and for a child
    // ended by a signal cannot be mistaken for an exit code, which is never negative.
    if (spawned != 0) return -1;
    int status = 0;
    // Tries again when a signal interrupts the wait.
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  TemporaryDirectory temp;
};

TEST(OpenWithDefaultHandler, OpensOnlyWhatExistsAndHasAHandlerWithoutAShell) {
  struct Case {
    const char* label;
    std::vector<std::string> handledTypes;
    std::vector<std::string> filesPresent;
    std::string target;
    bool opens;
    // Whether the handler is started with a file (else with the target as it is).
    bool fileUri;
  };
  const Case cases[] = {
      {"a page with a handler", {"text/html"}, {"Scornsmith.html"}, "Scornsmith.html", true, true},
      {"a missing page", {"text/html"}, {"ReadMe.txt"}, "Scornsmith.html", false, true},
      {"a missing page while every file: address has a handler",
       {"text/html", "x-scheme-handler/file"},
       {},
       "Scornsmith.html",
       false,
       true},
      {"a file of a type nobody handles", {"text/html"}, {"ReadMe.txt"}, "ReadMe.txt", false, true},
      {"a mailto: link with a mail handler",
       {"x-scheme-handler/mailto"},
       {},
       "mailto:someone@example.invalid?subject=Feedback:%20Scornsmith%20v3.01",
       true,
       false},
      {"a mailto: link without one",
       {"text/html"},
       {},
       "mailto:someone@example.invalid",
       false,
       false},
      {"a name a shell would run",
       {"text/html"},
       {"$(touch ran);touch ran2.html"},
       "$(touch ran);touch ran2.html",
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MadeUpDesktop desktop(c.handledTypes);
    for (const std::string& file : c.filesPresent) {
      WriteFile(desktop.work() / file, "<html><body>Scornsmith</body></html>\n");
    }
    EXPECT_EQ(desktop.Probe("open:" + c.target), c.opens ? 0 : 1);
    if (c.opens) {
      // The probe may have ended before the handler it started has run, so its exit code alone
      // does not mean that the file is there yet.
      ASSERT_TRUE(AppearsSoon(desktop.opened())) << "the handler never ran";
      const std::string got = ReadFile(desktop.opened());
      if (c.fileUri) {
        // GIO hands a local file over as its path, or as a file: URI to a program that wants one.
        const std::string path = got.rfind("file://", 0) == 0 ? PercentDecoded(got.substr(7)) : got;
        EXPECT_EQ(fs::path(path), desktop.work() / c.target) << got;
      } else {
        EXPECT_EQ(got, c.target);
      }
    } else {
      // That nothing was started can be seen only after a while; a handler started by mistake gets
      // this long to show itself.
      std::this_thread::sleep_for(200ms);
      EXPECT_FALSE(fs::exists(desktop.opened()));
    }
    // A shell given the last case's name would have run the two touch commands and left these
    // files in the probe's current folder.
    EXPECT_FALSE(fs::exists(desktop.work() / "ran"));
    EXPECT_FALSE(fs::exists(desktop.work() / "ran2.html"));
  }
}

TEST(SendMail, NeedsXdgEmailAndAMailHandlerOrMailer) {
  // Probed in processes of their own with the machine's PATH, so the yes also needs a real
  // xdg-email there. Probe drops $MAILER, which leaves the desktop's mail handler as the one
  // difference between the two answers.
  MadeUpDesktop withHandler({"x-scheme-handler/mailto"});
  EXPECT_EQ(withHandler.Probe("mail-available"), 0);
  MadeUpDesktop without({"text/html"});
  EXPECT_EQ(without.Probe("mail-available"), 1);

  TemporaryDirectory bin;
  WriteScript(bin.root / "xdg-email", "touch '" + (bin.root / "ran").string() + "'\n");
  // With $MAILER set no desktop handler is needed, so from here on the calls can be made in this
  // process without a made-up desktop.
  EnvironmentScope mailer("MAILER", "true");
  {
    EnvironmentScope path("PATH", bin.root.string());
    // $MAILER is a mail program for xdg-email; it needs the user, and carries no body.
    EXPECT_EQ(DesktopPlatform().SendMail("someone@example.invalid", "s", nullptr, false),
              MailResult::failed);
    EXPECT_EQ(DesktopPlatform().SendMail("someone@example.invalid", "s", "body", true),
              MailResult::failed);
    EXPECT_FALSE(fs::exists(bin.root / "ran"));
  }
  // A folder that does not exist: xdg-email cannot be found, and $MAILER alone does not make up
  // for it.
  EnvironmentScope path("PATH", (bin.root / "nothing-here").string());
  EXPECT_EQ(DesktopPlatform().SendMail("someone@example.invalid", "s", nullptr, true),
            MailResult::noMailProgram);
}

TEST(SendMail, StartsXdgEmailWithPlainArgumentsAndReportsAnEarlyFailure) {
  TemporaryDirectory bin;
  const fs::path record = bin.root / "arguments";
  struct Case {
    const char* label;
    std::string script;  // empty: no xdg-email at all
    std::string address, subject;
    MailResult result;
    std::string recorded;  // empty: xdg-email never ran
  };
  // Writes each argument followed by a bar, so "--subject|s|" shows where one ends and the next
  // begins; a subject with blanks standing between two bars came as one argument. It uses nothing
  // but the shell's own commands, because PATH holds only the test's folder.
  const std::string recordArguments =
      "for a in \"$@\"; do printf '%s|' \"$a\"; done > '" + record.string() + "'\n";
  const Case cases[] = {
      {"composed", recordArguments + "exit 0\n", "someone@example.invalid",
       "Feedback: Scornsmith v3.01", MailResult::handedOver,
       "--subject|Feedback: Scornsmith v3.01|someone@example.invalid|"},
      {"code page text becomes UTF-8", recordArguments, "someone@example.invalid",
       "Caf\xe9 $(touch ran) `touch ran`", MailResult::handedOver,
       "--subject|Caf\xc3\xa9 $(touch ran) `touch ran`|someone@example.invalid|"},
      {"no method available", recordArguments + "exit 3\n", "someone@example.invalid", "s",
       MailResult::failed, "--subject|s|someone@example.invalid|"},
      {"an address xdg-email would take for an option", recordArguments, "--help", "s",
       MailResult::failed, ""},
      {"no xdg-email", "", "someone@example.invalid", "s", MailResult::noMailProgram, ""},
  };
  EnvironmentScope mailer("MAILER", "true");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Record and script of the round before must go, or a case in which xdg-email should not run
    // would read old arguments. Removing a file that is not there is no error.
    fs::remove(record);
    fs::remove(bin.root / "xdg-email");
    if (!c.script.empty()) WriteScript(bin.root / "xdg-email", c.script);
    EnvironmentScope path("PATH", bin.root.string());
    EXPECT_EQ(DesktopPlatform().SendMail(c.address, c.subject, nullptr, true), c.result);
    // Empty stands for a script that never ran. The case ending with exit 3 did run and has its
    // arguments recorded, yet its result is failed.
    EXPECT_EQ(fs::exists(record) ? ReadFile(record) : "", c.recorded);
    EXPECT_FALSE(fs::exists(bin.root / "ran"));
  }
}

TEST(SendMail, DoesNotWaitForAMailProgramThatStaysOpen) {
  TemporaryDirectory bin;
  // exec puts sleep in the shell's place, and the redirections let go of the test's own streams,
  // so whoever reads the test's output need not wait for the sleep to end. The full path is needed
  // as PATH holds only this folder.
  WriteScript(bin.root / "xdg-email", "exec /bin/sleep 10 </dev/null >/dev/null 2>&1\n");
  EnvironmentScope mailer("MAILER", "true");
  EnvironmentScope path("PATH", bin.root.string());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(DesktopPlatform().SendMail("someone@example.invalid", "s", nullptr, true),
            MailResult::handedOver);
  // Five seconds lies well between a prompt return and the ten the program stays open, so a slow
  // machine still passes while waiting for the program's end would not.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace
}  // namespace scornsmith
