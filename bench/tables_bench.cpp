#include "foundation/table/CsvLine.h"
#include "foundation/table/TableMgr.h"
#include "platform/base/Log.h"

#include <benchmark/benchmark.h>

namespace {

// Start-up cost: every shipped table plus the English texts, read from disk and parsed.
void BM_LoadEveryTable(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    for (auto _ : state) {
        game::TableMgr::LoadingTable();
        benchmark::DoNotOptimize(game::TableMgr::GetWeapons().data());
    }
    state.counters["failedTables"] = game::TableMgr::FailedTableCount();
}
BENCHMARK(BM_LoadEveryTable)->Unit(benchmark::kMillisecond);

// A language switch: the texts of one language read again.
void BM_LoadOneLanguage(benchmark::State& state) {
    game::TableMgr::LoadingTable();
    for (auto _ : state) {
        game::TableMgr::LoadLocalize();
        benchmark::DoNotOptimize(game::TableMgr::GetLocalizes().data());
    }
}
BENCHMARK(BM_LoadOneLanguage)->Unit(benchmark::kMicrosecond);

// The splitter on the stage table's nested wave lists, the heaviest lines the game has.
void BM_SplitWaveLine(benchmark::State& state) {
    const std::string line = R"("""Walker,10,44,20,normal"",""Shielder,9,16,6,normal"",""Boomer,8,12,4,normal"",""Rugger,9,10,4,normal""")";
    for (auto _ : state) {
        std::size_t elements = 0;
        for (const std::string& entry : game::CsvLine::SplitCells(game::CsvLine::SplitCells(line, true, "")[0], true, "")) {
            elements += game::CsvLine::SplitCells(entry, false, "").size();
        }
        benchmark::DoNotOptimize(elements);
    }
}
BENCHMARK(BM_SplitWaveLine);

}  // namespace
