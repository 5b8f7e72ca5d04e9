/*
 * Drives the pause panel through its own buttons and checks what follows in the options, sound,
 * rendering, time and the manual save slot. A test usually enters a run through the rig, presses
 * the HUD's pause button, then presses a panel button by its scene path and reads the panel's
 * labels and the game's static state. One parameterised body covers the three toggles, and a
 * derived fixture adds the steps to save, load and end a run. Where a scene is loaded without
 * EnterRun, FindScreens has to follow before the screens are used.
 */
#include "foundation/table/TableMgr.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/QualitySettings.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/UiTestDriver.h"
#include "stage/tests/ScreensRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

#include <string>
#include <vector>

namespace game::testing {
namespace {

inline constexpr const char* kPauseButton = "UI Root/HUD/PauseButton";

struct IngameOptionTest : ::testing::Test, ScreensRig {
    // The quality level is global, so the shadow toggle would otherwise carry its preset into
    // later tests.
    void TearDown() override { platform::QualitySettings::SetQualityLevel(platform::QualitySettings::kNoShadowPreset); }

    platform::AudioSource& AddSource(const std::string& name, float volume) {
        platform::AudioSource& source = Engine().ActiveScene().CreateObject(name).AddComponent<platform::AudioSource>();
        source.SetVolume(volume);
        return source;
    }
    // Reached through the panel, so it needs a scene whose screens have been found.
    platform::AudioSource& Music() { return *Option().backgroundSound; }
    // Every scene source but the music, by volume.
    std::vector<float> EffectVolumes() {
        std::vector<float> volumes;
        for (const platform::AudioSource* source : Engine().ActiveScene().FindObjectsOfType<platform::AudioSource>(true)) {
            // The exclusion goes by object name, so a source added under that same name would be
            // left out of the effect checks.
            if (source->Name() != IngameOption::kUiSourceName) {
                volumes.push_back(source->Volume());
            }
        }
        return volumes;
    }
    // An empty list counts as failure, because all_of is true for no elements and a scene without
    // sources would pass unnoticed. Exact comparison works here, since the volumes compared are 0
    // and 1.
    static bool All(const std::vector<float>& volumes, float value) {
        return !volumes.empty() && std::all_of(volumes.begin(), volumes.end(), [value](float v) { return v == value; });
    }
};

// The pause panel's three toggles, each pressed twice through its own button: what it switches,
// its label and its sprite follow, and so does what the scene plays or draws.
struct ToggleCase {
    const char*         why;
    const char*         button;
    // A plain function that reads the option when called, so the same case can look at the value
    // before and after each press.
    bool                (*value)();
    // Pointers to members, not to objects: the table is built before any panel exists, and the
    // test applies them to the current panel with Option().*c.label.
    platform::Ref<platform::Label> IngameOption::*label;
    platform::Ref<platform::Sprite> IngameOption::*sprite;
    std::function<void(IngameOptionTest&, bool on)> effect;
};

// gtest finds this by argument-dependent lookup and prints the case's reason, where it would
// otherwise dump the struct's bytes.
void PrintTo(const ToggleCase& c, std::ostream* out) {
    *out << c.why;
}

struct IngameOptionToggle : IngameOptionTest, ::testing::WithParamInterface<ToggleCase> {};

TEST_P(IngameOptionToggle, EachPressFlipsTheOptionItsLabelSpriteAndEffect) {
    const ToggleCase& c = GetParam();
    EnterRun();
    // The two effect sources start at different volumes and the music at a third, so a change that
    // hits the wrong source, or brings back an old volume, shows up.
    AddSource("Explosion", 0.8f);
    AddSource("Enemy voice", 1.0f);
    Music().SetVolume(0.7f);
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kPauseButton));
    Engine().RunFrame();
    const bool before = c.value();
    // Starts from whatever the option holds and ends there too. If it was on, the presses give
    // off, then on; either way both states are checked.
    for (const bool on : {!before, before}) {
        ASSERT_TRUE(platform::UiTestDriver::PressButton(c.button)) << c.button;
        EXPECT_EQ(c.value(), on) << c.why;
        EXPECT_EQ((Option().*c.label)->Text(), on ? "ON" : "OFF") << c.why;
        EXPECT_EQ((Option().*c.sprite)->spriteName, on ? IngameOption::kOnSprite : IngameOption::kOffSprite) << c.why;
        c.effect(*this, on);
    }
}

