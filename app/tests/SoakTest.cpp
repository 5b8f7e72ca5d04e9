/*
 * Checks the long-run soak and the two helpers it is judged with. One test plays three real runs
 * and reads the report; the next fills reports by hand to find where memory growth turns into a
 * failure. The ledger test feeds a profile frame by frame and compares the faults named at the
 * end, and the last one parses process status text.
 */
#include "app/ProcessMemory.h"
#include "app/ProfileLedger.h"
#include "app/Soak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(Soak, ThreeRunsGoFromALobbyThroughTheRevivalAndTheResultBackToALobbyWithAConsistentProfile) {
    SoakOptions options;
    options.runs = 3;
    options.seed = 11;
    options.run.lifeSeconds = 6.0;
    const SoakReport report = RunSoak(options);
    // Fatal, since runs[0] and runs[1] are indexed below.
    ASSERT_EQ(report.runs.size(), 3u);
    EXPECT_TRUE(report.Passed()) << FormatSoakReport(report);
    EXPECT_GT(report.atEnd.peakKb, 0);
    for (const SoakRunReport& run : report.runs) {
        // Gold must balance within each run: 800 before, 200 spent and 50 earned has to leave 650.
        EXPECT_EQ(run.goldAfter, run.goldBefore - run.spent + run.runGold) << run.number;
    }
    EXPECT_EQ(report.runs[1].goldBefore, report.runs[0].goldAfter) << "the profile is kept from run to run";
}

// Resident memory after each run, in kB, from run 1; the warm-up is the first 3 runs here.
TEST(Soak, FailsWhenResidentMemoryKeepsGrowingAfterTheWarmUp) {
    // `judged` says whether there are readings past the warm-up to decide on, and `growing` what
    // the decision is. A report that is not judged must pass however steep its rise.
    struct Case {
        std::vector<long>   residentKb;
        bool                judged;
        bool                growing;
        const char*         why;
    };
    // The first row climbs by 45000 kB and still passes, as all three readings are warm-up. The
    // third row sits exactly on the slack, which is still allowed. The last row needs its
    // parentheses: braces would make a list of the two values 3 and 95000.
    const Case cases[] = {
        {{50000, 90000, 95000}, false, false, "still warming up"},
        {{50000, 90000, 95000, 95300, 95100, 95200}, true, false, "settled after the warm-up"},
        {{50000, 90000, 95000, 95000 + SoakReport::kGrowthSlackKb}, true, false, "within the slack"},
        {{50000, 90000, 95000, 97500, 97600}, true, true, "a jump past the slack that stays"},
        {std::vector<long>(3, 95000), false, false, "exactly the warm-up"},
    };
    for (const Case& c : cases) {
        SoakReport report;
        report.warmUpRuns = 3;
        for (long resident : c.residentKb) {
            // The size is read before the push, so the first run gets number 1.
            report.runs.push_back(SoakRunReport{.number = static_cast<int>(report.runs.size()) + 1, .residentKb = resident});
        }
        EXPECT_EQ(report.ChecksGrowth(), c.judged) << c.why;
        EXPECT_EQ(report.KeepsGrowing(), c.growing) << c.why;
        EXPECT_EQ(report.Passed(), !c.growing) << c.why;
        EXPECT_EQ(FormatSoakReport(report).find("KEEPS GROWING") != std::string::npos, c.growing) << c.why;
    }

    // 93 kB a run, as a record of every sound once grew, fails a soak of 60 runs.
    SoakReport leaking;
    // From run 20, the last of the warm-up, to run 60 the size goes from 91860 to 95580 kB. That
    // is a rise of 3720 kB, made of steps too small to stand out one by one.
    leaking.warmUpRuns = 20;
    for (int run = 1; run <= 60; ++run) {
        leaking.runs.push_back(SoakRunReport{.number = run, .residentKb = 90000 + 93L * run});
    }
    EXPECT_TRUE(leaking.KeepsGrowing()) << FormatSoakReport(leaking);
}

