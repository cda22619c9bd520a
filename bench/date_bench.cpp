// The date arithmetic beside the same computations with std::chrono's calendar.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "dates/date_arith.h"

namespace {

namespace chr = std::chrono;

constexpr std::size_t kDates = 4096;  // a power of two, for the index mask

// The vectors run in parallel: one index gives the same date in both, so the two benchmarks of a
// pair work on equal input.
struct Dates {
  std::vector<dates::DateRec> recs;
  std::vector<chr::year_month_day> ymds;
};

// The same random dates from 1563 to 9999 in both forms.
const Dates& SampleDates() {
  // Built once, at the first call, and shared by all benchmarks; the fixed seed repeats the
  // engine's sequence. Each benchmark calls this before its loop, so the building is not timed.
  static const Dates dates = [] {
    Dates d;
    std::mt19937 random(2024);
    const chr::sys_days first{chr::year{1563} / 1 / 1};
    const chr::sys_days last{chr::year{9999} / 12 / 31};
    // Both ends are inclusive, so the last date can be drawn too. The span is about 3.08 million
    // days, well within an int.
    std::uniform_int_distribution<int> offset(0, static_cast<int>((last - first).count()));
    for (std::size_t i = 0; i < kDates; ++i) {
      const chr::year_month_day ymd{first + chr::days{offset(random)}};
      d.ymds.push_back(ymd);
      // A chrono month or day converts only to unsigned, a year only to int; the outer cast is
      // needed because braces reject narrowing.
      d.recs.push_back({static_cast<std::int16_t>(static_cast<int>(ymd.year())),
                        static_cast<std::int16_t>(static_cast<unsigned>(ymd.month())),
                        static_cast<std::int16_t>(static_cast<unsigned>(ymd.day()))});
    }
    return d;
  }();
  return dates;
}

void BM_DaysBetween(benchmark::State& state) {
  const auto& recs = SampleDates().recs;
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the index: after 4095 comes 4096 & 4095 = 0, so the last date is paired with
    // the first.
    benchmark::DoNotOptimize(dates::DaysBetween(recs[i], recs[(i + 1) & (kDates - 1)]));
    i = (i + 1) & (kDates - 1);
  }
}

void BM_ChronoDaysBetween(benchmark::State& state) {
  const auto& ymds = SampleDates().ymds;
  std::size_t i = 0;
  for (auto _ : state) {
    // Turning both calendar dates into day counts is part of the timed work.
    const auto days = chr::sys_days{ymds[(i + 1) & (kDates - 1)]} - chr::sys_days{ymds[i]};
    benchmark::DoNotOptimize(static_cast<double>(days.count()));
    i = (i + 1) & (kDates - 1);
  }
}

void BM_DayOfWeek(benchmark::State& state) {
  const auto& recs = SampleDates().recs;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dates::DayOfWeek(recs[i]));
    i = (i + 1) & (kDates - 1);
  }
}

void BM_ChronoDayOfWeek(benchmark::State& state) {
  const auto& ymds = SampleDates().ymds;
  std::size_t i = 0;
  for (auto _ : state) {
    // c_encoding counts from 0 for Sunday to 6 for Saturday.
    benchmark::DoNotOptimize(chr::weekday{chr::sys_days{ymds[i]}}.c_encoding());
    i = (i + 1) & (kDates - 1);
  }
}

void BM_NextDay(benchmark::State& state) {
  const auto& recs = SampleDates().recs;
  std::size_t i = 0;
  for (auto _ : state) {
    // NextDay works on a copy, since the samples are const and shared; the copying is timed as
    // well.
    dates::DateRec date = recs[i];
    dates::NextDay(date);
    benchmark::DoNotOptimize(date);
    i = (i + 1) & (kDates - 1);
  }
}

void BM_ChronoNextDay(benchmark::State& state) {
  const auto& ymds = SampleDates().ymds;
  std::size_t i = 0;
  for (auto _ : state) {
    // year_month_day has no operator for adding days, so the date goes through a day count and
    // back, which carries over month and year ends.
    chr::year_month_day next{chr::sys_days{ymds[i]} + chr::days{1}};
    benchmark::DoNotOptimize(next);
    i = (i + 1) & (kDates - 1);
  }
}

// Registered in pairs, so that by default the report shows each function next to its chrono
// counterpart.
BENCHMARK(BM_DaysBetween);
BENCHMARK(BM_ChronoDaysBetween);
BENCHMARK(BM_DayOfWeek);
BENCHMARK(BM_ChronoDayOfWeek);
BENCHMARK(BM_NextDay);
BENCHMARK(BM_ChronoNextDay);

}  // namespace
