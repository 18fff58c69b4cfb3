// Every text a Scornsmith user reads that is not a word of the data file nor a control's own
// label, in the program's code page (Windows-1252), lines ending in CR LF where a text has
// several: the window, the command line and the page all take them from here.
#pragma once

#include <string>
#include <string_view>

#include "engine/style.h"

namespace scornsmith {

// The program's name as its windows, its About box and its mail show it.
inline constexpr char kProgramTitle[] = "Scornsmith";

// "v" and the version: how the About box, the mail subject and the page name this build.
std::string ProgramVersion();
// What --version prints: program (as the command is called), the version, then the copyright
// and licence lines, each line ending in LF.
std::string VersionLines(const std::string& program);

// What both programs print on standard error for arguments they do not take: the mistake, then
// where to read how they are called; each line ending in LF.
std::string UsageErrorLines(std::string_view program, std::string_view mistake);
// The mistakes of UsageErrorLines that both programs find, each naming the argument as given.
std::string UnknownOptionText(std::string_view option);
std::string UnexpectedArgumentText(std::string_view argument);
std::string OptionNeedsValueText(std::string_view option);

// Shown when the user picks the level that offers the Modern style.
inline constexpr char kModernWarning[] =
    "Whilst Scornsmith draws the line at downright obscenity and racial slurs, \n"
    "some of the content is certainly not Politically Correct. \n"
    "You have elected to enable features of Scornsmith that some people \n"
    "have been offended by, namely the modern style of insult.\n"
    "If you find this option upsets you then you can easily turn it off again, \n"
    "or stop using the program entirely.  You have been warned.";

// The offensiveness levels as the options list them, by level.
inline constexpr const char* kLevelNames[] = {"Lets not get too offensive, Ok?",
                                              "I'm not easily offended - go for it!"};

// The count field's messages: for a text that is no whole number, and for one out of range.
inline constexpr char kNotAnIntegerMessage[] = "Please enter an integer.";
std::string RangeMessage(long minimum, long maximum);

// The labels of the button that folds the options panel out and away, "&" before the mnemonic.
inline constexpr char kMoreText[] = "Mor&e >>";
inline constexpr char kLessText[] = "L&ess <<";

// How a screen reader names the picture of style.
std::string PictureDescription(StyleIndex style);

// The About box: what the program is, then its notice (licence and how the data file goes).
std::string AboutDescription();
std::string AboutNotice();
// The one copyright line and the one licence line of the whole project.
std::string CopyrightLine();
std::string LicenceLine();

// The feedback mail: its address, and its subject naming the program and its version.
std::string FeedbackAddress();
std::string FeedbackSubject(const std::string& name = kProgramTitle,
                            const std::string& version = ProgramVersion());
// The mailto: link of a new mail to address with subject, both in the program's code page: each
// percent-encoded in UTF-8 wherever a mailto: link may not hold a character as it is (a blank,
// '&', '?', '#', '%', a letter beyond ASCII, ...).
std::string MailtoLink(const std::string& address, const std::string& subject);

// What the page announces to a screen reader after the user copied or loaded something.
inline constexpr char kTextCopiedNotice[] = "Text copied";
std::string LinkCopiedNotice(const std::string& link);
std::string DataFileLoadedNotice(const std::string& fileName);

}  // namespace scornsmith
