// What a parse costs when names repeat after a long line, against the same file with the names
// all different (the floor, measured in the same run). A compare of two names must cost the
// names, not the long line before them (it took 10 s for 8,000 repeats after 2 MiB, days at the
// largest file read). Goal: each BM_Repeated* <= 2x BM_DistinctKeysAfterALongLine. Compare
// medians:
//   bench_ini_document --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "platform/profile/IniDocument.h"

namespace {

constexpr int kRepeats = 8000;
const std::string kLong(2 << 20, 'v');

void parse(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::IniDocument::parse(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

std::string repeated(std::string first, const std::string& line) {
  for (int i = 0; i < kRepeats; ++i) first += line;
  return first;
}

void BM_DistinctKeysAfterALongLine(benchmark::State& state) {
  std::string bytes = "[zz]\nk=" + kLong + "\n";
  for (int i = 0; i < kRepeats; ++i) bytes += "k" + std::to_string(i) + "=1\n";
  parse(state, bytes);
}
BENCHMARK(BM_DistinctKeysAfterALongLine)->Unit(benchmark::kMillisecond);

void BM_RepeatedKeysAfterALongValue(benchmark::State& state) {
  parse(state, repeated("[zz]\nk=" + kLong + "\n", "k=1\n"));
}
BENCHMARK(BM_RepeatedKeysAfterALongValue)->Unit(benchmark::kMillisecond);

void BM_RepeatedKeysAfterLongBlanksInAName(benchmark::State& state) {
  parse(state, repeated("[zz]\nk" + std::string(kLong.size(), ' ') + "=1\n", "k=1\n"));
}
BENCHMARK(BM_RepeatedKeysAfterLongBlanksInAName)->Unit(benchmark::kMillisecond);

void BM_RepeatedSectionsAfterALongHeader(benchmark::State& state) {
  parse(state, repeated("[zz]" + kLong + "\n", "[zz]\n"));
}
BENCHMARK(BM_RepeatedSectionsAfterALongHeader)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
