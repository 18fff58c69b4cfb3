// The word-list store: loading and saving the data file, and handing out copies of its lists.
#include "data/insult_data.h"

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include "data/archive.h"
#include "data/data_file.h"
#include "data/scramble.h"
#include "scornsmith/build_config.h"

namespace scornsmith {

InsultData::InsultData(std::string fileName) : fileName(std::move(fileName)) {}

bool InsultData::Load(FileException* error) { return Transfer(true, error); }

bool InsultData::Load(const std::string& name, FileException* error) {
  fileName = name;
  return Transfer(true, error);
}

bool InsultData::Save(FileException* error) { return Transfer(false, error); }

bool InsultData::Save(const std::string& name, FileException* error) {
  fileName = name;
  return Transfer(false, error);
}

bool InsultData::Load(DataFile& file) { return Transfer(file, true); }

bool InsultData::Save(DataFile& file) { return Transfer(file, false); }

bool InsultData::Transfer(bool loading, FileException* error) {
  if (fileName.empty()) fileName = kDefaultDataFileName;
  DataFile file;
  if (!file.Open(fileName, loading ? DataFile::Mode::read : DataFile::Mode::write, error)) {
    return false;
  }
  return Transfer(file, loading);
}

bool InsultData::Transfer(DataFile& file, bool loading) {
  // Only setting up the archive is guarded; a failure while transferring leaves this routine.
  std::optional<Archive> archive;
  try {
    archive.emplace(file, loading ? Archive::Mode::load : Archive::Mode::store);
  } catch (const std::bad_alloc&) {
    // Whoever loads tells the user: the record is left as it was, which sets this case apart.
    return false;
  }
  Serialize(*archive);
  if (!loading) {
    archive->Flush();
    file.Commit();
  }
  return true;
}

WordList InsultData::GetList(ListKey key) const {
  const auto found = lists.find(key);
  if (found == lists.end()) return {};
  return WordList(found->second.begin(), found->second.end());
}

WordList InsultData::TakeList(ListKey key) {
  auto found = lists.find(key);
  if (found == lists.end()) return {};
  WordList list = std::move(found->second);
  lists.erase(found);
  return list;
}

void InsultData::RemoveAll() { lists.clear(); }

void InsultData::SetList(ListKey key, WordList list) { lists[key] = std::move(list); }

std::vector<ListKey> InsultData::Keys() const {
  std::vector<ListKey> keys;
  keys.reserve(lists.size());
  for (const auto& entry : lists) keys.push_back(entry.first);
  return keys;
}

void InsultData::Serialize(Archive& archive) {
  const char* key = build::kDataKey;
  if (archive.IsStoring()) {
    archive.WriteU16(kCurrentVersion);
    std::size_t total = 0;
    for (const auto& entry : lists) total += entry.second.size();
    if (total > kMaxDataFileWords) {
      throw ArchiveException(ArchiveException::tooManyWords, archive.FileName());
    }
    if (lists.size() > kMaxDataFileLists) {
      throw ArchiveException(ArchiveException::tooManyLists, archive.FileName());
    }
    archive.WriteI32(static_cast<std::int32_t>(lists.size()));
    for (const auto& [listKey, words] : lists) {
      archive.WriteU32(listKey);
      archive.WriteI32(static_cast<std::int32_t>(words.size()));
      for (const auto& word : words) {
        // The reader refuses a stored string past the limit, so it is never written.
        if (StoredLength(word, key) > kMaxListStringLength) {
          throw ArchiveException(ArchiveException::badString, archive.FileName());
        }
        archive.WriteString(EncodeListString(word, key));
      }
    }
    return;
  }

  RemoveAll();
  loadedVersion = archive.ReadU16();
  if (loadedVersion != kCurrentVersion) {
    versionOk = false;
    return;
  }
  const std::int32_t listCount = archive.ReadI32();
  if (listCount > 0 && static_cast<std::size_t>(listCount) > kMaxDataFileLists) {
    throw ArchiveException(ArchiveException::tooManyLists, archive.FileName());
  }
  std::size_t total = 0;
  for (std::int32_t i = 0; i < listCount; ++i) {
    const ListKey listKey = archive.ReadU32();
    const std::int32_t wordCount = archive.ReadI32();
    WordList words;
    if (wordCount > 0) {
      // Refused before anything is read for it: lists already replaced count as well, since a
      // file could otherwise hold the limit many times under one key.
      total += static_cast<std::size_t>(wordCount);
      if (total > kMaxDataFileWords) {
        throw ArchiveException(ArchiveException::tooManyWords, archive.FileName());
      }
      // Every string takes at least one byte, so a named file bounds what can be reserved; a
      // stream, whose size is not known, reserves no more than a buffer would hold.
      words.reserve(static_cast<std::size_t>(
          std::min<std::uint64_t>(static_cast<std::uint64_t>(wordCount),
                                  archive.Remaining().value_or(Archive::kBufferSize))));
      for (std::int32_t j = 0; j < wordCount; ++j) {
        // One byte more than a word may have is enough to refuse it.
        std::string word = archive.ReadString(kMaxListStringLength + 1);
        if (word.size() > kMaxListStringLength) {
          throw ArchiveException(ArchiveException::badString, archive.FileName());
        }
        DecodeListStringInPlace(word, key);
        words.push_back(std::move(word));
      }
    }
    lists[listKey] = std::move(words);
  }
  versionOk = true;
}

}  // namespace scornsmith
