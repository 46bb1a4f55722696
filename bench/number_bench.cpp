// What the game's numbers cost as text both ways: the screen's and the save file's numbers,
// the longest number a save file holds, and a recording's ticks as a replay judges them.
#include <benchmark/benchmark.h>

#include <string>

#include "console/number_text.hpp"
#include "recording/recording_format.hpp"

namespace vellumore {
namespace {

void formatTypical(benchmark::State& bench)
{
    for (auto _ : bench) benchmark::DoNotOptimize(formatNumber(12345.67f));
}
// The longest expansion of all: the smallest subnormal has 105 significant digits.
void formatSubnormal(benchmark::State& bench)
{
    for (auto _ : bench) benchmark::DoNotOptimize(formatNumber(1e-45f));
}
void parseTypical(benchmark::State& bench)
{
    for (auto _ : bench) benchmark::DoNotOptimize(parseNumber("1.234568E+7"));
}
// As many digits as a save file's number may have, scaled into the floats.
void parseLongest(benchmark::State& bench)
{
    const std::string text = std::string(250, '7') + "E-250";
    for (auto _ : bench) benchmark::DoNotOptimize(parseNumber(text));
}
// A recording of clock readings, reported per line.
void judgeRecording(benchmark::State& bench)
{
    std::string text = std::string(RECORDING_HEADER) + "\n";
    constexpr int LINES = 1000;
    for (int i = 0; i < LINES; ++i) {
        RecordingEvent event;
        event.kind = RecordingEvent::Kind::CLOCK;
        event.ticks = 45000.0 + i / 18.2;
        text += formatEvent(event) + "\n";
    }
    for (auto _ : bench) benchmark::DoNotOptimize(RecordingText::judge(text));
    bench.counters["per_line"] =
        benchmark::Counter(static_cast<double>(bench.iterations()) * LINES,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(formatTypical);
BENCHMARK(formatSubnormal);
BENCHMARK(parseTypical);
BENCHMARK(parseLongest);
BENCHMARK(judgeRecording);

}  // namespace
}  // namespace vellumore
