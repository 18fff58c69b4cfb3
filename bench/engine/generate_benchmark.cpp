// The cost per insult of each style at 1, 500 and 32,767 insults a press, with word lists of a
// few hundred words each: composing many insults should cost no more per insult than few.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "data/insult_data.h"
#include "engine/insult_generator.h"
#include "engine/random.h"

namespace {

using scornsmith::InsultGenerator;

const scornsmith::InsultData& Store() {
  static const scornsmith::InsultData store = [] {
    scornsmith::InsultData data;
    unsigned seed = 12345;
    for (scornsmith::ListKey key = 0; key < 12; ++key) {
      scornsmith::WordList words;
      for (int i = 0; i < 300 + 50 * static_cast<int>(key); ++i) {
        seed = seed * 1103515245u + 12345u;
        words.push_back(
            std::string(4 + (seed >> 16) % 12, static_cast<char>('a' + (seed >> 8) % 26)));
      }
      data.SetList(key, std::move(words));
    }
    return data;
  }();
  return store;
}

template <typename Generator>
void BM_Generate(benchmark::State& state) {
  const auto count = static_cast<std::int16_t>(state.range(0));
  auto generator = std::make_unique<Generator>(Store());
  std::size_t historyBytes = 0;
  std::size_t textBytes = 0;
  scornsmith::RandomState random(1);
  for (auto _ : state) {
    const std::string text = generator->Generate(count, true, random);
    benchmark::DoNotOptimize(text.data());
    textBytes = text.size();
    historyBytes += text.size();
    // The history keeps every text; start a fresh generator before it holds too much.
    if (historyBytes > (std::size_t{64} << 20)) {
      state.PauseTiming();
      generator = std::make_unique<Generator>(Store());
      historyBytes = 0;
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
  // Seconds per insult, printed with an SI prefix (n for nanoseconds).
  state.counters["time_per_insult"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bytes_per_text"] = static_cast<double>(textBytes);
}

BENCHMARK_TEMPLATE(BM_Generate, scornsmith::ArabianGenerator)->Arg(1)->Arg(500)->Arg(32767);
BENCHMARK_TEMPLATE(BM_Generate, scornsmith::ShakespeareanGenerator)->Arg(1)->Arg(500)->Arg(32767);
BENCHMARK_TEMPLATE(BM_Generate, scornsmith::ModernGenerator)->Arg(1)->Arg(500)->Arg(32767);

}  // namespace

BENCHMARK_MAIN();
