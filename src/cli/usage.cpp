// The help texts. The manual page says the same at more length.
#include "cli/usage.h"

namespace scornsmith::cli {

// Keeps the help as one constant per subcommand plus a shared tail, and joins them on request.
// ToolHelp strings all of them together, while CommandHelp puts a single one between the heading
// and the tail. Nothing is inserted between the pieces, so each must end with a newline and keep
// the two-space indent under "Usage:". The earlier extern declarations in the header give these
// const arrays external linkage, which they would otherwise lack.
const char kGenerateUsage[] =
    "  scornsmith-cli [generate] [-s STYLE] [-n COUNT] [--lowercase] [--seed N] [--print-seed]\n"
    "                 [-o] [-d FILE] [--combinations]\n"
    "      Print COUNT insults (1 to 32767, default 1) of STYLE: arabian, shakespearean\n"
    "      (the default), modern, or random (or any) for a style drawn for each insult;\n"
    "      names in any case. Modern needs -o (--offensive), or the offensiveness level\n"
    "      that offers it in Scornsmith's options; random draws modern only then.\n"
    "        --lowercase     leave the lead word in lower case\n"
    "        --seed N        repeat a run: N from 0 to 4294967295 fixes the words drawn\n"
    "                        (default: a seed from the system's randomness)\n"
    "        --print-seed    write the run's seed to standard error, as \"seed N\"\n"
    "        -d, --data FILE the data file, - for standard input (default: insultdata.dat\n"
    "                        here, else the installed one)\n"
    "        --combinations  print how many combinations STYLE offers, as the window does;\n"
    "                        refused for random, which is no one style (see styles)\n";

const char kStylesUsage[] =
    "  scornsmith-cli styles [-o] [-d FILE]\n"
    "      List the styles one per line: name, lead word and number of combinations,\n"
    "      separated by tabs. Modern is listed with -o or the level that offers it.\n";

// Here and in kUnpackUsage -o names the output, whereas for generate and styles it is the switch
// for --offensive and takes no value.
const char kPackUsage[] =
    "  scornsmith-cli pack INPUT... -o FILE\n"
    "      Build a data file from word-list files, or from every *.words file of a\n"
    "      directory in name order; - reads standard input, -o - writes standard output.\n";

const char kUnpackUsage[] =
    "  scornsmith-cli unpack FILE -o OUTPUT.words\n"
    "      Write a data file's lists as one word-list file; - for standard input or output.\n";

const char kInfoUsage[] =
    "  scornsmith-cli info FILE\n"
    "      Show a data file's format version and each list's key and word count; - reads\n"
    "      standard input.\n";

namespace {

constexpr char kCommonUsage[] =
    "  scornsmith-cli COMMAND --help | --version\n"
    "Options take their values as -n3, -n 3, --count=3 or --count 3; -- ends the options.\n";

}  // namespace

std::string ToolHelp() {
  // The first operand has to be a std::string: two character arrays cannot be joined with +, and
  // every later + relies on the string to its left.
  return std::string("Usage:\n") + kGenerateUsage + kStylesUsage + kPackUsage + kUnpackUsage +
         kInfoUsage + kCommonUsage;
}

// The view is copied by its length, so usage need not end in a NUL.
std::string CommandHelp(std::string_view usage) {
  return "Usage:\n" + std::string(usage) + kCommonUsage;
}

}  // namespace scornsmith::cli
