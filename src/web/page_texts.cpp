// The page's named texts, all taken from the session layer and the options table.
#include "web/page_texts.h"

#include "app/control_texts.h"
#include "app/texts.h"
#include "scornsmith/build_config.h"
#include "settings/options.h"

namespace scornsmith {

namespace {

// What only the page offers: sharing, word-list files packed in the page, and their data files
// offered back.
constexpr char kShareText[] = "Share";
constexpr char kShareTip[] = "Share this text and a link that shows it again";
constexpr char kOwnListsText[] = "Your own word lists";
constexpr char kOwnListsHelp[] =
    "A word-list file as scornsmith-cli pack reads it, or a data file it made; or drop one on the "
    "page.";
constexpr char kSaveDataFileText[] = "Save as a data file";
constexpr char kSaveDataFileTip[] = "The word lists packed as scornsmith-cli pack would";
constexpr char kPackerUnavailable[] =
    "Word-list files cannot be packed right now: the page could not load what packs them. Try "
    "again with the network on.";

}  // namespace

// The fixed entries come first, then the numbered ones of each style, those of each control, and
// the levels. Labels keep any "&" that marks a mnemonic, since the program that prints these texts
// makes the NAME:label and NAME:key forms from it.
std::vector<std::pair<std::string, std::string>> PageTexts() {
  // The page's limits come from the options table, so a new range there needs no second change
  // here. A constexpr reference must bind to an object of static storage.
  constexpr const OptionField& count = FieldOf(&Options::insultCount);
  std::vector<std::pair<std::string, std::string>> texts = {
      {"version", ProgramVersion()},
      {"countMinimum", std::to_string(count.minimum)},
      {"countMaximum", std::to_string(count.maximum)},
      {"less", kLessText},
      {"textCopied", kTextCopiedNotice},
      {"aboutText", AboutDescription() + AboutNotice()},
      {"copyright", CopyrightLine()},
      {"licence", LicenceLine()},
      {"feedbackLink", MailtoLink(FeedbackAddress(), FeedbackSubject())},
      {"webPageAddress", build::kWebPageAddress},
      {"share", kShareText},
      {"shareTip", kShareTip},
      {"ownLists", kOwnListsText},
      {"ownListsHelp", kOwnListsHelp},
      {"saveDataFile", kSaveDataFileText},
      {"saveDataFileTip", kSaveDataFileTip},
      {"packerUnavailable", kPackerUnavailable},
  };
  // The style's index ends each name, so style 0 gives styleTitle0, pictureFile0 and
  // pictureDescription0; reordering kStyles moves these names to other styles.
  for (StyleIndex style = 0; style < kStyleCount; ++style) {
    const std::string n = std::to_string(style);
    texts.emplace_back("styleTitle" + n, kStyles[style].keys.name);
    texts.emplace_back("pictureFile" + n, PictureFile(style));
    texts.emplace_back("pictureDescription" + n, PictureDescription(style));
  }
  for (const ControlText* control : kControlTexts) {
    const std::string name = control->name;
    // A control may lack some of the three texts, and a missing one gets no entry. The null tests
    // must stay: a std::string cannot be built from a null pointer.
    if (control->label != nullptr) texts.emplace_back(name + "Label", control->label);
    if (control->tip != nullptr) texts.emplace_back(name + "Tip", control->tip);
    if (control->accessibleName != nullptr)
      texts.emplace_back(name + "Name", control->accessibleName);
  }
  // Numbered from 0 in the order of kLevelNames, so its first name becomes level0.
  for (std::size_t level = 0; level < std::size(kLevelNames); ++level) {
    texts.emplace_back("level" + std::to_string(level), kLevelNames[level]);
  }
  return texts;
}

std::string PictureFile(StyleIndex style) {
  return std::string(kStyles[style].commandName) + ".svg";
}

}  // namespace scornsmith
