// Loading a data file of 12 lists with 100,000 words in all, next to the floor it cannot beat:
// reading the same file's bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/insult_data.h"

namespace {

// The file is built once, on the first call, and later calls return the same path. The process id
// in the name keeps runs going on at the same time apart.
const std::string& DataFilePath() {
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("scornsmith-bench-" + std::to_string(getpid())))
            .string();
    scornsmith::InsultData store;
    // A fixed seed and unsigned arithmetic, which wraps on overflow, give the same words on every
    // run.
    unsigned seed = 12345;
    for (scornsmith::ListKey key = 0; key < 12; ++key) {
      scornsmith::WordList words;
      // 100000 / 12 is 8333 with 4 left over, so keys 0 to 3 get 8334 words and the other eight
      // 8333.
      for (int i = 0; i < 100000 / 12 + (key < 100000 % 12 ? 1 : 0); ++i) {
        seed = seed * 1103515245u + 12345u;
        std::string word = "word-" + std::to_string(i);
        // Adds 4 to 15 copies of one letter; the index before them keeps the words of a list
        // distinct.
        word.append(4 + (seed >> 16) % 12, static_cast<char>('a' + (seed >> 8) % 26));
        words.push_back(word);
      }
      store.SetList(key, std::move(words));
    }
    scornsmith::FileException error;
    if (!store.Save(file, &error)) std::abort();
    return file;
  }();
  return path;
}

void BM_LoadDataFile(benchmark::State& state) {
  // Fetched before the loop so that building the file is not timed.
  const std::string& path = DataFilePath();
  for (auto _ : state) {
    // A fresh store for each load, so its construction and destruction are timed too.
    scornsmith::InsultData store;
    scornsmith::FileException error;
    benchmark::DoNotOptimize(store.Load(path, &error));
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMillisecond);

// Reads the file through a buffer of the archive's size and touches every byte.
void BM_ReadFileBytes(benchmark::State& state) {
  const std::string& path = DataFilePath();
  std::vector<char> buffer(4096);
  for (auto _ : state) {
    const int fd = open(path.c_str(), O_RDONLY);
    unsigned sum = 0;
    ssize_t got;
    while ((got = read(fd, buffer.data(), buffer.size())) > 0) {
      for (ssize_t i = 0; i < got; ++i) sum += static_cast<unsigned char>(buffer[i]);
    }
    close(fd);
    // Using the sum keeps the compiler from dropping the loop over the bytes.
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Returning here leaves nothing to remove, as no benchmark has built the file yet.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(DataFilePath());
  return 0;
}