INSTANTIATE_TEST_SUITE_P(PausePanel, IngameOptionToggle, ::testing::Values(
    ToggleCase{"effect sound silences every scene source but the interface's own", "UI Ingame/IngameOption/Frame/btSound",
               [] { return GameDataMgr::optionData.effectSound; }, &IngameOption::lbEffectSountBt, &IngameOption::btSoundEffect,
               [](IngameOptionTest& t, bool on) {
                   EXPECT_FLOAT_EQ(platform::AudioSettings::EffectsVolume(), on ? 1.0f : 0.0f);
                   // Switching on sets 1 and does not bring back an earlier volume: the source
                   // added at 0.8 also ends at 1.
                   EXPECT_TRUE(IngameOptionTest::All(t.EffectVolumes(), on ? 1.0f : 0.0f)) << "back on, at full volume";
                   EXPECT_FLOAT_EQ(t.Music().Volume(), 0.7f) << "\"UI Ingame\" keeps its volume";
               }},
    ToggleCase{"the music pauses and plays", "UI Ingame/IngameOption/Frame/btMusic",
               [] { return GameDataMgr::optionData.backgroundSound; }, &IngameOption::lbEffectBackgroundBt,
               &IngameOption::btSoundBackground, [](IngameOptionTest& t, bool on) { EXPECT_EQ(t.Music().IsPlaying(), on); }},
    ToggleCase{"shadows switch the renderer's preset", "UI Ingame/IngameOption/Frame/btShadow",
               [] { return GameDataMgr::optionData.shadowEffect; }, &IngameOption::lbShadowEffectBt, &IngameOption::btShadowSetting,
               [](IngameOptionTest&, bool on) {
                   EXPECT_EQ(platform::QualitySettings::GetQualityLevel(),
                             on ? platform::QualitySettings::kShadowPreset : platform::QualitySettings::kNoShadowPreset);
               }}));

TEST_F(IngameOptionTest, AGameEnteredWithEffectSoundOffKeepsItsSourcesAtTheGlobalVolume) {
    // Option and global volume are set before the load, so the scene finds them already off when
    // it sets itself up.
    GameDataMgr::optionData.effectSound = false;
    platform::AudioSettings::SetEffectsVolume(0.0f);
    Engine().LoadSceneImmediate(StageRig::kIngameIndex);
    // Added at full volume after the load but before the first frame. The two frames below must
    // bring it down to 0, which shows that the panel's setup reaches sources in the scene without
    // a press.
    AddSource("Explosion", 1.0f);
    FindScreens();
    Engine().RunFrames(2);
    EXPECT_TRUE(All(EffectVolumes(), 0.0f));
    EXPECT_FLOAT_EQ(platform::AudioSettings::EffectsVolume(), 0.0f);
    EXPECT_FALSE(Shown(Option())) << "the panel hides itself once set up";
}

TEST_F(IngameOptionTest, AGameEnteredWithEffectSoundOnRaisesASilentGlobalVolume) {
    // Silenced before the run is entered, so the 1 read afterwards must come from entering the
    // scene with the option on.
    platform::AudioSettings::SetEffectsVolume(0.0f);
    EnterRun();
    EXPECT_FLOAT_EQ(platform::AudioSettings::EffectsVolume(), 1.0f);
}

TEST_F(IngameOptionTest, ASlotNeverWrittenShowsNoDateAndEachSaveShowsItsOwn) {
    EnterRun();
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kPauseButton));
    // An unwritten slot gives an empty date, and the title beside it is hidden rather than left
    // standing alone.
    EXPECT_EQ(Option().lbSavedDate->Text(), "");
    EXPECT_FALSE(Option().lbSavedTitle->GetGameObject().ActiveSelf());

    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btSave"));
    EXPECT_TRUE(GameDataMgr::IsUserSaveData());
    EXPECT_EQ(Option().lbSavedDate->Text(), GameDataMgr::GetUserDirectSaveDate());
    EXPECT_FALSE(Option().lbSavedDate->Text().empty());
    EXPECT_TRUE(Option().lbSavedTitle->GetGameObject().ActiveSelf());

    // Puts an old date in the store, because two saves in quick succession could carry the same
    // time and the second would then prove nothing.
    platform::Prefs::Shared().SetString(ProfileKeys::kUserSavedDate, "01/01/2000 00:00:00");
    Option().UpdateSavedDate();
    // Makes sure the old date was really on the label; without this the inequality after the save
    // could hold for the wrong reason.
    ASSERT_EQ(Option().lbSavedDate->Text(), "01/01/2000 00:00:00");
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btSave"));
    EXPECT_NE(Option().lbSavedDate->Text(), "01/01/2000 00:00:00") << "the second save shows its own time";
}

