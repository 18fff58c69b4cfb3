// The profile functions against files on disk: what a read returns and what a write leaves in
// the file, for the files the program and a person editing them can produce.
#include "settings/profile_functions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "settings/profile_fixture.h"

namespace scornsmith {
namespace {

using namespace std::string_literals;

// Runs the profile read and write functions over two tables of cases, each row in a fresh scratch
// directory, so no row depends on another. A row gives the file's bytes before the call, the
// arguments, and the expected return value and bytes afterwards. Reads are also checked to leave
// the file alone, and writes to leave no stray files behind. A last test instead keeps one file
// through a series of writes and reads each value back.
constexpr char kFile[] = "test.ini";

// One read: the file to start from, the arguments and the expected outcome. A null key asks for
// the section's key names and a null section for the section names, both returned as a list of
// NUL-terminated strings closed by one more NUL.
struct ReadCase {
  const char* what;
  std::optional<std::string> file;  // nullopt: no file
  const char* section;
  const char* key;
  // Goes through some of the same clean-up as a stored value: trailing blanks and enclosing quotes
  // are dropped, but leading blanks stay. Null acts as an empty string.
  const char* defaultValue;
  // Both the size passed to the call and the real length of the buffer, with room for the NUL
  // included. The ten letters abcdefghij therefore need 11; with 10 only nine of them come back.
  std::uint32_t size;
  // Characters returned without the final NUL. In a list the NUL after each name counts, so a and
  // bb give 1+1+2+1 = 5.
  std::uint32_t count;
  std::string bytes;  // the buffer up to and including its final NUL (two for a list)
};

// Expected bytes carry the s suffix because a plain literal converted to std::string would stop at
// its first NUL and lose the terminators being checked. A cut value returns size-1, but a cut list
// returns size-2, since two NULs must still fit: with size 5, the list of a and bb becomes a, NUL,
// b, NUL, NUL and the count is 3. Several rows pair a match with a near miss, such as the key Ke
// against Key, so that a looser comparison would fail.
const ReadCase kReads[] = {
    {"upper-case names", "[Sect]\nKey=Val\n", "SECT", "KEY", "D", 64, 3, "Val\0"s},
    {"lower-case names", "[Sect]\nKey=Val\n", "sect", "key", "D", 64, 3, "Val\0"s},
    {"no prefix match", "[Sect]\nKey=Val\n", "Sect", "Ke", "D", 64, 1, "D\0"s},
    {"blanks around names and value", "[ Sp Sec ]\n  Key1  =  v1  \n", "Sp Sec", "Key1", "D", 64, 2,
     "v1\0"s},
    {"blanks around the arguments", "[ Sp Sec ]\n\tKey1\t=v1\n", " Sp Sec\t", "  Key1 ", "D", 64, 2,
     "v1\0"s},
    {"inner blanks of a key", "[s]\nKey 3 = v 3\n", "s", "Key 3", "D", 64, 3, "v 3\0"s},
    {"inner blanks of a value", "[s]\nKey4=a  b\n", "s", "Key4", "D", 64, 4, "a  b\0"s},
    {"double quotes", "[s]\nd=\"dq\"\n", "s", "d", "D", 64, 2, "dq\0"s},
    {"single quotes", "[s]\ns='sq'\n", "s", "s", "D", 64, 2, "sq\0"s},
    {"unterminated quote", "[s]\nu=\"unterminated\n", "s", "u", "D", 64, 13, "\"unterminated\0"s},
    {"mixed quotes", "[s]\nx=\"mixed'\n", "s", "x", "D", 64, 7, "\"mixed'\0"s},
    {"a lone quote", "[s]\none=\"\n", "s", "one", "D", 64, 1, "\"\0"s},
    {"empty quotes", "[s]\ne=\"\"\n", "s", "e", "D", 64, 0, "\0"s},
    {"blanks trimmed before quotes", "[s]\ni=  \"  padded  \"  \n", "s", "i", "D", 64, 10,
     "  padded  \0"s},
    {"quoted default", "[s]\n", "s", "k", "\"qdef\"", 64, 4, "qdef\0"s},
    {"default's trailing blanks", std::nullopt, "s", "k", "dflt  ", 64, 4, "dflt\0"s},
    {"default's leading blanks", std::nullopt, "s", "k", "  dflt", 64, 6, "  dflt\0"s},
    {"null default", "[s]\n", "s", "k", nullptr, 64, 0, "\0"s},
    {"first section wins", "[dup]\na=1\n[other]\nz=0\n[DUP]\na=2\nb=2\n", "dup", "a", "D", 64, 1,
     "1\0"s},
    {"later section not searched", "[dup]\na=1\n[other]\nz=0\n[DUP]\na=2\nb=2\n", "dup", "b", "D",
     64, 1, "D\0"s},
    {"first key wins", "[k]\nx=first\nX=second\n", "k", "x", "D", 64, 5, "first\0"s},
    {"line without =", "[n]\nnoeq\nk=v\n", "n", "noeq", "D", 64, 1, "D\0"s},
    {"no inline comment", "[c]\nk=v ; trailing\n", "c", "k", "D", 64, 12, "v ; trailing\0"s},
    {"# starts no comment", "[c]\n#hash=h\n", "c", "#hash", "D", 64, 1, "h\0"s},
    {"; line matches by name", "[c]\n;comment=x\n", "c", ";comment", "D", 64, 1, "x\0"s},
    {"text after the header", "[c2] ; after header\nk=1\n", "c2", "k", "D", 64, 1, "1\0"s},
    {"junk after the header", "[x] junk\nk=2\n", "x", "k", "D", 64, 1, "2\0"s},
    {"header without ]", "[unterminated\nk1=v1\n", "unterminated", "k1", "D", 64, 1, "D\0"s},
    {"line under a header without ] stays in the section before", "[real]\n[unterminated\nk1=v1\n",
     "real", "k1", "D", 64, 2, "v1\0"s},
    {"lines before the first header", "k=v\n[s]\n", "s", "k", "D", 64, 1, "D\0"s},
    {"cut to one", "[t]\nlong=abcdefghij\n", "t", "long", "D", 1, 0, "\0"s},
    {"cut to two", "[t]\nlong=abcdefghij\n", "t", "long", "D", 2, 1, "a\0"s},
    {"cut to five", "[t]\nlong=abcdefghij\n", "t", "long", "D", 5, 4, "abcd\0"s},
    {"cut to ten", "[t]\nlong=abcdefghij\n", "t", "long", "D", 10, 9, "abcdefghi\0"s},
    {"fits in eleven", "[t]\nlong=abcdefghij\n", "t", "long", "D", 11, 10, "abcdefghij\0"s},
    {"default cut", "[t]\n", "t", "k", "0123456789", 5, 4, "0123\0"s},
    {"empty value is present", "[e]\nempty=\n", "e", "empty", "D", 64, 0, "\0"s},
    {"blank value is present", "[e]\nspaces=   \n", "e", "spaces", "D", 64, 0, "\0"s},
    {"no file", std::nullopt, "s", "k", "dflt", 64, 4, "dflt\0"s},
    {"CRLF, no final break", "[s]\r\nk=v\r\nj=w", "s", "j", "D", 64, 1, "w\0"s},
    {"CR only", "[s]\rk=v\rj=w\r", "s", "j", "D", 64, 1, "w\0"s},
    {"mixed line ends", "[s]\r\nk=v\nj=w\rl=x", "s", "l", "D", 64, 1, "x\0"s},
    {"byte order mark", "\xEF\xBB\xBF[b]\nk=1\n", "b", "k", "D", 64, 1, "1\0"s},
    {"NUL ends a key", "[s]\nbad\0key=1\n"s, "s", "bad", "D", 64, 1, "1\0"s},
    {"NUL ends a value", "[s]\nk=ab\0cd\n"s, "s", "k", "D", 64, 2, "ab\0"s},
    {"Windows-1252 letters without case", "[S\xC9TTINGS]\nk=1\n", "s\xE9ttings", "K", "D", 64, 1,
     "1\0"s},
    {"keys listed once, no ; lines, no lines without =",
     "[s]\na=1\n;c=2\nbb=2\nA=3\nnoeq\n[t]\nz=1\n", "s", nullptr, "D", 64, 5, "a\0bb\0\0"s},
    {"key list cut", "[s]\na=1\nbb=2\n", "s", nullptr, "D", 5, 3, "a\0b\0\0"s},
    {"key list of a missing section", "[s]\na=1\n", "t", nullptr, "D", 64, 0, "\0\0"s},
    {"section names listed once", "[a]\n[ b ]\n[A]\n", nullptr, nullptr, "D", 64, 4, "a\0b\0\0"s},
};

TEST(ProfileReadTest, ReturnsValueOrDefaultAsTheWin32FunctionsDo) {
  for (const ReadCase& c : kReads) {
    SCOPED_TRACE(c.what);
    testing::ScratchDirectory dir;
    // Rows without a file skip this, so the call meets a path that does not exist.
    if (c.file) dir.WriteFile(kFile, *c.file);
    // Exactly size bytes, so that the sanitizer build catches a write past the end.
    std::vector<char> buffer(c.size, 'X');
    std::uint32_t count = GetPrivateProfileStringA(c.section, c.key, c.defaultValue, buffer.data(),
                                                   c.size, dir.Path(kFile).c_str());
    EXPECT_EQ(count, c.count);
    // Must stop the test on failure: the next line reads that many bytes from the buffer, and a
    // row expecting more than size would run past its end.
    ASSERT_LE(c.bytes.size(), buffer.size());
    EXPECT_EQ(std::string(buffer.data(), c.bytes.size()), c.bytes);
    // Compares optionals, so for a row without a file this also proves that the read did not
    // create one.
    EXPECT_EQ(dir.ReadFile(kFile), c.file) << "a read changed the file";
  }
}

// One write: the file before, the arguments, and the result and file expected after. A null value
// removes the key, a null key removes the whole section, and all three null is a flush request
// that succeeds without changing the file.
struct WriteCase {
  const char* what;
  std::optional<std::string> before;  // nullopt: no file
  const char* section;
  const char* key;
  const char* value;
  // False marks a refused request, and those rows expect the file exactly as it was. Removing
  // something that is not there counts as success.
  bool result;
  std::optional<std::string> after;  // nullopt: still no file
};

// Shared by two rows that add to the same text: a new key in a goes below the comment but above
// the blank line before [b], while a new section goes at the very end. It must stay above kWrites,
// whose initializer copies it; globals in one source file are initialized in order of definition.
const std::string kCommented = "; header\n\n[a]\nk1=1\n\n; comment in a\n\n[b]\nk2 = 2\n";

// The rows mixing CR and LF guard against two line ends merging. In the text [a] CR k=1 LF LF [b]
// CR, a new line ended by CR alone would stand right before the blank line's LF, and the pair
// would read as one CRLF, losing the blank line; so the new line ends in CRLF instead. Removing
// k=1 LF would likewise bring the CR after [a] up against the LF, hence the extra LF expected
// there. Line breaks in any argument, = in a key and ] in a section are refused because the line
// written would read back as something else.
const WriteCase kWrites[] = {
    {"only the first of duplicate keys changes", "[k]\nx=first\nX=second\n", "k", "x", "upd", true,
     "[k]\nx=upd\nX=second\n"},
    {"a line without = gets its value where it stands", "[n]\nnoeq\nk=v\n", "n", "noeq", "now",
     true, "[n]\nnoeq=now\nk=v\n"},
    {"new key after the section's last non-blank line", kCommented, "a", "new", "N", true,
     "; header\n\n[a]\nk1=1\n\n; comment in a\nnew=N\n\n[b]\nk2 = 2\n"},
    {"new section at the end", kCommented, "c", "k3", "3", true, kCommented + "[c]\nk3=3\n"},
    {"the name keeps its spelling and spacing", "[a]\nk1=1\n[b]\n  k2 = 2  ; old\n", "B", "K2",
     "changed", true, "[a]\nk1=1\n[b]\n  k2 = changed\n"},
    {"an empty value", "[s]\nk=1\n", "s", "k", "", true, "[s]\nk=\n"},
    {"a line break before a key added to an open last line", "[a]\nk=v", "a", "n", "1", true,
     "[a]\nk=v\nn=1\n"},
    {"a line break before a section added to an open last line", "[a]\nk=v", "b", "n", "1", true,
     "[a]\nk=v\n[b]\nn=1\n"},
    {"a header as the open last line", "[a]", "a", "k", "v", true, "[a]\nk=v\n"},
    {"the first of duplicate sections gets the key", "[a]\nx=1\n\n[A]\ny=2\n", "a", "y", "3", true,
     "[a]\nx=1\ny=3\n\n[A]\ny=2\n"},
    {"CRLF kept", "[a]\r\nk=1\r\n", "a", "n", "2", true, "[a]\r\nk=1\r\nn=2\r\n"},
    {"CR kept", "[a]\rk=1\r", "b", "n", "2", true, "[a]\rk=1\r[b]\rn=2\r"},
    {"a CR-only file's new line before a blank LF line", "[a]\rk=1\n\n[b]\r", "a", "n", "2", true,
     "[a]\rk=1\nn=2\r\n\n[b]\r"},
    {"a removal between a CR and a blank LF line", "[a]\rk=1\n\nz=2\r", "a", "k", nullptr, true,
     "[a]\r\n\nz=2\r"},
    {"lines it cannot parse kept",
     "\xEF\xBB\xBF[a]\njunk line\n[unterminated\n\0\x01\xFF\n[a]\nk=dup\n"s, "a", "k", "new", true,
     "\xEF\xBB\xBF[a]\njunk line\n[unterminated\n\0\x01\xFF\nk=new\n[a]\nk=dup\n"s},
    {"NUL inside a key kept", "[s]\nbad\0key=1\n"s, "s", "bad", "2", true, "[s]\nbad\0key=2\n"s},
    {"new file", std::nullopt, "s", "k", "v", true, "[s]\nk=v\n"},
    {"blanks around the arguments", std::nullopt, " s\t", " k ", "v", true, "[s]\nk=v\n"},
    {"a value written as it is", std::nullopt, "s", "k", " \"v\" ", true, "[s]\nk= \"v\" \n"},
    {"the same value again", "[s]\r\nk=v", "s", "k", "v", true, "[s]\r\nk=v"},
    {"key removed", "[a]\nk1=1\nk2=2\n; c\n[b]\nk3=3\n", "a", "k1", nullptr, true,
     "[a]\nk2=2\n; c\n[b]\nk3=3\n"},
    {"section removed", "[a]\nk1=1\nk2=2\n; c\n[b]\nk3=3\n", "a", nullptr, nullptr, true,
     "[b]\nk3=3\n"},
    {"a null key removes the section whatever the value", "[a]\nk1=1\n[b]\nk3=3\n", "b", nullptr,
     "x", true, "[a]\nk1=1\n"},
    {"missing key removed", "[a]\nk1=1", "a", "k2", nullptr, true, "[a]\nk1=1"},
    {"removal from no file", std::nullopt, "s", "k", nullptr, true, std::nullopt},
    {"flush request", "[s]\nk=1\n", nullptr, nullptr, nullptr, true, "[s]\nk=1\n"},
    {"null section with a key", "[s]\nk=1\n", nullptr, "k", "v", false, "[s]\nk=1\n"},
    {"line breaks in a value", "[s]\n", "s", "nl", "x\r\n[evil]\r\ninj=1", false, "[s]\n"},
    {"LF in a value", "[s]\n", "s", "nl", "x\ninj=1", false, "[s]\n"},
    {"CR in a key", "[s]\n", "s", "a\rb", "1", false, "[s]\n"},
    {"LF in a section", std::nullopt, "s\nt", "k", "1", false, std::nullopt},
    {"a key that would be read as a header", "[s]\n", "s", "[evil]", "", false, "[s]\n"},
    {"a key with =", "[s]\n", "s", "a=b", "1", false, "[s]\n"},
    {"a section with ]", "[s]\n", "a]b", "k", "1", false, "[s]\n"},
};

TEST(ProfileWriteTest, EditsInPlaceKeepingEveryOtherByte) {
  for (const WriteCase& c : kWrites) {
    SCOPED_TRACE(c.what);
    testing::ScratchDirectory dir;
    if (c.before) dir.WriteFile(kFile, *c.before);
    EXPECT_EQ(WritePrivateProfileStringA(c.section, c.key, c.value, dir.Path(kFile).c_str()),
              c.result);
    // Compares whole files byte for byte, so a changed line end, comment or unparsable line fails
    // the row as surely as a wrong value.
    EXPECT_EQ(dir.ReadFile(kFile), c.after);
    // The lock file may stay after a write, but any other name, such as a temporary file, is
    // reported.
    for (const std::string& name : dir.Entries()) {
      EXPECT_TRUE(name == kFile || name == std::string(kFile) + ".lock") << "left behind: " << name;
    }
    // With no file before or after, even a lock file would be a trace. This covers removing a key
    // from a missing file and a refused write to one.
    if (!c.before && !c.after) {
      EXPECT_TRUE(dir.Entries().empty());
    }
  }
}

// What one write stores, the next read returns, including values that need no care on the way.
TEST(ProfileWriteTest, ReadsBackWhatItWrote) {
  // Declared outside the loop so that each write after the first replaces the value the previous
  // one stored.
  testing::ScratchDirectory dir;
  const std::string file = dir.Path(kFile);
  // Values that could be mistaken for syntax, such as [s] and ;c, are harmless after the key's =,
  // and x=y is split at the first = only. None has outer blanks or enclosing quotes: a write
  // stores those as they are but a read strips them, so they would not come back equal.
  const char* values[] = {"1", "", "a b", "x=y", "[s]", ";c", "\xE9t\xE9"};
  for (const char* value : values) {
    SCOPED_TRACE(value);
    // Stops on failure, since the read below would otherwise be checking the value left by an
    // earlier round.
    ASSERT_TRUE(WritePrivateProfileStringA("settings", "key", value, file.c_str()));
    char buffer[64];
    EXPECT_EQ(GetPrivateProfileStringA("settings", "key", "D", buffer, sizeof buffer, file.c_str()),
              std::strlen(value));
    EXPECT_STREQ(buffer, value);
  }
  // One key line holding the last value shows that the rounds replaced the line and did not add
  // more. The byte \xE9 is stored as it is, not converted to UTF-8.
  EXPECT_EQ(dir.ReadFile(kFile), "[settings]\nkey=\xE9t\xE9\n");
}

}  // namespace
}  // namespace scornsmith
