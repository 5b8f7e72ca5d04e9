/*
 * Checks the lobby's ranking panel: the rows made from stored runs, the look a rank gives a row,
 * the models and icons a run shows, the leaderboard sign-in and the scrolling of the list.
 * OpenWithRuns puts the runs into GameDataMgr's shared list and then opens the lobby, after which
 * Rows returns the live row components. The rows exist once the lobby is open, so row tests read
 * them without showing the panel, while tests that press the panel's buttons show it first. Style
 * tests use a loose row outside the list, to give it a rank freely.
 */
#include "foundation/ui/UILoading.h"
#include "lobby/ranking/Ranking.h"
#include "lobby/ranking/RankingItem.h"
#include "lobby/tests/LobbyFixture.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/FakeGameService.h"
#include "platform/ui/Widget.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Derives the other figures from the score, so each label has its own expected number: a score of
// 5000 gives wave 50 and 500 kills, and a label bound to the wrong field fails. The divisions drop
// remainders, so a score under 100 would give wave 0. Pet and skill are not set here.
RankingInfo StoredRun(std::int32_t score, std::vector<std::string> items = {}) {
    RankingInfo entry;
    entry.equipCharacterSkin = "Soldier_01";
    entry.equipWeaponID = "sn7";
    entry.waveCount = score / 100;
    entry.enemyCount = score / 10;
    entry.score = score;
    entry.selectItem = std::move(items);
    return entry;
}

inline constexpr const char* kRankingHandle = "UI Root/RankingRoot/Ranking/DragHandle";

struct RankingTest : LobbyFixture {
    void OpenWithRuns(std::vector<RankingInfo> runs) {
        GameDataMgr::LoadData();
        // Assigned after LoadData, so the runs given here are the ones the lobby finds. They are
        // set in memory only; nothing in this helper saves them.
        GameDataMgr::rankingDatas = std::move(runs);
        OpenLobby();
    }
    // Needs an open lobby, and a rankingUI object that carries the component, since both are
    // dereferenced without a check.
    Ranking& Panel() const { return *Lobby().rankingUI->GetComponent<Ranking>(); }
    // The lobby's ranking button, then one of the panel's own.
    void ShowPanel() {
        ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/Lobby/MainUI/MainHide/btRanking"));
        // Gives the panel one frame after the press before a caller goes on to its own buttons.
        engine->RunFrame();
    }
    void PressLeaderboard() {
        ShowPanel();
        ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/RankingRoot/Ranking/Leaderboard"));
    }
    // Follows the panel's row order. A row object without a RankingItem would appear as a null
    // entry, which keeps the count honest and lets the test name the bad index.
    std::vector<RankingItem*> Rows() const {
        std::vector<RankingItem*> rows;
        for (const platform::Transform* row : Panel().Rows()) {
            rows.push_back(row->GetGameObject().GetComponent<RankingItem>());
        }
        return rows;
    }
    // A row outside the list, as the result screen shows the run just ended.
    RankingItem& LooseRow() {
        // Parented to the lobby itself, so the row can be given a rank and a run directly, without
        // the panel filling it.
        platform::GameObject* row = platform::Instantiate(*platform::Resources::LoadPrefab("UI/Lobby/RankingItem"),
                                                          &Lobby().GetTransform());
        return *row->GetComponent<RankingItem>();
    }
    // Each model is one child of its mount, so the child count is the number of models shown.
    static int ModelsUnder(const platform::Ref<platform::Transform>& mount) { return mount->ChildCount(); }
    // Reads the icon's own switch and not its parents', so the answer is valid while the ranking
    // panel is still closed.
    static bool IconShown(const platform::Ref<platform::Sprite>& icon) { return icon->GetGameObject().ActiveSelf(); }
};