TEST_F(IngameOptionTest, ExitFromThePausePanelShowsTheResultAtNormalSpeed) {
    EnterRun();
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kPauseButton));
    ASSERT_TRUE(Shown(Option()));
    ASSERT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btExit"));
    EXPECT_FALSE(Shown(Option()));
    // Leaving has to end the HUD's pause as well as hide the panel, or time would stay at 0 behind
    // the result.
    EXPECT_FALSE(hud->isOptionState);
    EXPECT_TRUE(IngameMgr::isResult);
    EXPECT_TRUE(Shown(Result()));
    EXPECT_FALSE(Shown(Revival())) << "no revival is offered for a run ended by choice";
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
    // Measures the clock as well as the scale: half a second of running must move game time by
    // about as much.
    const float before = platform::Time::GameTime();
    Engine().RunFor(0.5);
    EXPECT_NEAR(platform::Time::GameTime() - before, 0.5f, 0.05f) << "the game runs at normal speed";
}

TEST_F(IngameOptionTest, TheContinueButtonResumesThroughTheHud) {
    EnterRun();
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kPauseButton));
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btContinue"));
    // The flag belongs to the HUD. A panel that only hid itself would leave the HUD believing the
    // game was still paused.
    EXPECT_FALSE(hud->isOptionState);
    EXPECT_FALSE(Shown(Option()));
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
}

// ---- the manual slot, through the panel's buttons ----

inline constexpr const char* kSaveButton = "UI Ingame/IngameOption/Frame/btSave";
inline constexpr const char* kLoadButton = "UI Ingame/IngameOption/Frame/btLoad";
inline constexpr const char* kExitButton = "UI Ingame/IngameOption/Frame/btExit";

// Adds the steps shared by the save slot tests. Each helper expects a certain screen: OpenPause an
// unpaused run, PressLoad an open panel with its load button offered, EndRun a run with no panel
// up.
struct ManualSlotTest : IngameOptionTest {
    // The scene index a lobby's start records, and so the one the slot keeps.
    void SetUp() override { GameDataMgr::stageID = StageRig::kIngameIndex; }
    // An ASSERT returns from the function it stands in, so the helpers using it return void, and a
    // failure here ends the helper but not the calling test.
    void OpenPause() {
        ASSERT_TRUE(platform::UiTestDriver::PressButton(kPauseButton));
        Engine().RunFrame();
    }
    bool LoadOffered() { return Option().btLoad->ActiveSelf(); }
    void PlaceBody(float x, float z) { Player().GetTransform().SetPosition(platform::Vector3(x, 0.0f, z)); }
    // Presses the load button and waits for the game scene it loads, as the rig sets it up.
    void PressLoad() {
        // A mark on the scene being left: gone once the new one stands.
        Engine().ActiveScene().CreateObject("LeftScene");
        ASSERT_TRUE(platform::UiTestDriver::PressButton(kLoadButton));
        // Both conditions are needed: the mark's absence shows the old scene has gone, and a found
        // panel shows the new one is built. The panel alone would match the scene being left.
        ASSERT_TRUE(stage->RunUntil(
            [this] { return platform::GameObject::Find("LeftScene") == nullptr && Find<IngameOption>() != nullptr; }, 5.0f));
        // The screens found earlier belonged to the old scene, so they are looked up again before
        // anything uses them.
        FindScreens();
        // A loaded run resumes after its countdown.
        Engine().RunFor(ContinueGameCount::kLeadIn + ContinueGameCount::kResumeCount + 0.2);
    }
    // Ends the run by the pause panel's exit or by a death without revival, then leaves the
    // result for a lobby.
    void EndRun(bool byDeath) {
        // Both ways meet at the result screen. A death first brings up the revival offer, which is
        // turned down with its jump button; the exit button goes there directly.
        if (byDeath) {
            Die();
            Engine().RunFrame();
            ASSERT_TRUE(platform::UiTestDriver::PressButton("RevivalSelection/Frame/btJump"));
        } else {
            OpenPause();
            ASSERT_TRUE(platform::UiTestDriver::PressButton(kExitButton));
        }
        ASSERT_TRUE(Shown(Result()));
        Engine().RunFrame();
        ASSERT_TRUE(platform::UiTestDriver::PressButton("IngameResult/Frame/btLobby"));
        // The lobby loads over several frames, so this waits until the active scene is no longer
        // the game's before the test goes on.
        ASSERT_TRUE(stage->RunUntil([this] { return Engine().ActiveScene().BuildIndex() != StageRig::kIngameIndex; }, 5.0f));
    }
};

