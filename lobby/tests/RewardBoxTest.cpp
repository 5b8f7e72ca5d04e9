/*
 * Checks the lobby's free gold box: when it can be entered, how its popup opens and pays, and how
 * the countdown to the next one follows the clock. Each test runs on a fake clock that SetUp
 * installs before any lobby opens, so minutes pass by assigning a time. OpenTakenAt stores when
 * the last box was taken and opens the lobby on it; SetClock then moves the time and runs the
 * frame in which the lobby reacts.
 */
#include "lobby/tests/LobbyFixture.h"

#include "lobby/popups/Indemnification.h"
#include "platform/time/FakeLocalDateTime.h"

#include <memory>

namespace game::testing {
namespace {

using platform::FakeLocalDateTime;
using platform::LocalDateTime;
using platform::UiTestDriver;

constexpr const char* kEntry = "UI Root/Lobby/MainUI/RewardBox/Box";
constexpr const char* kBoxPopup = "UI Root/Indemnification";
constexpr const char* kOpenButton = "UI Root/Indemnification/Frame/Box/btOpen";
constexpr const char* kCollectButton = "UI Root/Indemnification/Frame/Result/btCollect";

struct RewardBoxTest : LobbyFixture {
    // Points at the installed fake without owning it, so it is usable only between SetUp and
    // TearDown.
    FakeLocalDateTime* clock = nullptr;

    void SetUp() override {
        LobbyFixture::SetUp();
        auto fake = std::make_unique<FakeLocalDateTime>();
        // The pointer has to be taken before the move, which leaves the unique_ptr empty.
        clock = fake.get();
        LocalDateTime::Install(std::move(fake));
    }
    void TearDown() override {
        // Takes the fake away before the base fixture ends, so it cannot leak into other tests;
        // clock must not be used after this.
        LocalDateTime::Install(nullptr);
        LobbyFixture::TearDown();
    }

