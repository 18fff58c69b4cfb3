// The store of word lists read from the data file, each under its key.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/exceptions.h"
#include "data/word_list.h"

namespace scornsmith {

class Archive;
class DataFile;

inline constexpr char kDefaultDataFileName[] = "insultdata.dat";

class InsultData {
 public:
  // Format version of the data file, also the store's schema number.
  static constexpr std::uint16_t kCurrentVersion = 3;

  explicit InsultData(std::string fileName = {});
  ~InsultData() = default;

  // Reads the file into the store. A given name replaces the stored one; an empty name means
  // "insultdata.dat". False, with error filled and the store unchanged, when the file cannot
  // be opened; false with error untouched when memory runs out before the read begins. A read that
  // breaks off throws (ArchiveException, FileException, bad_alloc), leaving the lists completed
  // before it.
  bool Load(FileException* error);
  bool Load(const std::string& fileName, FileException* error);
  // Writes the store to the file in the same format, replacing the file only when the whole
  // store was written. Same rules for the name and a failed open; a refused write throws.
  bool Save(FileException* error);
  bool Save(const std::string& fileName, FileException* error);
  // The same on a file opened already (a named file or a standard stream, data_file.h), which is
  // left open after a load; the store's name is left as it was.
  bool Load(DataFile& file);
  bool Save(DataFile& file);

  // A copy of the list under key; empty when the key is absent.
  WordList GetList(ListKey key) const;
  // The list under key, moved out of the store, which then lacks the key; empty when absent.
  WordList TakeList(ListKey key);
  bool IsCurrentVersion() const { return versionOk; }
  // The version word the last load read; 0 before one read it.
  std::uint16_t LoadedVersion() const { return loadedVersion; }
  void RemoveAll();
  void Serialize(Archive& archive);

  // Puts a list in under key, replacing one already there.
  void SetList(ListKey key, WordList list);
  // The keys present, in ascending order.
  std::vector<ListKey> Keys() const;
  const std::string& FileName() const { return fileName; }

 private:
  bool Transfer(bool loading, FileException* error);
  bool Transfer(DataFile& file, bool loading);

  std::map<ListKey, WordList> lists;
  std::string fileName;
  bool versionOk = false;
  std::uint16_t loadedVersion = 0;
};

}  // namespace scornsmith