TEST_F(RankingTest, TheListHasOneRowPerStoredRunBestFirst) {
    // Covers an empty list, where no row may appear, a short one and a longer one of ten.
    for (const std::size_t count : {std::size_t{0}, std::size_t{3}, std::size_t{10}}) {
        std::vector<RankingInfo> runs;
        for (std::size_t index = 0; index < count; ++index) {
            // The scores fall from 5000 to 4100 at most, so the runs are already best first. The
            // subtraction is unsigned, which is fine here because it never gets near zero.
            runs.push_back(StoredRun(static_cast<std::int32_t>(5000 - 100 * index)));
        }
        // Passes a copy, because the loop below still compares the rows with the local list.
        OpenWithRuns(runs);
        const std::vector<RankingItem*> rows = Rows();
        ASSERT_EQ(rows.size(), count);
        for (std::size_t index = 0; index < count; ++index) {
            ASSERT_NE(rows[index], nullptr);
            EXPECT_EQ(rows[index]->rankLabelGroup->text(), std::to_string(index + 1));
            EXPECT_EQ(rows[index]->lbPoint->Text(), std::to_string(runs[index].score));
            EXPECT_EQ(rows[index]->lbWave->Text(), std::to_string(runs[index].waveCount));
            EXPECT_EQ(rows[index]->lbKill->Text(), std::to_string(runs[index].enemyCount));
        }
        if (count > 1) {
            // The y axis points up, so the better row has the larger y.
            EXPECT_GT(rows[0]->GetTransform().LocalPosition().y, rows[1]->GetTransform().LocalPosition().y)
                << "laid out top down";
        }
        // Ends the pass, so that the next count is tested on a newly opened lobby.
        Restart();
    }
}

// The look expected for one rank: whether the badge shows, the two colours, the scale of the row's
// content and the left offset of the rank label.
struct StyleCase {
    const char*         why;
    std::int32_t        rank;
    bool                badge;
    platform::Color     rankColor;
    platform::Color     background;
    float               scale;
    int                 rankOffset;
};

void PrintTo(const StyleCase& c, std::ostream* out) {
    *out << c.why;
}

const platform::Color kTemplateRank = platform::Color(1.0f, 210.0f / 255.0f, 60.0f / 255.0f, 1.0f);   // #ffd23c
const platform::Color kTemplateBackground = platform::Color::White();