// What the ledger is shown in one Observe call.
struct Frame {
    int gold;
    int crystal;
    bool resultOpen;
};

struct LedgerCase {
    const char*         name;
    std::vector<Frame>  frames;
    int                 runGold;
    bool                losesSkin;
    const char*         fault;              // a part of the one fault expected, or none
};

// Start: 800 gold, 120 crystals, the default weapon and skin plus one more skin.
const LedgerCase kLedgerCases[] = {
    {"spent in the shop, paid at the result", {{600, 120, false}, {600, 20, false}, {650, 20, true}}, 50, false, nullptr},
    {"a run without gold", {{600, 120, false}, {600, 120, true}}, 0, false, nullptr},
    {"paid twice", {{600, 120, false}, {650, 120, true}, {700, 120, true}}, 50, false, "100 gold came in at the result"},
    {"never paid", {{600, 120, false}, {600, 120, true}}, 50, false, "0 gold came in at the result"},
    {"gold from nowhere in the lobby", {{900, 120, false}, {950, 120, true}}, 50, false, "100 elsewhere"},
    {"crystals below zero", {{800, -5, false}, {800, 0, true}}, 0, false, "crystals went down to -5"},
    {"gold below zero", {{-1, 120, false}, {0, 120, true}}, 1, false, "gold went down to -1"},
    {"a skin lost", {{800, 120, false}}, 0, true, "possession skin:Extra was lost"},
};

// The extra skin is added before the ledger is made, because the ledger takes its starting state
// from the profile it is given. In "paid twice" gold goes 600, 650, 700 with the result open, so
// 100 came in where the run earned 50. In "gold from nowhere in the lobby" the step from 800 to
// 900 happens with the result closed and counts as elsewhere.
TEST(ProfileLedger, HoldsTheProfileToItsRules) {
    for (const LedgerCase& test : kLedgerCases) {
        PlayerData profile;
        profile.possessCharacterSkin.push_back("Extra");
        ProfileLedger ledger(profile);
        for (const Frame& frame : test.frames) {
            profile.gold = frame.gold;
            profile.crystal = frame.crystal;
            ledger.Observe(profile, frame.resultOpen);
        }
        if (test.losesSkin) {
            // Takes off "Extra", the last one pushed. No frame shows the loss; only the closing
            // Faults call sees it.
            profile.possessCharacterSkin.pop_back();
        }
        const std::vector<std::string> faults = ledger.Faults(profile, test.runGold);
        if (test.fault == nullptr) {
            EXPECT_TRUE(faults.empty()) << test.name << ": " << (faults.empty() ? "" : faults.front());
            continue;
        }
        // Fatal, because front() on an empty list is undefined.
        ASSERT_FALSE(faults.empty()) << test.name;
        EXPECT_NE(faults.front().find(test.fault), std::string::npos) << test.name << ": " << faults.front();
    }
}

TEST(ProcessMemory, ReadsThePeakAndTheResidentSizeFromTheStatusText) {
    // VmPeak is there as a decoy: the peak has to come from VmHWM, the resident high-water mark,
    // and not from the peak of virtual memory. The tabs and runs of spaces before the numbers must
    // be skipped.
    const ProcessMemory memory = ProcessMemory::FromStatus("Name:\tgame\nVmPeak:\t  900 kB\nVmHWM:\t  5120 kB\nVmRSS:\t  4096 kB\n");
    EXPECT_EQ(memory.peakKb, 5120);
    EXPECT_EQ(memory.residentKb, 4096);
    EXPECT_EQ(ProcessMemory::FromStatus("Name:\tgame\n").peakKb, 0) << "a kernel without the field";
    EXPECT_GE(ProcessMemory::Current().peakKb, ProcessMemory::Current().residentKb);
}

}  // namespace
}  // namespace game
