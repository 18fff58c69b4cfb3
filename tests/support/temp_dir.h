// A temporary directory for one test, removed with everything in it afterwards, and small
// verbs to put files into it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace scornsmith::testing {

// A new directory under the system's temporary one, its name prefix and random letters; empty
// when none could be made.
inline std::filesystem::path MakeUnique(const std::string& prefix) {
  static std::mt19937_64 random(std::random_device{}());
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = prefix;
    for (int i = 0; i < 12; ++i) name += "abcdefghijklmnopqrstuvwxyz"[random() % 26];
    std::error_code error;
    if (std::filesystem::create_directory(base / name, error)) return base / name;
  }
  return {};
}

class TempDir {
 public:
  TempDir() : path(MakeUnique("scornsmith-")) {}
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path; }
  std::string operator/(const std::string& name) const { return (path / name).string(); }

  std::string WriteFile(const std::string& name, const std::string& bytes) const {
    const std::string file = *this / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

 private:
  std::filesystem::path path;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes a directory the current one for the lifetime of this object.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& path)
      : previous(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~CurrentDirectory() { std::filesystem::current_path(previous); }
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  std::filesystem::path previous;
};

}  // namespace scornsmith::testing