TEST_F(ManualSlotTest, TheLoadButtonIsOfferedOnceASlotExistsAndContinuesTheSavedRun) {
    EnterRun();
    OpenPause();
    EXPECT_FALSE(LoadOffered()) << "no slot to load";
    PlaceBody(5.0f, -3.0f);
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kSaveButton));
    EXPECT_TRUE(LoadOffered());
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btContinue"));
    // Moves the body well away from the saved place, so finding it at (5, -3) after the load can
    // only come from the slot.
    PlaceBody(-8.0f, 8.0f);
    Engine().RunFor(0.5);

    OpenPause();
    PressLoad();
    EXPECT_TRUE(GameDataMgr::isContinueState);
    EXPECT_TRUE(GameDataMgr::IsLoadedGame);
    // Read through Player() after the load, since the body saved earlier went with its scene.
    const platform::Vector3 body = Player().GetTransform().Position();
    EXPECT_NEAR(body.x, 5.0f, 0.01f) << "the body stands where the slot was saved";
    EXPECT_NEAR(body.z, -3.0f, 0.01f);
}

struct SlotGoldCase {
    const char*         why;
    bool                byDeath;
};

class SlotGoldTest : public ManualSlotTest, public ::testing::WithParamInterface<SlotGoldCase> {};

// Gold saved in the slot is part of the run that saved it: once that run has paid it, loading
// the slot and finishing again pays only what the loaded run earns on top.
TEST_P(SlotGoldTest, TheSlotsGoldIsPaidOnceWhicheverWayTheRunEnds) {
    const SlotGoldCase& c = GetParam();
    // Payments are checked against this starting amount, so the test does not depend on the
    // profile beginning at 0.
    const int before = GameDataMgr::playerData.gold;
    EnterRun();
    // Set once the run has been entered and before the save, so the slot and the running game both
    // hold 120.
    GameDataMgr::ingameData.playerInfo.gold = 120;
    OpenPause();
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kSaveButton));
    // The panel is closed first because EndRun opens the pause itself when leaving by exit, and an
    // open panel covers the pause button.
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btContinue"));
    EndRun(c.byDeath);
    ASSERT_EQ(GameDataMgr::playerData.gold, before + 120);

    EnterRun();
    OpenPause();
    ASSERT_TRUE(LoadOffered());
    PressLoad();
    // The 120 was paid when the first run ended. Had it come back with the slot, finishing again
    // would pay 150 and bring the total to 270 over the start instead of 150.
    EXPECT_EQ(GameDataMgr::ingameData.playerInfo.gold, 0) << "the loaded run starts with nothing to pay";
    GameDataMgr::ingameData.playerInfo.gold += 30;
    EndRun(c.byDeath);
    EXPECT_EQ(GameDataMgr::playerData.gold, before + 120 + 30) << "only what the loaded run earned";
    // Compares the stored profile with the one in memory, so a payment that was never written to
    // disk fails as well.
    EXPECT_EQ(ProfileOnDisk().gold, GameDataMgr::playerData.gold);
}

INSTANTIATE_TEST_SUITE_P(Ends, SlotGoldTest, ::testing::Values(
    SlotGoldCase{"left from the pause panel", false},
    SlotGoldCase{"ended by a death without revival", true}));

}  // namespace
}  // namespace game::testing
