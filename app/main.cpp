/*
 * Reads the command line and starts one of three modes: the soak, the desktop game or the headless
 * game. The soak comes first and ignores the headless flag; the desktop game falls back to
 * headless when no window opens. The exit code is 2 for a bad command line, 1 for missing content,
 * a failed soak or a whole run without a result, and 0 otherwise.
 */
#include "app/ContentFolder.h"
#include "app/DesktopRun.h"
#include "app/HeadlessRun.h"
#include "app/Soak.h"
#include "platform/assets/Resources.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct CommandLine {
    bool                headless = false;
    std::string         dataDir;
    game::HeadlessOptions run;
    // Left empty when not given, because the default differs by mode: 0 for the desktop game, a
    // full run for the headless one.
    std::optional<double> seconds;
    std::string         screenshot;
    std::optional<int>  soakRuns;
    std::optional<double> lifeSeconds;
    bool                valid = true;
};

CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine line;
    for (int index = 1; index < argc; ++index) {
        const std::string_view arg = argv[index];
        // An option that needs a value but stands last matches no branch and is reported as
        // unknown.
        const bool hasValue = index + 1 < argc;
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--data" && hasValue) {
            // Stepping the index here keeps the loop from reading the value as an option of its
            // own.
            line.dataDir = argv[++index];
        } else if (arg == "--seconds" && hasValue) {
            line.seconds = std::atof(argv[++index]);
        } else if (arg == "--seed" && hasValue) {
            line.run.seed = static_cast<std::uint32_t>(std::strtoul(argv[++index], nullptr, 10));
        } else if (arg == "--soak" && hasValue) {
            line.soakRuns = std::atoi(argv[++index]);
        } else if (arg == "--life-seconds" && hasValue) {
            line.lifeSeconds = std::atof(argv[++index]);
        } else if (arg == "--screenshot" && hasValue) {
            line.screenshot = argv[++index];
        } else {
            fmt::print(stderr, "Unknown argument '{}'\n", arg);
            // Parsing goes on, so every unknown argument is named before the usage is printed.
            line.valid = false;
        }
    }
    // Without a limit the headless game plays one whole run.
    line.run.seconds = line.seconds.value_or(game::HeadlessOptions::kFullRun);
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(argc, argv);
    if (!line.valid) {
        fmt::print(stderr, "Usage: game [--headless] [--data DIR] [--seconds N] [--seed N] [--screenshot FILE]\n"
                            "       game --soak RUNS [--seed N] [--life-seconds S] [--data DIR]\n");
        return 2;
    }
    // Done before the content check, so that the check runs with the chosen root already set.
    if (!line.dataDir.empty()) {
        platform::Resources::SetRoot(std::filesystem::path(line.dataDir) / "Resources");
    }
    if (const std::optional<std::string> problem = game::ContentFolder::Problem()) {
        fmt::print(stderr, "No game content: {}\n", *problem);
        return 1;
    }
    if (line.soakRuns) {
        game::SoakOptions soak;
        soak.runs = *line.soakRuns;
        soak.seed = line.run.seed;
        // Without the option, the default of SoakRunSettings stays in force.
        soak.run.lifeSeconds = line.lifeSeconds.value_or(soak.run.lifeSeconds);
        const game::SoakReport report = game::RunSoak(soak);
        fmt::print("{}", game::FormatSoakReport(report));
        return report.Passed() ? 0 : 1;
    }
    if (!line.headless) {
        const std::optional<int> frames = game::RunDesktop(
            game::DesktopRunOptions{.seconds = line.seconds.value_or(0.0), .seed = line.run.seed, .screenshot = line.screenshot});
        if (frames) {
            return 0;
        }
        // Goes on below with the same seed and time limit.
        fmt::print("No window could be opened; running headless.\n");
    }
    const game::HeadlessSummary summary = game::RunHeadless(line.run);
    fmt::print("{}", game::FormatSummary(summary));
    // A whole run was asked for; one that never reached its result is a failure, not a summary.
    const bool wholeRunAsked = !line.seconds.has_value();
    // With a limit of 30 seconds, a summary without a run still exits with 0; without a limit it
    // exits with 1.
    return wholeRunAsked && !summary.run ? 1 : 0;
}
