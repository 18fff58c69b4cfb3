// pack, unpack and info: between word-list source files and data files.
#include "cli/data_commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "cli/option_parser.h"
#include "cli/usage.h"
#include "data/data_file.h"
#include "data/insult_data.h"
#include "data/load_error.h"
#include "data/word_list_source.h"
#include "system/file_error.h"
#include "system/file_name.h"
#include "system/standard_streams.h"

namespace scornsmith::cli {

namespace {

namespace fs = std::filesystem;

// pack and unpack take one option, the output.
constexpr OptionEntry kOutputOptions[] = {{"output", 'o', true}};

// The operands and the output of pack or unpack; help and version are done here.
struct FilesArguments {
  std::vector<std::string> inputs;
  std::string output;
  std::optional<int> status;  // set when help or version was shown
};

FilesArguments ParseFilesArguments(std::string_view command, std::string_view usage,
                                   Arguments args) {
  const ParsedArguments parsed = ParseArguments(command, kOutputOptions, args);
  FilesArguments result;
  if (parsed.help) {
    result.status = ShowHelp(CommandHelp(usage));
  } else if (parsed.version) {
    result.status = ShowVersion();
  }
  result.inputs = parsed.operands;
  for (const GivenOption& given : parsed.options) result.output = given.value;
  return result;
}

// The word-list files of the inputs: files as given, directories as their *.words files in
// name order.
std::vector<std::string> ExpandInputs(const std::vector<std::string>& inputs) {
  std::vector<std::string> files;
  for (const auto& input : inputs) {
    std::error_code error;
    if (!fs::is_directory(PathOf(input), error)) {
      files.push_back(input);
      continue;
    }
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(PathOf(input), error)) {
      if (entry.path().extension() == ".words" && !fs::is_directory(entry.path())) {
        found.push_back(NameOf(entry.path()));
      }
    }
    if (error) throw CommandError(input + ": " + error.message());
    if (found.empty()) throw CommandError(input + ": the directory holds no *.words files");
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

// Adds the lists of one word-list file to set, reading it a line at a time.
void ReadSource(const std::string& path, WordListSet& set) {
  if (path == kStandardStream) {
    // A line at a time, as for a file: an endless line is refused at the limit, not held whole.
    StandardInputStream in;
    ReadWordListSource(in, "standard input", set);
    return;
  }
  std::error_code ignored;
  if (fs::is_directory(PathOf(path), ignored)) throw CommandError(path + ": is a directory");
  std::ifstream in(PathOf(path), std::ios::binary);
  if (!in) throw CommandError(path + ": " + std::strerror(errno));
  ReadWordListSource(in, path, set);
}

// Throws CommandError when the output names the same file as one of the inputs, which writing
// it would destroy.
void RefuseSameFile(const std::vector<std::string>& inputs, const std::string& output) {
  std::error_code error;
  for (const auto& input : inputs) {
    // "-" is standard input or output, which the shell may have opened on a file ("< file");
    // the two streams themselves are told apart by the shell.
    if (input == kStandardStream && output == kStandardStream) continue;
    bool same = false;
    if (input == kStandardStream) {
      same = IsStandardStreamFile(0, output);
    } else if (output == kStandardStream) {
      same = IsStandardStreamFile(1, input);
    } else {
      same = fs::equivalent(PathOf(input), PathOf(output), error);
    }
    if (same) {
      std::string message = input == kStandardStream ? "standard input" : input;
      message += " and ";
      message += output == kStandardStream ? std::string(kStandardOutputName) : output;
      message += " are the same file";
      throw CommandError(message);
    }
  }
}

// Loads a current data file, named or "-", or throws CommandError naming the file and the reason.
InsultData LoadCurrent(const std::string& given) {
  DataFile file;
  OpenDataFile(given, file);
  InsultData store;
  const DataLoadOutcome outcome = LoadStore(store, file);
  if (outcome.result == DataLoadOutcome::Result::obsolete) throw ObsoleteDataFile(file.Name());
  if (outcome.result != DataLoadOutcome::Result::loaded) {
    throw UnreadableDataFile(outcome.error, file.Name());
  }
  return store;
}

// Saves the store to path, or for "-" to standard output as it stands, where a refused write is
// told in the system's words as any other write to it is.
void SaveStore(InsultData& store, const std::string& path) {
  FileException error;
  if (path != kStandardStream) {
    if (!store.Save(path, &error)) throw CommandError(error.GetErrorMessage());
    return;
  }
  RequireStandardStream(1);
  DataFile file;
  if (!file.OpenStandardStream(FileMode::write, &error))
    throw CommandError(error.GetErrorMessage());
  try {
    if (!store.Save(file)) throw CommandError(std::string(kStandardOutputName) + ": Out of memory");
  } catch (const FileException& failure) {
    throw CommandError(std::string(kStandardOutputName) + ": " + SystemErrorText(failure.osError));
  }
}

// Writes text to path through a temporary file, or to standard output for "-".
void WriteOutput(const std::string& path, const std::string& text) {
  if (path == kStandardStream) {
    WriteStandardOutput(text);
    return;
  }
  DataFile file;
  FileException error;
  if (!file.Open(path, DataFile::Mode::write, &error)) {
    throw CommandError(error.GetErrorMessage());
  }
  file.Write(text.data(), text.size());
  file.Commit();
}

}  // namespace

int RunPack(Arguments args) {
  const FilesArguments parsed = ParseFilesArguments("pack", kPackUsage, args);
  if (parsed.status) return *parsed.status;
  const std::vector<std::string>& inputs = parsed.inputs;
  const std::string& output = parsed.output;
  if (inputs.empty()) throw UsageError("pack: no word-list files given");
  if (output.empty()) throw UsageError("pack: no output file given (-o FILE)");

  const std::vector<std::string> files = ExpandInputs(inputs);
  RefuseSameFile(files, output);
  WordListSet set;
  for (const auto& file : files) ReadSource(file, set);
  std::size_t words = 0;
  InsultData store = [&] {
    try {
      return PackWordLists(std::move(set), words);
    } catch (const WordListSourceError& error) {
      throw CommandError(std::string("pack: ") + error.what());
    }
  }();
  SaveStore(store, output);
  // The summary must not mix with a data file on standard output.
  const std::string summary = (output == kStandardStream ? kStandardOutputName : output) + ": " +
                              std::to_string(store.Keys().size()) + " lists, " +
                              std::to_string(words) + " words\n";
  if (output == kStandardStream) {
    std::fputs(summary.c_str(), stderr);
  } else {
    WriteStandardOutput(summary);
  }
  return 0;
}

int RunUnpack(Arguments args) {
  const FilesArguments parsed = ParseFilesArguments("unpack", kUnpackUsage, args);
  if (parsed.status) return *parsed.status;
  if (parsed.inputs.size() > 1) {
    throw UsageError("unpack: only one data file can be unpacked at a time");
  }
  const std::string input = parsed.inputs.empty() ? "" : parsed.inputs.front();
  const std::string& output = parsed.output;
  if (input.empty()) throw UsageError("unpack: no data file given");
  if (output.empty()) throw UsageError("unpack: no output file given (-o FILE, - for stdout)");

  RefuseSameFile({input}, output);
  const InsultData store = LoadCurrent(input);
  std::map<ListKey, WordList> lists;
  for (const ListKey key : store.Keys()) lists[key] = store.GetList(key);
  std::string text;
  try {
    text = WriteWordListSource(lists);
  } catch (const WordListSourceError& error) {
    throw CommandError(DataFileName(input) + ": " + error.what());
  }
  WriteOutput(output, text);
  return 0;
}

int RunInfo(Arguments args) {
  const ParsedArguments parsed = ParseArguments("info", {}, args);
  if (parsed.help) return ShowHelp(CommandHelp(kInfoUsage));
  if (parsed.version) return ShowVersion();
  if (parsed.operands.size() != 1) throw UsageError("info: give exactly one data file");
  const std::string& given = parsed.operands.front();
  // One load, which a stream allows: an obsolete file is still described by its version word.
  DataFile file;
  OpenDataFile(given, file);
  InsultData store;
  const DataLoadOutcome outcome = LoadStore(store, file);
  if (outcome.result != DataLoadOutcome::Result::loaded &&
      outcome.result != DataLoadOutcome::Result::obsolete) {
    throw UnreadableDataFile(outcome.error, file.Name());
  }
  const std::uint16_t version = store.LoadedVersion();
  std::ostringstream out;
  out << file.Name() << "\n";
  if (version != InsultData::kCurrentVersion) {
    out << "  format version " << version << ": obsolete or incompatible (current is "
        << InsultData::kCurrentVersion << ")\n";
    WriteStandardOutput(out.str());
    return 0;
  }
  const auto keys = store.Keys();
  out << "  format version " << version << " (current)\n";
  out << "  " << keys.size() << (keys.size() == 1 ? " list\n" : " lists\n");
  for (const ListKey key : keys) {
    const std::size_t count = store.GetList(key).size();
    const std::string style = DescribeListKey(key);
    out << "  key " << key << ": " << count << (count == 1 ? " word" : " words");
    if (!style.empty()) out << " (" << style << ")";
    out << "\n";
  }
  WriteStandardOutput(out.str());
  return 0;
}

}  // namespace scornsmith::cli
