// What a parsed profile (INI) file holds in memory, as a ratio to the file's size, for 10 MB of
// one kind of line each: "held_vs_bytes" is the heap the parsed document keeps over the bytes of
// the file. The goal is a small constant for every kind: lines that no look-up reaches (blank
// lines, comments, sections and keys hidden by earlier ones of the same name) cost their bytes,
// not a line of their own each; only the names a look-up can reach (the last rows) carry an index,
// some 20 to 40 bytes a name (about 3 times a line of distinct keys, 4 of distinct sections).
//   bench_profile_memory --benchmark_filter=blank
// Measured with glibc's allocator statistics, so the ratio counts every allocation the document
// keeps, whatever it holds it in.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>

#include "platform/profile/IniDocument.h"

namespace {

constexpr size_t kFileBytes = 10 * 1000 * 1000;

// The file: "[S]" and a key, then the line (with `i` as a number where it holds "#") until 10 MB.
std::string fileOf(const std::string& line) {
  std::string bytes = "[S]\r\nk=1\r\n";
  for (size_t i = 0; bytes.size() < kFileBytes; ++i) {
    const size_t at = line.find('#');
    bytes += at == std::string::npos ? line
                                     : line.substr(0, at) + std::to_string(i) + line.substr(at + 1);
  }
  return bytes;
}

size_t heapInUse() { return mallinfo2().uordblks; }

void heldVsBytes(benchmark::State& state, const std::string& line) {
  const std::string bytes = fileOf(line);
  size_t held = 0;
  for (auto _ : state) {
    const size_t before = heapInUse();
    platform::IniDocument doc = platform::IniDocument::parse(bytes);
    held = heapInUse() - before;
    benchmark::DoNotOptimize(doc);
  }
  state.counters["held_vs_bytes"] = double(held) / double(bytes.size());
  state.SetBytesProcessed(int64_t(state.iterations() * bytes.size()));
}

BENCHMARK_CAPTURE(heldVsBytes, blank_lf, std::string("\n"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(heldVsBytes, blank_crlf, std::string("\r\n"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(heldVsBytes, comments, std::string(";\n"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(heldVsBytes, empty_sections, std::string("[]\n"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(heldVsBytes, duplicate_keys, std::string("k=\n"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(heldVsBytes, duplicate_sections, std::string("[S]\nk=2\n"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(heldVsBytes, distinct_keys, std::string("#=\n"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(heldVsBytes, distinct_sections, std::string("[#]\n"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(heldVsBytes, sections_of_one_key, std::string("[s#]\r\nk=v\r\n"))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