    // A lobby whose profile took its last box at the given time.
    void OpenTakenAt(std::int64_t takeTicks) {
        // A time of 0 stands for a profile that never took a box. A test that needs another clock
        // time at the opening sets it before this call.
        GameDataMgr::LoadData();
        Profile().indemnificationTakeTicks = takeTicks;
        GameDataMgr::SaveProfile();
        OpenLobby();
    }
    void SetClock(std::int64_t ticks) {
        clock->now = ticks;
        engine->RunFrame();
    }
    // A path that finds no object counts as not shown.
    static bool Shown(const char* path) {
        const platform::GameObject* object = platform::GameObject::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Besides answering, each call expects exactly one of entry and countdown to be active, so a
    // lobby showing both or neither fails wherever this is used.
    bool EntryAvailable() const {
        const bool countdown = Lobby().accessTimeRewardRemainLabel->GetGameObject().ActiveSelf();
        EXPECT_NE(Lobby().clickAccessTimeReward->ActiveSelf(), countdown) << "entry and countdown show one at a time";
        return Lobby().iaShowAccessTimeReward && !countdown;
    }
    std::string Countdown() const { return Lobby().accessTimeRewardRemainLabel->Text(); }
    Indemnification& Box() const { return *Lobby().indemnification->GetComponent<Indemnification>(); }
    // Opens the box and runs its animation to the end.
    void OpenTheBox() {
        ASSERT_TRUE(UiTestDriver::PressButton(kOpenButton));
        // Seeing the flag off first shows that the wait below ends with the animation and not on a
        // flag that never changed.
        ASSERT_FALSE(Box().buttonEnable) << "the box animates";
        ASSERT_TRUE(engine->RunUntil([this] { return Box().buttonEnable; }, 5.0));
    }
};

TEST_F(RewardBoxTest, AProfileThatNeverCollectedFindsTheBoxAtTheFirstOpening) {
    OpenTakenAt(0);
    EXPECT_TRUE(EntryAvailable());
}

TEST_F(RewardBoxTest, CollectingPaysTheGoldSavesItAndStartsTenMinutes) {
    OpenTakenAt(0);
    const int goldBefore = Profile().gold;
    ASSERT_TRUE(UiTestDriver::PressButton(kEntry));
    ASSERT_TRUE(Shown(kBoxPopup));
    EXPECT_EQ(Lobby().popupMono.Count(), 2);
    // The amount is fixed when the popup appears. It is kept here to compare with the label after
    // the opening and with the gold paid on collecting.
    const int gold = Box().goldeValue;
    EXPECT_GE(gold, LobbyMain::kIndemnificationMin);
    EXPECT_LE(gold, LobbyMain::kIndemnificationMax);

    UiTestDriver::BackKey();
    engine->RunFrame();
    EXPECT_TRUE(Shown(kBoxPopup)) << "the back key cannot dismiss an unopened box";

    OpenTheBox();
    EXPECT_TRUE(Shown(kCollectButton));
    EXPECT_EQ(Box().lbValue->text(), "+" + std::to_string(gold));
    EXPECT_EQ(Box().lbIndemnificationTime->Text(), "Next free box in\n[ffff00]10 min");
    EXPECT_EQ(Profile().gold, goldBefore) << "nothing paid before collecting";

    ASSERT_TRUE(UiTestDriver::PressButton(kCollectButton));
    EXPECT_FALSE(Shown(kBoxPopup));
    EXPECT_EQ(Lobby().popupMono.Count(), 1);
    const PlayerData onDisk = ProfileOnDisk();
    EXPECT_EQ(onDisk.gold, goldBefore + gold);
    // The fake clock has stood at 12:00:00 all along, so that is the time stored.
    EXPECT_EQ(onDisk.indemnificationTakeTicks, FakeLocalDateTime::At(12, 0, 0));
    EXPECT_EQ(onDisk.indemnificationCount, 1);
    EXPECT_FALSE(EntryAvailable());

    // Half a second has passed and 9 minutes 59.5 seconds remain, shown as 09:59: the label drops
    // the fraction.
    SetClock(FakeLocalDateTime::At(12, 0, 0, 5));
    EXPECT_EQ(Countdown(), "09:59");
    SetClock(FakeLocalDateTime::At(12, 9, 59, 9));
    EXPECT_FALSE(EntryAvailable()) << "a tenth of a second is still to wait";
    // The box is free at exactly ten minutes, so the limit is inclusive.
    SetClock(FakeLocalDateTime::At(12, 10, 0));
    EXPECT_TRUE(EntryAvailable());
}

TEST_F(RewardBoxTest, PressesAndTheBackKeyWaitForTheAnimation) {
    OpenTakenAt(0);
    const int goldBefore = Profile().gold;
    ASSERT_TRUE(UiTestDriver::PressButton(kEntry));
    ASSERT_TRUE(UiTestDriver::PressButton(kOpenButton));
    // Tries each way in during the animation, for three frames: a click, direct calls and the back
    // key. None may close the popup or pay.
    for (int frame = 0; frame < 3; ++frame) {
        UiTestDriver::Click("UI Root/Indemnification/Frame/Box/Closed");   // the box as it opens
        Box().ClickClose();   // and the entries however they are reached
        Box().ClickBox();
        UiTestDriver::BackKey();
        engine->RunFrame();
    }
    EXPECT_TRUE(Shown(kBoxPopup));
    EXPECT_EQ(Profile().gold, goldBefore);
    ASSERT_TRUE(engine->RunUntil([this] { return Box().buttonEnable; }, 5.0));
    UiTestDriver::BackKey();
    engine->RunFrame();
    EXPECT_FALSE(Shown(kBoxPopup)) << "once the amount shows, the back key collects";
    // Exactly one payment: the refused presses were not queued up and paid later.
    EXPECT_EQ(Profile().gold, goldBefore + Box().goldeValue);
}

TEST_F(RewardBoxTest, ReopeningTheLobbyCountsDownFromTheStoredTime) {
    // Set before the lobby opens, so the first countdown already uses it: 5:30 of the ten minutes
    // are gone, which leaves 04:30.
    clock->now = FakeLocalDateTime::At(12, 5, 30);
    OpenTakenAt(FakeLocalDateTime::At(12, 0, 0));
    EXPECT_FALSE(EntryAvailable());
    EXPECT_EQ(Countdown(), "04:30");
    // Calls the handler directly, since the entry is hidden; it has to check the time itself.
    Lobby().CheckIndemnification();
    EXPECT_FALSE(Shown(kBoxPopup)) << "not before its time";
    EXPECT_FALSE(EntryAvailable());
}

TEST_F(RewardBoxTest, AClockSetBackLocksTheBoxForOneIntervalAtMost) {
    clock->now = FakeLocalDateTime::At(11, 0, 0);
    // The stored time lies an hour ahead of the clock. Counting from it would free the box at
    // 12:10; replaced by 11:00 at the opening, it comes free at 11:10.
    OpenTakenAt(FakeLocalDateTime::At(12, 0, 0));
    EXPECT_FALSE(EntryAvailable());
    EXPECT_EQ(Countdown(), "10:00");
    EXPECT_EQ(ProfileOnDisk().indemnificationTakeTicks, FakeLocalDateTime::At(11, 0, 0))
        << "the wait restarts from the clock as it now runs, and a restart keeps that";

    SetClock(FakeLocalDateTime::At(11, 9, 59));
    EXPECT_FALSE(EntryAvailable());
    SetClock(FakeLocalDateTime::At(11, 10, 0));
    EXPECT_TRUE(EntryAvailable()) << "ten minutes after the clock went back, not an hour and ten";
}

TEST_F(RewardBoxTest, DrawnAmountsStayWithinTheLobbysRange) {
    OpenTakenAt(0);
    for (int draw = 0; draw < 200; ++draw) {
        Lobby().CheckIndemnification();
        const int gold = Box().goldeValue;
        ASSERT_GE(gold, LobbyMain::kIndemnificationMin) << "draw " << draw;
        ASSERT_LE(gold, LobbyMain::kIndemnificationMax) << "draw " << draw;
        // Closes the popup in each pass, so that the next call presents a box again and the stack
        // ends at one entry instead of growing.
        Lobby().ClickIndemnificationClose();
    }
    EXPECT_EQ(Lobby().popupMono.Count(), 1);
}

}  // namespace
}  // namespace game::testing