// Colours are compared by channel with a tolerance. One step of an 8-bit channel is about 0.0039,
// so 1e-4 absorbs float rounding and still catches a colour that is one step off.
void ExpectNear(const platform::Color& shown, const platform::Color& expected, const char* what) {
    EXPECT_NEAR(shown.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(shown.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(shown.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(shown.a, expected.a, 1e-4f) << what;
}

struct RankingRowStyle : RankingTest, ::testing::WithParamInterface<StyleCase> {};

TEST_P(RankingRowStyle, TheRankDecidesTheBadgeAndTheRowsLook) {
    const StyleCase& c = GetParam();
    // No stored runs are needed, since the row under test is made by hand.
    OpenWithRuns({});
    RankingItem& row = LooseRow();
    // The rank travels with the run in an Entry and is handed over by message name, so a renamed
    // handler would break this call at run time and not at compile time.
    row.GetGameObject().SendMessage("SetRankingItem", RankingItem::Entry{c.rank, StoredRun(900)});
    EXPECT_EQ(row.goRank->ActiveSelf(), c.badge);
    ExpectNear(row.lbRank->color, c.rankColor, "rank label");
    ExpectNear(row.spBackground->color, c.background, "background");
    EXPECT_FLOAT_EQ(row.tfWidget->LocalScale().x, c.scale);
    // Only the flat axes may shrink: at scale 0.9 in x, z still has to be 1.
    EXPECT_FLOAT_EQ(row.tfWidget->LocalScale().z, 1.0f);
    EXPECT_EQ(row.rankLabelGroup->GetGameObject().GetComponent<platform::Widget>()->leftAnchor.absolute, c.rankOffset);
    EXPECT_EQ(row.lbPoint->Text(), "900");
}

// Ranks 2 and 3 differ only in the background, which goes by even and odd. Rank 0 means no rank:
// it hides the badge but otherwise keeps the template's look, like rank 1.
INSTANTIATE_TEST_SUITE_P(Ranks, RankingRowStyle, ::testing::Values(
    StyleCase{"the first keeps the template's look", 1, true, kTemplateRank, kTemplateBackground, 1.0f, 0},
    StyleCase{"an even rank", 2, true, RankingItem::RankColor(), RankingItem::BackgroundColor(2), 0.9f, -83},
    StyleCase{"an odd rank", 3, true, RankingItem::RankColor(), RankingItem::BackgroundColor(3), 0.9f, -83},
    StyleCase{"the result screen's row has no rank", 0, false, kTemplateRank, kTemplateBackground, 1.0f, 0}));

TEST_F(RankingTest, RanksTwoAndThreeHaveDifferentBackgrounds) {
    EXPECT_NE(RankingItem::BackgroundColor(2), RankingItem::BackgroundColor(3));
    // The style cases take their expected background from BackgroundColor itself and so cannot
    // notice a wrong value there; these literals pin it.
    EXPECT_EQ(RankingItem::BackgroundColor(3), CustomMathf::IntToColor(43, 55, 71, 255));
    EXPECT_EQ(RankingItem::BackgroundColor(2), CustomMathf::IntToColor(61, 79, 101, 255));
}

TEST_F(RankingTest, ARowShowsTheCharacterWithItsWeaponThePetTheSkillAndThreeItems) {
    // Four items for a row with three icons: the fourth has no slot and must not disturb the
    // others.
    RankingInfo full = StoredRun(3000, {"item001", "item002", "item003", "item004"});
    full.equipPet = "Pet_Drone";
    full.selectSkill = {"OVP"};
    OpenWithRuns({full});
    // The vector returned by Rows is temporary, but it holds pointers, so the reference to the
    // component stays valid. The at call throws if there is no row.
    const RankingItem& row = *Rows().at(0);
    ASSERT_EQ(ModelsUnder(row.tfCharacter), 1);
    // The weapon hangs on a bone inside the character's model, so it is looked up by path and not
    // among the children of the mount.
    platform::Transform* hand = row.tfCharacter->GetChild(0)->Find("Body_int/Hand_Right");
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->ChildCount(), 1) << "the weapon in the right hand";
    EXPECT_EQ(hand->GetChild(0)->GetGameObject().Name(), TableMgr::GetWeaponInfo("sn7")->modelName);
    ASSERT_EQ(ModelsUnder(row.tfPet), 1);
    for (platform::Component* part : row.tfPet->GetChild(0)->GetGameObject().GetComponents<platform::Component>()) {
        // Passes only the object's own transform and renderers, so any behaviour left on the pet's
        // root object fails. GetComponents is asked of that one object, not of its children.
        EXPECT_TRUE(part == &part->GetTransform() || dynamic_cast<platform::Renderer*>(part) != nullptr)
            << "the pet model does not act";
    }
    EXPECT_EQ(ModelsUnder(row.tfSkill), 1);
    // Holds pointers to the references, so the loop looks at the row's own fields.
    for (const platform::Ref<platform::Sprite>* icon : {&row.tfItem1Icon, &row.tfItem2Icon, &row.tfItem3Icon}) {
        EXPECT_TRUE(IconShown(*icon));
        EXPECT_FALSE((*icon)->spriteName.empty());
    }
}

TEST_F(RankingTest, ARunWithoutPetSkillOrItemsShowsOnlyTheArmedCharacter) {
    OpenWithRuns({StoredRun(100)});
    const RankingItem& row = *Rows().at(0);
    EXPECT_EQ(ModelsUnder(row.tfCharacter), 1);
    EXPECT_EQ(ModelsUnder(row.tfPet), 0);
    EXPECT_EQ(ModelsUnder(row.tfSkill), 0);
    for (const platform::Ref<platform::Sprite>* icon : {&row.tfItem1Icon, &row.tfItem2Icon, &row.tfItem3Icon}) {
        EXPECT_FALSE(IconShown(*icon));
    }
}

TEST_F(RankingTest, AnUnknownSavedIdInARowIsSkippedAndTheRestIsShown) {
    // The unknown item comes first on purpose: the first icon has to stay hidden and the second
    // has to show, so items keep their slots and do not move up.
    RankingInfo odd = StoredRun(700, {"item999", "item002"});
    odd.equipWeaponID = "no-such-gun";
    odd.equipPet = "Pet_Unicorn";
    odd.selectSkill = {"no-such-skill"};
    RankingInfo unknownSkin = StoredRun(600);
    unknownSkin.equipCharacterSkin = "Nobody_01";
    OpenWithRuns({odd, unknownSkin});
    const std::vector<RankingItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    const RankingItem& first = *rows[0];
    ASSERT_EQ(ModelsUnder(first.tfCharacter), 1) << "the known skin stands";
    EXPECT_EQ(first.tfCharacter->GetChild(0)->Find("Body_int/Hand_Right")->ChildCount(), 0) << "no weapon";
    EXPECT_EQ(ModelsUnder(first.tfPet), 0);
    EXPECT_EQ(ModelsUnder(first.tfSkill), 0);
    EXPECT_FALSE(IconShown(first.tfItem1Icon));
    EXPECT_TRUE(IconShown(first.tfItem2Icon));
    EXPECT_EQ(first.lbPoint->Text(), "700");
    // Without a known skin there is no model at all, yet the row stays in the list and still shows
    // its score.
    EXPECT_EQ(ModelsUnder(rows[1]->tfCharacter), 0);
    EXPECT_EQ(rows[1]->lbPoint->Text(), "600");
}

// ---- the leaderboard ----

struct RankingLeaderboard : RankingTest {};

TEST_F(RankingLeaderboard, SignedInTheLeaderboardOpensAtOnce) {
    OpenWithRuns({});
    gameService->SetSignedIn(true);
    // Remembers the number of sign-ins after the lobby has opened, so only one caused by the
    // button would change it.
    const std::size_t signIns = gameService->SignIns().size();
    PressLeaderboard();
    EXPECT_EQ(gameService->LeaderboardViews(), 1);
    EXPECT_EQ(gameService->SignIns().size(), signIns);
}

TEST_F(RankingLeaderboard, ASignInDecidesTheLeaderboardAndIsStoredAsTheWish) {
    for (const bool success : {false, true}) {
        OpenWithRuns({});
        gameService->SetSignInStatus(success ? platform::GameService::SignInStatus::Success
                                             : platform::GameService::SignInStatus::Canceled);
        // Stores the opposite of the expected wish, so the final check passes only if the sign-in
        // really wrote it.
        GameDataMgr::isGoogleLogin(!success);
        PressLeaderboard();
        // Gives the sign-in time to report back; the loading overlay has to be gone by then after
        // a success and after a cancel.
        engine->RunFrames(2);
        EXPECT_FALSE(UILoading::uiLoading.IsAlive());
        EXPECT_EQ(gameService->LeaderboardViews(), success ? 1 : 0);
        EXPECT_EQ(GameDataMgr::isGoogleLogin(), success);
        Restart();
        // Signs the service out again, so the next pass has to go through a sign-in of its own.
        gameService->SetSignedIn(false);
    }
}

TEST_F(RankingTest, ClosingPutsTheListBackAtItsTop) {
    OpenWithRuns({StoredRun(300), StoredRun(200)});
    ShowPanel();
    platform::DraggableCamera& camera = *Panel().draggableCamera;
    // The camera is moved and given momentum as if closed in mid-scroll. Both have to be cleared:
    // momentum left over would carry the list away from its top after the reset.
    camera.GetTransform().SetLocalPosition(platform::Vector3(0.0f, -120.0f, 0.0f));
    camera.SetCurrentMomentum(platform::Vector3(0.0f, 5.0f, 0.0f));
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/RankingRoot/Ranking/TopRight/Close"));
    EXPECT_EQ(camera.GetTransform().LocalPosition(), platform::Vector3());
    EXPECT_EQ(camera.CurrentMomentum(), platform::Vector3());
}

// On the desktop the wheel over the list scrolls it toward its end, and it settles over its rows.
TEST_F(RankingTest, TheWheelOverTheListScrollsItDown) {
    std::vector<RankingInfo> runs;
    // Ten runs from 1000 down to 100, best first.
    for (int run = 10; run >= 1; --run) {
        runs.push_back(StoredRun(run * 100));
    }
    OpenWithRuns(std::move(runs));
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/Lobby/MainUI/MainHide/btRanking"));
    engine->RunFrames(3);
    const std::optional<platform::Vector2> over = platform::UiTestDriver::ScreenPointOf(kRankingHandle);
    // Guards the dereference of the optional in the scroll call.
    ASSERT_TRUE(over.has_value());
    const platform::Transform& camera = Panel().draggableCamera->GetTransform();
    const float top = camera.LocalPosition().y;
    // The camera moves and the rows stand still, so scrolling down the list lowers the camera's y.
    platform::UICamera::Scroll(*over, -2.0f);
    // The scroll is spread over frames, so the position is read only after it has had time to move
    // well beyond the 40 units checked.
    engine->RunFrames(30);
    EXPECT_LT(camera.LocalPosition().y, top - 40.0f) << "further down the list";
}

}  // namespace
}  // namespace game::testing
