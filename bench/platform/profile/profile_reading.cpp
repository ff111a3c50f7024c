// The cost of reading a profile (INI) file and a registry values file whose names all share a
// long beginning, against the floor of reading the same bytes as plain lines (each line copied
// into a string of its own). Each row times both on the same bytes and reports "vs_lines", the
// reader's time over the floor's: the goal is a small constant, the same for 10k, 100k and 1M
// names. A reader that hashes or compares names by their beginning only grows with the square
// of the count instead.
//   bench_profile_reading --benchmark_filter='/10000$'     (one size)
// The names mix Latin and Cyrillic letters (Windows-1251), and every look-up spells its name in
// the other letter case than the file does. Times are the thread's CPU time, so that other work
// on a busy machine does not skew the ratio.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/IniDocument.h"
#include "platform/profile/Profile.h"
#include "platform/registry/RegistryFormat.h"

namespace {

// 96 bytes every name starts with: far past any fixed-length beginning a hash might stop at.
// "канал" and "КАНАЛ" in Windows-1251.
const std::string kLowerPrefix =
    std::string("\xEA\xE0\xED\xE0\xEB_channel_name_") + std::string(75, 'x') + "_";
const std::string kUpperPrefix =
    std::string("\xCA\xC0\xCD\xC0\xCB_CHANNEL_NAME_") + std::string(75, 'X') + "_";

struct Sample {
  std::string bytes;               // the file
  std::vector<std::string> reads;  // every name, in the other letter case
};

Sample iniSample(size_t count) {
  Sample s;
  s.bytes = "[Language]\r\n";
  for (size_t i = 0; i < count; ++i) {
    s.bytes += kLowerPrefix + std::to_string(i) + "=text " + std::to_string(i) + "\r\n";
    s.reads.push_back(kUpperPrefix + std::to_string(i));
  }
  return s;
}

Sample registrySample(size_t count) {
  Sample s;
  s.bytes = std::string(platform::RegistryValues::kHeader) + "\n";
  for (size_t i = 0; i < count; ++i) {
    // The values file escapes bytes past ASCII; the names stay Latin here.
    s.bytes += "value_name_" + std::string(85, 'v') + "_" + std::to_string(i) + "=0102\n";
    s.reads.push_back("VALUE_NAME_" + std::string(85, 'V') + "_" + std::to_string(i));
  }
  return s;
}

// The floor: every line of the bytes copied out.
size_t plainLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    lines.emplace_back(bytes.substr(pos, end - pos));
    pos = end + 1;
  }
  benchmark::DoNotOptimize(lines.data());
  return lines.size();
}

size_t readIni(const Sample& s) {
  platform::IniDocument doc = platform::IniDocument::parse(s.bytes);
  size_t found = 0;
  for (const std::string& name : s.reads) found += doc.find("LANGUAGE", name).has_value();
  return found;
}

size_t readRegistry(const Sample& s) {
  platform::RegistryValues values = platform::RegistryValues::parse(s.bytes);
  size_t found = 0;
  for (const std::string& name : s.reads) found += values.find(name) != nullptr;
  return found;
}

// The same file through the profile functions: read from disk, every name in one read batch,
// then the cached document dropped, as the other readers drop theirs.
size_t readProfileFile(const Sample& s, const std::string& path) {
  size_t found = 0;
  {
    platform::ProfileReadBatch batch;
    for (const std::string& name : s.reads)
      found += !platform::GetProfileString(path, "language", name, "").empty();
  }
  platform::DropProfileCache();
  return found;
}

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <typename Read>
void compareWithLines(benchmark::State& state, const Sample& s, Read&& read) {
  double floor = 0, reader = 0;
  for (auto _ : state) {
    const double t0 = cpuSeconds();
    benchmark::DoNotOptimize(plainLines(s.bytes));
    const double t1 = cpuSeconds();
    const size_t found = read(s);
    const double t2 = cpuSeconds();
    if (found != s.reads.size()) state.SkipWithError("a name was not found");
    floor += t1 - t0;
    reader += t2 - t1;
    state.SetIterationTime(t2 - t1);
  }
  state.counters["vs_lines"] = reader / floor;
  state.counters["names"] = static_cast<double>(s.reads.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes.size()));
}

void BM_IniDocument(benchmark::State& state) {
  const Sample s = iniSample(static_cast<size_t>(state.range(0)));
  compareWithLines(state, s, readIni);
}

void BM_ProfileFunctions(benchmark::State& state) {
  const Sample s = iniSample(static_cast<size_t>(state.range(0)));
  const std::string path =
      (std::filesystem::temp_directory_path() / ("vyx-bench-" + std::to_string(getpid()) + ".ini"))
          .string();
  std::ofstream(path, std::ios::binary).write(s.bytes.data(), std::streamsize(s.bytes.size()));
  compareWithLines(state, s, [&](const Sample& sample) { return readProfileFile(sample, path); });
  platform::DropProfileCache();
  std::filesystem::remove(path);
}

void BM_RegistryValues(benchmark::State& state) {
  const Sample s = registrySample(static_cast<size_t>(state.range(0)));
  compareWithLines(state, s, readRegistry);
}

void sizes(benchmark::internal::Benchmark* b) {
  // Long enough for a few runs of the largest size: the first run of a process also pays for
  // fresh memory pages, on the floor and on the reader alike.
  b->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->MinTime(10);
  b->Unit(benchmark::kMillisecond);
}

// The profile functions read files of up to 16 MB: 100k of these names fill some 11 MB.
void fileSizes(benchmark::internal::Benchmark* b) {
  b->Arg(10'000)->Arg(100'000)->UseManualTime()->MinTime(10);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_IniDocument)->Apply(sizes);
BENCHMARK(BM_ProfileFunctions)->Apply(fileSizes);
BENCHMARK(BM_RegistryValues)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
