// Saving the five options (five locked, synced, renamed writes) and reading one option, each next
// to the floor it cannot beat: replacing the file durably with the same bytes five times, and
// reading the file's bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/options.h"
#include "settings/profile_keys.h"
#include "settings/profile_settings.h"

namespace {

std::filesystem::path MakeDirectory() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "scornsmith-settings-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  return pattern;
}

void RemoveDirectory();

// A scratch directory on the file system that holds temporary files, removed at exit. The exit
// handler is registered once the path exists, so that it runs before the path is destroyed.
const std::filesystem::path& Directory() {
  static const std::filesystem::path directory = MakeDirectory();
  static const bool removedAtExit = std::atexit(RemoveDirectory) == 0;
  (void)removedAtExit;
  return directory;
}

void RemoveDirectory() {
  std::error_code error;
  std::filesystem::remove_all(Directory(), error);
}

void SaveOptions(const scornsmith::ProfileSettings& settings, std::int32_t value) {
  for (const scornsmith::OptionField& field : scornsmith::kOptionFields) {
    settings.WriteInt(scornsmith::kSettingsSection, field.key.name, value, 10);
  }
}

void BM_SaveOptions(benchmark::State& state) {
  const scornsmith::ProfileSettings settings((Directory() / "save.ini").string());
  std::int32_t value = 0;
  for (auto _ : state) SaveOptions(settings, value++ % 2);
}
BENCHMARK(BM_SaveOptions)->Unit(benchmark::kMicrosecond);

// Five times what any durable replacement must do: write a new file, sync it, rename it over the
// old one, sync the directory.
void BM_FloorReplaceFiveTimes(benchmark::State& state) {
  const std::string path = (Directory() / "floor.ini").string();
  const std::string temporary = path + ".new";
  const std::string bytes = "[settings]\nnum=1\ncaps=1\nontop=1\nlevel=1\ntooltips=1\n";
  for (auto _ : state) {
    for (int i = 0; i < 5; ++i) {
      int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
      ::fsync(fd);
      ::close(fd);
      ::rename(temporary.c_str(), path.c_str());
      int dir = ::open(Directory().c_str(), O_RDONLY | O_DIRECTORY);
      ::fsync(dir);
      ::close(dir);
    }
  }
}
BENCHMARK(BM_FloorReplaceFiveTimes)->Unit(benchmark::kMicrosecond);

void BM_ReadOption(benchmark::State& state) {
  const scornsmith::ProfileSettings settings((Directory() / "read.ini").string());
  SaveOptions(settings, 1);
  settings.WriteInt(scornsmith::kSettingsSection, scornsmith::kTabKey.name, 2, 10);
  for (auto _ : state) {
    benchmark::DoNotOptimize(settings.ReadInt(
        scornsmith::kSettingsSection, scornsmith::kTabKey.name, scornsmith::kTabKey.defaultValue));
  }
}
BENCHMARK(BM_ReadOption)->Unit(benchmark::kMicrosecond);

void BM_FloorReadBytes(benchmark::State& state) {
  const std::string path = (Directory() / "read.ini").string();
  char buffer[4096];
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_RDONLY);
    benchmark::DoNotOptimize(::read(fd, buffer, sizeof buffer));
    ::close(fd);
  }
}
BENCHMARK(BM_FloorReadBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
