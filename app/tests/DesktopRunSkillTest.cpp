/*
 * Calls in the support helicopter during a run and samples the screen every half second to see
 * whether it is visibly drawn. Samples are taken only while it is in its Firing state and are
 * tallied twice, once for the whole pass and once for the moments when its gun has targets. The
 * skill must be in the saved profile before the run starts, and level-up offers must be answered
 * along the way or the game stands still.
 */
#include "app/tests/DesktopRunFixture.h"

#include "combat/run/PlayerAbilityMgr.h"
#include "combat/skill/SupportingFire.h"
#include "foundation/profile/GameDataMgr.h"
#include "stage/EnemyMgr.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace game {
namespace {

constexpr const char* kSkillButton = "UI Root/HUD/SkillButton";
constexpr double kSampleSeconds = 0.5;
constexpr float kHelicopterHalfSize = 1.0f;      // metres about its middle that are surely its own
constexpr int kMinPixels = 60;

// The skill fired from the HUD's button in a played run, as a player fires it.
struct DesktopRunSkillTest : DesktopRunFixture {
    void StartRunWithSupportingFire() {
        // The profile is loaded before the skill is set, so that saving it changes the selection
        // and keeps the rest of what was loaded.
        GameDataMgr::LoadData();
        GameDataMgr::playerData.selectSkills = {"OVP"};
        ASSERT_TRUE(GameDataMgr::SaveProfile());
        StartRun();
        // Waiting for three enemies gives the gun something to aim at; without targets the later
        // check on firing samples could not hold.
        ASSERT_TRUE(engine->RunUntil([] { return EnemyMgr::enemyList.size() >= 3; }, kPatience)) << "the first wave";
    }
    // A level-up offer stops the game; the player takes its first card.
    static void TakeAnOfferedCard() {
        // Does nothing unless an offer is open and holds a card, so it can be called before each
        // sample.
        const PlayerAbilityMgr* offers = PlayerAbilityMgr::_instance.Get();
        if (offers != nullptr && offers->isSelectShow && !offers->listShowCase.empty()) {
            platform::UiTestDriver::PressButton("UI Root/HUD/AbilitySelection/Case1");
        }
    }
};

TEST_F(DesktopRunSkillTest, TheSupportHelicopterIsSeenCrossingTheArenaWhileItsGunFires) {
    StartRunWithSupportingFire();
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kSkillButton));
    engine->RunFrames(2);
    ASSERT_NE(ScreenProbe::ByType<SupportingFire>(), nullptr) << "the button called the helicopter in";

    int firingSamples = 0;
    int firingSeen = 0;
    int passSamples = 0;
    int passSeen = 0;
    // Forty samples make twenty seconds, twice the length of the pass, so the loop is expected to
    // end at the break and the count is only an upper limit.
    for (int sample = 0; sample < 40; ++sample) {
        // The offer is answered before time is run, as the helicopter would not move on in a
        // stopped game.
        TakeAnOfferedCard();
        engine->RunFor(kSampleSeconds);
        const SupportingFire* helicopter = ScreenProbe::ByType<SupportingFire>();
        if (helicopter == nullptr || helicopter->state() != SupportingFire::State::Firing) {
            break;
        }
        ScreenProbe probe = Shot();
        const platform::Vector3 middle = helicopter->GetTransform().Position();
        const std::optional<platform::Vector2> onScreen = probe.Project(middle);
        const platform::GameObject* stage = platform::GameObject::Find("Stage");
        const std::vector<platform::Color> arena = stage != nullptr ? probe.MeshColours(*stage) : std::vector<platform::Color>{};
        // The floor of 4 keeps an area to search when the helicopter is small on the screen: at
        // 2.5 pixels per metre the radius would otherwise be 2.
        const int radius = std::max(4, static_cast<int>(probe.PixelsPerMetre(middle) * kHelicopterHalfSize));
        // A helicopter outside the picture counts as not seen, and the check on onScreen comes
        // first so that an empty position is never read.
        const bool seen = onScreen && probe.CountLit(*onScreen, radius, probe.MeshColours(helicopter->GetGameObject()), arena) >= kMinPixels;
        if (sample == 8) {
            probe.Save("support-helicopter.png");
        }
        ++passSamples;
        passSeen += seen ? 1 : 0;
        if (!helicopter->targetEnemys.empty()) {
            ++firingSamples;
            firingSeen += seen ? 1 : 0;
        }
    }
    ASSERT_GT(passSamples, 15) << "the firing pass lasts its ten seconds";
    ASSERT_GT(firingSamples, 0) << "its gun found enemies";
    // Doubling the count tests for at least half without integer division: 10 of 20 passes, as 20
    // is not below 20, and 9 of 20 fails with 18.
    EXPECT_GE(passSeen * 2, passSamples) << "drawn for most of its pass: " << passSeen << " of " << passSamples;
    EXPECT_GE(firingSeen * 2, firingSamples) << "and while its gun fires: " << firingSeen << " of " << firingSamples;
}

}  // namespace
}  // namespace game
