// pack, unpack and info: between word-list source files and data files.
#include "cli/data_commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "data/archive.h"
#include "data/data_file.h"
#include "data/insult_data.h"
#include "data/word_list_source.h"

namespace scornsmith::cli {

namespace {

namespace fs = std::filesystem;

// The word-list files of the inputs: files as given, directories as their *.words files in
// name order.
std::vector<std::string> ExpandInputs(const std::vector<std::string>& inputs) {
  std::vector<std::string> files;
  for (const auto& input : inputs) {
    std::error_code error;
    if (!fs::is_directory(input, error)) {
      files.push_back(input);
      continue;
    }
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(input, error)) {
      if (entry.path().extension() == ".words" && !fs::is_directory(entry.path())) {
        found.push_back(entry.path().string());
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
  std::error_code ignored;
  if (fs::is_directory(path, ignored)) throw CommandError(path + ": is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CommandError(path + ": " + std::strerror(errno));
  ReadWordListSource(in, path, set);
}

// Throws CommandError when the output names the same file as one of the inputs, which writing
// it would destroy.
void RefuseSameFile(const std::vector<std::string>& inputs, const std::string& output) {
  if (output == "-") return;
  std::error_code error;
  for (const auto& input : inputs) {
    if (fs::equivalent(input, output, error)) {
      throw CommandError(input + " and " + output + " are the same file");
    }
  }
}

// Loads a current data file, or throws CommandError naming the file and the reason.
InsultData LoadCurrent(const std::string& path) {
  RequireDataFile(path);
  InsultData store;
  FileException error(FileException::none, -1, "");
  if (!store.Load(path, &error)) throw CommandError(error.GetErrorMessage());
  if (!store.IsCurrentVersion()) throw ObsoleteDataFile(path);
  return store;
}

// Writes text to path through a temporary file, or to standard output for "-".
void WriteOutput(const std::string& path, const std::string& text) {
  if (path == "-") {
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
  std::vector<std::string> inputs;
  std::string output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" || args[i] == "--output") {
      output = OptionValue(args, i);
    } else if (args[i].size() > 1 && args[i].front() == '-') {
      throw UsageError("pack: unknown option " + std::string(args[i]));
    } else {
      inputs.emplace_back(args[i]);
    }
  }
  if (inputs.empty()) throw UsageError("pack: no word-list files given");
  if (output.empty()) throw UsageError("pack: no output file given (-o FILE)");

  const std::vector<std::string> files = ExpandInputs(inputs);
  RefuseSameFile(files, output);
  WordListSet set;
  for (const auto& file : files) ReadSource(file, set);
  if (set.lists.empty()) throw CommandError("pack: the inputs hold no [N] lists");

  InsultData store;
  std::size_t words = 0;
  for (auto& [key, list] : set.lists) {
    words += list.size();
    store.SetList(key, std::move(list));
  }
  FileException error;
  if (!store.Save(output, &error)) throw CommandError(error.GetErrorMessage());
  WriteStandardOutput(output + ": " + std::to_string(store.Keys().size()) + " lists, " +
                      std::to_string(words) + " words\n");
  return 0;
}

int RunUnpack(Arguments args) {
  std::string input;
  std::string output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" || args[i] == "--output") {
      output = OptionValue(args, i);
    } else if (args[i].size() > 1 && args[i].front() == '-') {
      throw UsageError("unpack: unknown option " + std::string(args[i]));
    } else if (input.empty()) {
      input = args[i];
    } else {
      throw UsageError("unpack: only one data file can be unpacked at a time");
    }
  }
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
    throw CommandError(input + ": " + error.what());
  }
  WriteOutput(output, text);
  return 0;
}

int RunInfo(Arguments args) {
  if (args.size() != 1 || (args[0].size() > 1 && args[0].front() == '-')) {
    throw UsageError("info: give exactly one data file");
  }
  const std::string path(args[0]);

  // The version word first: an obsolete file is still worth describing.
  RequireDataFile(path);
  std::uint16_t version = 0;
  {
    DataFile file;
    FileException error;
    if (!file.Open(path, DataFile::Mode::read, &error)) {
      throw CommandError(error.GetErrorMessage());
    }
    Archive archive(file, Archive::Mode::load);
    version = archive.ReadU16();
  }
  std::ostringstream out;
  out << path << "\n";
  if (version != InsultData::kCurrentVersion) {
    out << "  format version " << version << ": obsolete or incompatible (current is "
        << InsultData::kCurrentVersion << ")\n";
    WriteStandardOutput(out.str());
    return 0;
  }
  const InsultData store = LoadCurrent(path);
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
