// The session as the page's script reaches it. Texts go out as UTF-8 without a NUL inside, ending
// in a NUL, valid until the next call; texts and bytes come in through memory the script took
// with malloc. The options live in the browser's storage, which the script hands the module as
// optionStore; seeds are drawn from the browser's random source.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/session.h"
#include "app/texts.h"
#include "data/code_page.h"
#include "data/word_list_source.h"
#include "settings/profile_settings.h"
#include "system/memory_files.h"
#include "web/page_texts.h"

// The page's side, in page_imports.js.
extern "C" {
int scornsmith_store_read(const char* key, char* buffer, int size);
int scornsmith_store_write(const char* key, const char* text);
std::uint32_t scornsmith_draw_seed();
}

namespace scornsmith {
namespace {

// The browser's storage, holding each option as the profile file would: decimal integer text.
class BrowserStore final : public OptionStore {
 public:
  std::int32_t ReadOptionValue(const char* key, std::int32_t defaultValue) const override {
    std::vector<char> buffer(32);
    int needed = scornsmith_store_read(key, buffer.data(), static_cast<int>(buffer.size()));
    if (needed > static_cast<int>(buffer.size())) {
      buffer.resize(static_cast<std::size_t>(needed));
      needed = scornsmith_store_read(key, buffer.data(), needed);
    }
    return needed < 0 ? defaultValue : ParseProfileInt(buffer.data());
  }
  bool WriteOptionValue(const char* key, std::int32_t value) const override {
    return scornsmith_store_write(key, FormatProfileInt(value).c_str()) != 0;
  }
};

Session& TheSession() {
  static BrowserStore store;
  static Session session(store, TextForm::printed, [] { return scornsmith_draw_seed(); });
  return session;
}

// A text of the program's code page, CR LF line breaks and all, as the page shows it.
const char* Out(const std::string& text) {
  static std::string last;
  Cp1252ToUtf8WithLf(text, last);
  return last.c_str();
}

// A text already in the page's form (the session's printed texts).
const char* OutPrinted(const std::string& text) {
  static std::string last;
  last = text;
  return last.c_str();
}

// The option whose profile key is key.
std::int32_t Options::*Member(const char* key) {
  for (const OptionField& field : kOptionFields) {
    if (std::string(field.key.name) == key) return field.member;
  }
  return kOptionFields[0].member;
}

}  // namespace
}  // namespace scornsmith

using scornsmith::TheSession;

extern "C" {

// Loads the data file called name from size bytes, or as a missing file when bytes is null.
// Returns the outcome: 0 loaded, anything else refused (LoadMessage says why).
int scornsmith_load(const char* name, const char* bytes, int size) {
  if (bytes != nullptr) {
    scornsmith::PutMemoryFile(name, std::string(bytes, static_cast<std::size_t>(size)));
  }
  const auto result = TheSession().LoadData(name, name);
  scornsmith::RemoveMemoryFile(name);
  return static_cast<int>(result);
}

int scornsmith_load_message_count() { return static_cast<int>(TheSession().LoadMessages().size()); }

// The message names the file as the page gave it, in UTF-8, so it goes out as it is.
const char* scornsmith_load_message(int index) {
  return scornsmith::OutPrinted(TheSession().LoadMessages()[static_cast<std::size_t>(index)].text);
}

void scornsmith_read_options() { TheSession().ReadOptions(); }

int scornsmith_option(const char* key) { return TheSession().Values().*scornsmith::Member(key); }

// The controls' values: the count field's text, then the check boxes and the level's position.
const char* scornsmith_exchange(const char* countText, int capitalise, int level, int tooltips) {
  scornsmith::Options shown = TheSession().Values();
  shown.capitalise = capitalise;
  shown.offenceLevel = level;
  shown.tooltipsOn = tooltips;
  return scornsmith::Out(TheSession().Exchange(countText, shown));
}

void scornsmith_save_options() { TheSession().SaveOptions(); }

void scornsmith_save_option(const char* key) { TheSession().SaveOption(scornsmith::Member(key)); }

void scornsmith_save_default_tab() { TheSession().SaveDefaultTab(); }

int scornsmith_style_count() { return TheSession().StyleCount(); }

const char* scornsmith_level_warning() { return scornsmith::Out(TheSession().LevelWarning()); }

int scornsmith_selected() { return TheSession().Selected(); }

void scornsmith_select(int style) {
  if (TheSession().Offers(style)) TheSession().Select(style);
}

void scornsmith_select_start_style() { TheSession().SelectStartStyle(); }

int scornsmith_drop_unoffered_style() { return TheSession().DropUnofferedStyle() ? 1 : 0; }

const char* scornsmith_show_style() { return scornsmith::OutPrinted(TheSession().ShowStyle()); }

// A new text from a drawn seed and the options' count.
const char* scornsmith_generate() { return scornsmith::OutPrinted(TheSession().Generate()); }

// A new text from seed and count, as a link or the command line gives them.
const char* scornsmith_generate_run(std::uint32_t seed, int count) {
  return scornsmith::OutPrinted(TheSession().Generate(seed, static_cast<std::int16_t>(count)));
}

const char* scornsmith_back() { return scornsmith::OutPrinted(TheSession().Back()); }

const char* scornsmith_forward() { return scornsmith::OutPrinted(TheSession().Forward()); }

const char* scornsmith_shown_text() { return scornsmith::OutPrinted(TheSession().ShownText()); }

const char* scornsmith_combination_label() {
  return scornsmith::Out(TheSession().CombinationLabel());
}

int scornsmith_can_go_back() { return TheSession().CanGoBack() ? 1 : 0; }

int scornsmith_can_go_forward() { return TheSession().CanGoForward() ? 1 : 0; }

int scornsmith_shows_last_lines() { return TheSession().ShowsLastLines() ? 1 : 0; }

const char* scornsmith_current_link() { return scornsmith::Out(TheSession().CurrentLink()); }

// 0: no link; 1: its text is shown; 2: the level's warning first, then accept_pending_link.
int scornsmith_follow_link(const char* text) {
  return static_cast<int>(TheSession().FollowLink(text));
}

void scornsmith_accept_pending_link() { TheSession().AcceptPendingLink(); }

// The warning a link to a style the level does not offer gets first (the module holds it for
// the level's own warning).
const char* scornsmith_modern_warning() { return scornsmith::Out(scornsmith::kModernWarning); }

// 1 when the size bytes of a picked file are a word-list source, which the page packs first; 0
// for a data file.
int scornsmith_is_word_list(const char* bytes, int size) {
  return scornsmith::IsWordListSource(std::string_view(bytes, static_cast<std::size_t>(size))) ? 1
                                                                                               : 0;
}

const char* scornsmith_link_copied_notice(const char* link) {
  return scornsmith::OutPrinted(scornsmith::LinkCopiedNotice(link));
}

const char* scornsmith_loaded_notice(const char* fileName) {
  return scornsmith::OutPrinted(scornsmith::DataFileLoadedNotice(fileName));
}

const char* scornsmith_picture_description(int style) {
  return scornsmith::Out(scornsmith::PictureDescription(style));
}

const char* scornsmith_picture_file(int style) {
  return scornsmith::Out(scornsmith::PictureFile(style));
}

}  // extern "C"
