// Seeded autopilot play from the boot scene: runs to the player's death, one after another with
// the next seed, until five minutes of game time have been simulated. Reports game seconds
// simulated per wall second.
#include "app/HeadlessRun.h"
#include "platform/assets/Resources.h"
#include "platform/storage/ScopedDataFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kGameSeconds = 300.0;
constexpr std::uint32_t kFirstSeed = 21;

void BM_AutopilotFiveMinutes(benchmark::State& state) {
    platform::Resources::SetRoot(GAME_SOURCE_DIR "/data/Resources");
    double simulated = 0.0;
    double wall = 0.0;
    int runs = 0;
    for (auto _ : state) {
        std::uint32_t seed = kFirstSeed;
        double left = kGameSeconds;
        const auto start = std::chrono::steady_clock::now();
        while (left > 0.0) {
            const platform::ScopedDataFolder folder;
            const game::HeadlessSummary summary = game::RunHeadless(game::HeadlessOptions{.seconds = left, .seed = seed++});
            left -= summary.simulatedSeconds;
            simulated += summary.simulatedSeconds;
            ++runs;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["game_s_per_wall_s"] = simulated / wall;
    state.counters["runs"] = runs;
}

}  // namespace

BENCHMARK(BM_AutopilotFiveMinutes)->Unit(benchmark::kSecond)->Iterations(1);
