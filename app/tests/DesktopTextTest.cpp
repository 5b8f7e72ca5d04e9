/*
 * Opens the game's screens, reads their labels off the rendered frame and reports those a player
 * could not read or whose letters leave their frame. DesktopTextTest holds the shared helpers,
 * with Unreadable as the check nearly every test ends in; the parameterised classes derived from
 * it repeat a scenario for several languages or lobby screens. A language is either saved in the
 * profile before the game starts or clicked in the options panel. Profile and language live in
 * process-wide state, so TearDown resets the language. Most tests also save a picture under a name
 * of their own.
 */
#include "app/tests/DesktopRunFixture.h"
#include "app/tests/LabelReading.h"

#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/profile/RankingInfo.h"
#include "foundation/ui/LobbyPopup.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "stage/EnemyRunLinks.h"
#include "foundation/table/TableMgr.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "stage/EnemyMgr.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace game {
namespace {

class DesktopTextTest : public DesktopRunFixture {
protected:
    // The language is the process's: the next test starts from a player who chose none.
    void TearDown() override {
        // The language is held in two places, the saved option and the table's current index;
        // resetting just one would let the other reach the next test.
        GameDataMgr::optionData.languageCode = -1;
        TableMgr::SetCurrentLocalize(TableMgr::kDefaultLocalize);
        DesktopRunFixture::TearDown();
    }
    static constexpr float kColumnSlack = 4.0f;   // pixels between a number's middle and its heading's
    // The cast is unchecked, so the path must lead to a Label and not to some other widget.
    static platform::Label& LabelAt(const platform::Transform& from, const char* path) {
        return *static_cast<platform::Label*>(&WidgetAt(from, path));
    }
    // Paths are relative to the given node, so one path serves for every ranking row. The node has
    // to exist and carry a Widget.
    static platform::Widget& WidgetAt(const platform::Transform& from, const char* path) {
        const platform::Transform* node = from.Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetGameObject().GetComponent<platform::Widget>();
    }
    // A row's wave, kill and score numbers centred under their column headings.
    void ExpectUnderHeadings(const platform::Transform& row, const std::string& headings) {
        const platform::GameObject* header = platform::GameObject::Find(headings);
        ASSERT_NE(header, nullptr) << headings;
        for (const char* column : {"Wave", "Kill", "Point"}) {
            const LabelReading value = LabelReading::Read(*frontEnd, LabelAt(row, column));
            const LabelReading heading = LabelReading::Read(*frontEnd, LabelAt(header->GetTransform(), column));
            // The middles of the drawn letters are compared, not those of the frames, so wrong
            // alignment inside a well-placed frame shows too. Middles at 412 and 409 pass; 5
            // pixels apart fail.
            EXPECT_NEAR(value.InkCentre().x, heading.InkCentre().x, kColumnSlack) << column << " under its heading";
        }
    }

    // Every shown label of the screen that a player cannot tell from what is behind it, or
    // whose letters leave its frame.
    std::string Unreadable(std::string_view under = {}) {
        std::string faults;
        int read = 0;
        for (const LabelReading& reading : LabelReading::ReadAllShown(*frontEnd, under)) {
            // A label the screen does not draw (off it, clipped away) has nothing to read.
            if (reading.glyphPixels == 0) {
                continue;
            }
            ++read;
            // The two checks are independent: a label that is both faint and too long gives two
            // lines.
            if (!reading.Readable()) {
                faults += "\n  " + reading.Describe();
            }
            if (!reading.Fits()) {
                faults += "\n  " + reading.DescribeFit();
            }
        }
        // Without this a screen that drew no text at all would return no faults and pass.
        EXPECT_GT(read, 0) << "no label was drawn";
        return faults;
    }
    // A run from the lobby to its first wave, then to the level-up cards.
    void ReadHudAndCards(BuildIndex lobby, const std::string& stage) {
        StartRun(lobby);
        ASSERT_TRUE(engine->RunUntil([] { return !EnemyMgr::enemyList.empty(); }, kPatience)) << "a first wave";
        engine->RunFor(1.0);
        Shot().Save("text-hud-" + stage + ".png");
        EXPECT_EQ(Unreadable(), "") << "the HUD";

        // The banner is shown through a hook that may be unset, hence the check before the call.
        ASSERT_TRUE(EnemyRunLinks::showWaveClear);
        EnemyRunLinks::showWaveClear();   // as the wave director does when a wave is cleared
        engine->RunFor(0.4);
        Shot().Save("text-wave-clear-" + stage + ".png");
        // Limited to the banner, as the rest of the HUD was read just above.
        EXPECT_EQ(Unreadable("UI Root/HUD/WaveClear"), "") << "the wave-clear banner";

        PlayerAbilityMgr::EnemyDead(1.0e6f);   // a kill worth a level: the cards come up
        // The instance is tested before its flag, as it can be null while the run is still getting
        // there.
        ASSERT_TRUE(engine->RunUntil([] { return PlayerAbilityMgr::_instance && PlayerAbilityMgr::_instance->isSelectShow; },
                                     kPatience));
        // The flag says that the selection is up; these frames give the cards time to settle
        // before the picture.
        engine->RunFrames(30);
        Shot().Save("text-cards-" + stage + ".png");
        EXPECT_EQ(Unreadable(), "") << "the level-up cards";
    }
};

TEST_F(DesktopTextTest, TheHudAndTheLevelUpCardsReadOnTheSnowStage) {
    ReadHudAndCards(BuildIndex::LobbyXmas, "snow");
}

TEST_F(DesktopTextTest, TheHudAndTheLevelUpCardsReadOnThePlainStage) {
    ReadHudAndCards(BuildIndex::Lobby, "plain");
}

// A player who chose another language: the HUD's texts and the cards' in it fit and read.
class DesktopHudLanguageTest : public DesktopTextTest, public testing::WithParamInterface<int> {};

TEST_P(DesktopHudLanguageTest, TheHudAndTheLevelUpCardsFitAndRead) {
    // The profile is loaded before it is changed, so saving writes it back with the language as
    // the one difference. It has to be saved before the run starts for the game to pick it up.
    GameDataMgr::LoadData();
    GameDataMgr::optionData.languageCode = GetParam();
    GameDataMgr::SaveData(false);
    ReadHudAndCards(BuildIndex::LobbyXmas, "language" + std::to_string(GetParam()));
    // Shows that the run really used the language; if it had fallen back to another, the texts
    // could read well and prove nothing.
    EXPECT_EQ(TableMgr::CurrentLocalize(), GetParam());
}

// GoogleTest allows just letters, digits and underscores in these names, so the bare number gets a
// word in front.
INSTANTIATE_TEST_SUITE_P(Languages, DesktopHudLanguageTest, testing::Values(2, 5, 13, 15),
                         [](const testing::TestParamInfo<int>& info) { return "code" + std::to_string(info.param); });

// The ranking with three runs: each rank's number inside its badge, each row's numbers under
// the panel's column headings, every text readable.
TEST_F(DesktopTextTest, TheRankingRowsLineUpUnderTheirHeadingsWithTheRankInItsBadge) {
    GameDataMgr::LoadData();
    // Runs already in the profile would add rows and upset the count of three below.
    GameDataMgr::rankingDatas.clear();
    // The figures differ in length on purpose, which tests the centring. 9000 gives 30 waves and
    // 900 kills, 4200 gives 14 and 420, and 800 gives 2 (the division drops the rest) and 80.
    for (const int score : {9000, 4200, 800}) {
        RankingInfo run;
        run.equipCharacterSkin = "Spu";
        run.equipWeaponID = "Y1h";
        run.waveCount = score / 300;
        run.enemyCount = score / 10;
        run.score = score;
        GameDataMgr::rankingDatas.push_back(run);
    }
    // Saved before the lobby opens, so that the ranking is filled from these runs.
    GameDataMgr::SaveData(false);
    OpenLobby();
    ASSERT_TRUE(platform::UiTestDriver::Click("UI Root/Lobby/MainUI/MainHide/btRanking"));
    engine->RunFor(1.0);
    Shot().Save("text-ranking-rows.png");
    EXPECT_EQ(Unreadable("UI Root/RankingRoot"), "");

    const platform::GameObject* list = platform::GameObject::Find("UI Root/RankingRoot/Ranking/List");
    ASSERT_NE(list, nullptr);
    const std::vector<platform::Transform*>& rows = list->GetTransform().Children();
    // Asserted, because the loop takes each child of the list for a row.
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t rank = 0; rank < rows.size(); ++rank) {
        // Adds the rank to any failure below, since the three rows share their messages.
        SCOPED_TRACE("rank " + std::to_string(rank + 1));
        const LabelReading number = LabelReading::Read(*frontEnd, LabelAt(*rows[rank], "Widget/Rank/Number"));
        // The drawn letters have to lie inside the badge, which is stricter than the label's frame
        // overlapping it.
        EXPECT_TRUE(number.InkInside(LabelReading::ScreenRect(WidgetAt(*rows[rank], "Widget/Rank"))))
            << "the rank's number sits in its badge";
        ExpectUnderHeadings(*rows[rank], "UI Root/RankingRoot/Ranking/Header");
    }
}

// A run's end: the revival offer, then the result screen with its row of the run under
// headings a player reads.
TEST_F(DesktopTextTest, TheRevivalOfferAndTheResultRead) {
    StartRun();
    ASSERT_TRUE(engine->RunUntil([] { return !EnemyMgr::enemyList.empty(); }, kPatience));
    PlayerCharacter* player = PlayerMgr::Instance().playerCharacter.Get();
    ASSERT_NE(player, nullptr);
    // Damage far above what the run's start leaves the player able to take, so a single blow leads
    // to the revival offer.
    player->Hit(1000000, HitType::Normal, false, false);
    const auto revivalShown = [] { return ScreenProbe::WidgetNamed("RevivalSelection/Frame") != nullptr; };
    ASSERT_TRUE(engine->RunUntil(revivalShown, kPatience)) << "the revival offer";
    engine->RunFor(0.5);
    Shot().Save("text-revival.png");
    EXPECT_EQ(Unreadable("RevivalSelection"), "") << "the revival offer";

    // Turns the offer down, which leads on to the result screen.
    ASSERT_TRUE(platform::UiTestDriver::PressButton("RevivalSelection/Frame/btJump"));
    const auto resultShown = [] { return ScreenProbe::WidgetNamed("IngameResult/Frame") != nullptr; };
    ASSERT_TRUE(engine->RunUntil(resultShown, kPatience)) << "the result screen";
    engine->RunFor(1.0);
    Shot().Save("text-result.png");
    EXPECT_EQ(Unreadable("IngameResult"), "") << "the result screen";
    const platform::GameObject* row = platform::GameObject::Find("IngameResult/Frame/RankingItem");
    ASSERT_NE(row, nullptr);
    // The result's single row is held to the same check as the rows of the ranking.
    ExpectUnderHeadings(row->GetTransform(), "IngameResult/Frame/Header");
}

// The pause panel in the player's language.
class DesktopPauseTextTest : public DesktopTextTest, public testing::WithParamInterface<int> {};

TEST_P(DesktopPauseTextTest, ThePausePanelReads) {
    // Load, change and save before the run starts, so the panel comes up in the language under
    // test from the beginning.
    GameDataMgr::LoadData();
    GameDataMgr::optionData.languageCode = GetParam();
    GameDataMgr::SaveData(false);
    StartRun();
    ASSERT_TRUE(engine->RunUntil([] { return !EnemyMgr::enemyList.empty(); }, kPatience));
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/HUD/PauseButton"));
    engine->RunFrames(30);
    Shot().Save("text-pause-" + std::to_string(GetParam()) + ".png");
    EXPECT_EQ(Unreadable("UI Ingame/IngameOption"), "");
    const platform::GameObject* title = platform::GameObject::Find("UI Ingame/IngameOption/Frame/Title");
    ASSERT_NE(title, nullptr);
    // The expected text comes from the table in the language now in force, so a title that kept
    // another language's text is caught wherever the two differ.
    EXPECT_EQ(title->GetComponent<platform::Label>()->Text(), TableMgr::LocalizeString("uiPS")) << "PAUSE in the player's language";
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopPauseTextTest, testing::Values(1, 2, 13, 15),
                         [](const testing::TestParamInfo<int>& info) { return "code" + std::to_string(info.param); });

// Damage numbers float over the fight, under the HUD: one that rises past the health bar does
// not hide its text.
TEST_F(DesktopTextTest, DamageNumbersStayUnderTheHudsTexts) {
    StartRun();
    ASSERT_TRUE(engine->RunUntil([] { return !EnemyMgr::enemyList.empty(); }, kPatience));
    platform::Label& health = *ScreenProbe::WidgetNamed("UI Root/HUD/HealthBar/Value")->GetGameObject().GetComponent<platform::Label>();
    // Counted before any number is on the screen, as the measure for the reading at the end.
    const int clear = LabelReading::Read(*frontEnd, health).glyphPixels;
    const platform::Camera* camera = platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const platform::Rect onScreen = LabelReading::ScreenRect(health);
    // The fight reports hits through this hook; calling it directly puts the numbers exactly where
    // the test wants them.
    ASSERT_TRUE(EnemyRunLinks::enemyHit);
    // Three numbers spread over the text so that they cover much of it: on a label 100 pixels wide
    // starting at x 40 they stand at 70, 90 and 110.
    for (const float share : {0.3f, 0.5f, 0.7f}) {
        // The third component is the depth handed to the camera when the screen point is turned
        // back into a world point.
        const platform::Vector3 screen(onScreen.x + onScreen.width * share, onScreen.Center().y, 10.0f);
        EnemyRunLinks::enemyHit(camera->ScreenToWorldPoint(screen), 88888);
    }
    engine->RunFrames(2);
    Shot().Save("text-damage-numbers.png");
    // A loss of five per cent is allowed, for example 380 of 400 pixels, as something moving
    // behind the letters can shift the count a little.
    EXPECT_GE(LabelReading::Read(*frontEnd, health).glyphPixels, clear * 95 / 100) << "every letter still shows";
}

// The stage's map shows only through the radar's round window.
TEST_F(DesktopTextTest, TheRadarsMapIsClippedToItsCircle) {
    StartRun();
    ASSERT_TRUE(engine->RunUntil([] { return !EnemyMgr::enemyList.empty(); }, kPatience));
    platform::Widget* map = ScreenProbe::WidgetNamed("UI Root/HUD/Radar/RadarPanel/InRadarGroup/MapTexture");
    platform::Widget* window = ScreenProbe::WidgetNamed("UI Root/HUD/Radar/Rim");
    ASSERT_TRUE(map != nullptr && window != nullptr);
    // Stops the fight, so the two captures differ by the map alone. Anything moving in between
    // would be counted as map.
    platform::Time::SetTimeScale(0.0f);
    const platform::Image shown = frontEnd->CaptureFrame();
    const float alpha = map->color.a;
    // The map is made transparent and not switched off, so nothing else about the HUD changes
    // between the captures.
    map->color.a = 0.0f;
    const platform::Image hidden = frontEnd->CaptureFrame();
    // Alpha and time scale are put back before the first check; the time scale is global and would
    // otherwise stay at zero for whatever runs next.
    map->color.a = alpha;
    platform::Time::SetTimeScale(1.0f);
    ScreenProbe(shown, frontEnd->Renderer()).Save("text-radar.png");
    const platform::Rect rim = LabelReading::ScreenRect(*window);
    const platform::Vector2 centre = rim.Center();
    // The window is taken as a circle that touches the sides of the rim's rectangle. With a rim
    // 200 pixels wide the radius is 100, and a pixel in the corner, about 141 from the centre,
    // counts as outside.
    const float radius = rim.width * 0.5f;
    int inside = 0;
    int outside = 0;
    for (int y = static_cast<int>(rim.YMin()); y < static_cast<int>(rim.YMax()); ++y) {
        for (int x = static_cast<int>(rim.XMin()); x < static_cast<int>(rim.XMax()); ++x) {
            const platform::Color a = shown.PixelFromBottom(x, y);
            const platform::Color b = hidden.PixelFromBottom(x, y);
            // A pixel that hardly changed when the map vanished does not show the map, so it is
            // skipped.
            if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.06f) {
                continue;
            }
            const float distance = (platform::Vector2(static_cast<float>(x), static_cast<float>(y)) - centre).Magnitude();
            (distance <= radius ? inside : outside) += 1;
        }
    }
    // Needed beside the next check: a map that is not drawn at all would leave nothing outside
    // either.
    EXPECT_GT(inside, 1000) << "the map shows inside the rim";
    EXPECT_EQ(outside, 0) << "and nowhere in the square's corners";
}

// The back key at the lobby asks once whether to quit.
TEST_F(DesktopTextTest, TheQuitPanelAsksItsQuestionOnce) {
    OpenLobby();
    // The key is held for two frames so that the game sees it go down before it comes up.
    Key(SDL_SCANCODE_ESCAPE, true);
    engine->RunFrames(2);
    Key(SDL_SCANCODE_ESCAPE, false);
    const auto quitShown = [] { return ScreenProbe::WidgetNamed("UI Root/Quit/Frame") != nullptr; };
    ASSERT_TRUE(engine->RunUntil(quitShown, kPatience)) << "the quit panel";
    engine->RunFor(0.5);
    Shot().Save("text-quit.png");
    int asked = 0;
    for (const LabelReading& reading : LabelReading::ReadAllShown(*frontEnd, "UI Root/Quit")) {
        // Labels with no drawn pixels are left out, so a hidden copy of the question does no harm
        // while a second visible one makes the count 2.
        asked += reading.glyphPixels > 0 && reading.text == TableMgr::LocalizeString("kpRR") ? 1 : 0;
    }
    EXPECT_EQ(asked, 1) << "one question on the panel";
    EXPECT_EQ(Unreadable("UI Root/Quit"), "");
}

// A run kept in the manual slot from the pause panel: the lobby's load button, with the slot's
// date and price, reads.
TEST_F(DesktopTextTest, TheLoadGameButtonReads) {
    StartRun();
    ASSERT_TRUE(engine->RunUntil([] { return !EnemyMgr::enemyList.empty(); }, kPatience));
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/HUD/PauseButton"));
    engine->RunFrames(10);
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btSave"));
    engine->RunFrames(5);
    // The lobby's button depends on this slot, so a failed save is reported here and not as a
    // missing button later.
    ASSERT_TRUE(GameDataMgr::IsUserSaveData()) << "the run is in the manual slot";
    // The pause is ended before the game goes back to the lobby.
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btContinue"));
    engine->RunFrames(5);
    OpenLobby();
    engine->RunFor(1.0);
    ASSERT_NE(ScreenProbe::WidgetNamed("UI Root/Lobby/MainUI/btLoadGameStart"), nullptr) << "the load button";
    Shot().Save("text-load-game.png");
    EXPECT_EQ(Unreadable("UI Root/Lobby/MainUI/btLoadGameStart"), "");
}

// The lobby's message box, with both its buttons.
TEST_F(DesktopTextTest, TheLobbysMessageBoxReads) {
    OpenLobby();
    // Neither button is pressed here; the callbacks just close the box, and passing both makes
    // both buttons appear.
    LobbyPopup::SetChoosePopup(TableMgr::LocalizeString("OI2A"), [] { LobbyPopup::Hide(); }, [] { LobbyPopup::Hide(); });
    engine->RunFor(0.5);
    Shot().Save("text-message-box.png");
    EXPECT_EQ(Unreadable("UI Root/Popup"), "");
}

// A tile chosen in the shop: the top bar's price on its buy button.
TEST_F(DesktopTextTest, TheShopsPriceReads) {
    OpenLobby();
    ASSERT_TRUE(platform::UiTestDriver::Click("UI Root/ItemShop/ShopButton/btShop"));
    engine->RunFor(1.0);
    // The tile is looked up before the click, so a renamed or missing tile is told apart from a
    // click that failed.
    const platform::GameObject* locked = platform::GameObject::Find("UI Root/ItemShop/Panel/Lists/Gun/shop1002");
    ASSERT_NE(locked, nullptr) << "the second weapon's tile";
    ASSERT_TRUE(platform::UiTestDriver::Click("UI Root/ItemShop/Panel/Lists/Gun/shop1002"));
    engine->RunFor(0.5);
    // The price appears once the tile is chosen; without this check a missing buy button would go
    // unnoticed as long as other labels in the top bar read well.
    ASSERT_NE(ScreenProbe::WidgetNamed("UI Root/ItemShop/Panel/TopGroup/ItemBuy/Buy/Value"), nullptr) << "the buy button";
    Shot().Save("text-shop-price.png");
    EXPECT_EQ(Unreadable("UI Root/ItemShop/Panel/TopGroup"), "");
}

// A lobby screen, and the widgets a player presses to reach it.
struct LobbyScreen {
    const char*         name;
    // Pressed in order, with half a second after each: the skill tab, for instance, can be reached
    // once the shop is open. An empty list reads the lobby as it opens.
    std::vector<const char*> presses;
    const char*         popup = "";             // only its labels are read: it dims what it covers
};

class DesktopLobbyTextTest : public DesktopTextTest, public testing::WithParamInterface<LobbyScreen> {};

TEST_P(DesktopLobbyTextTest, EveryLabelReads) {
    const LobbyScreen& screen = GetParam();
    OpenLobby();
    for (const char* press : screen.presses) {
        ASSERT_TRUE(platform::UiTestDriver::Click(press)) << press;
        engine->RunFor(0.5);
    }
    engine->RunFor(0.5);
    Shot().Save(std::string("text-lobby-") + screen.name + ".png");
    // A screen that names no popup is read together with the lobby around it.
    EXPECT_EQ(Unreadable(screen.popup), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, DesktopLobbyTextTest, testing::Values(
    LobbyScreen{"main", {}},
    LobbyScreen{"shop", {"UI Root/ItemShop/ShopButton/btShop"}, "UI Root/ItemShop"},
    LobbyScreen{"shop-skills", {"UI Root/ItemShop/ShopButton/btShop", "UI Root/ItemShop/Tabs/Skill"}, "UI Root/ItemShop"},
    LobbyScreen{"options", {"UI Root/Lobby/MainUI/MainHide/btOption"}},
    LobbyScreen{"ranking", {"UI Root/Lobby/MainUI/MainHide/btRanking"}},
    LobbyScreen{"coupon", {"UI Root/Lobby/MainUI/MainHide/btCoupon"}, "UI Root/CouponPopup"}),
    [](const testing::TestParamInfo<LobbyScreen>& info) {
        // GoogleTest rejects a dash in a test name, so "shop-skills" becomes "shop_skills" here,
        // while the picture's file keeps the dash.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// A language of the options' list: its button's name, its table's index, and what the lobby's
// start button says in it.
struct LanguageCase {
    const char*         button;
    int                 code;
    // Written out and not taken from the table, so a table that answers with the wrong language is
    // caught.
    const char*         start;
};

class DesktopLanguageTest : public DesktopTextTest, public testing::WithParamInterface<LanguageCase> {
protected:
    static constexpr const char* kOptionButton = "UI Root/Lobby/MainUI/MainHide/btOption";
    static constexpr const char* kLanguageButton = "UI Root/Option/Frame/Language/Choose";
    // Ends in a slash because the button's name is appended; the buttons are named after the
    // languages as their speakers write them.
    static constexpr const char* kList = "UI Root/Option/LanguagePopup/Frame/List/";
    static constexpr const char* kCloseOptions = "UI Root/Option/Frame/btClose";

    // The share of a language button's check sprite that shows on the screen.
    float CheckShown(const std::string& button) {
        platform::GameObject* check = platform::GameObject::Find(std::string(kList) + button + "/Check");
        if (check == nullptr) {
            // ASSERT_ macros need a function returning void, so the failure is added by hand and 0
            // stands for a check that is not shown.
            ADD_FAILURE() << "no check on " << button;
            return 0.0f;
        }
        return Shot().WidgetCoverage(*check->GetComponent<platform::Widget>());
    }
};

TEST_P(DesktopLanguageTest, TheChosenLanguageIsCheckedAndEveryCaptionSpeaksIt) {
    const LanguageCase& language = GetParam();
    OpenLobby();
    ASSERT_TRUE(platform::UiTestDriver::Click(kOptionButton));
    ASSERT_TRUE(platform::UiTestDriver::Click(kLanguageButton));
    engine->RunFor(0.5);
    ASSERT_TRUE(platform::UiTestDriver::Click(std::string(kList) + language.button));
    engine->RunFor(0.5);
    EXPECT_EQ(TableMgr::CurrentLocalize(), language.code);

    // Choosing a language closed the list, so it is opened again to look at the checks.
    ASSERT_TRUE(platform::UiTestDriver::Click(kLanguageButton)) << "the list opens again";
    engine->RunFor(0.5);
    EXPECT_GT(CheckShown(language.button), 0.5f) << "the check marks the language in use";
    // For the default language itself, English, the check has to be lit, so the opposite is not
    // asked there.
    if (language.code != TableMgr::kDefaultLocalize) {
        EXPECT_LT(CheckShown("English"), 0.1f) << "and no longer English";
    }
    // The same language is chosen once more, which closes the list and uncovers the options panel
    // for the reading.
    ASSERT_TRUE(platform::UiTestDriver::Click(std::string(kList) + language.button));
    engine->RunFor(0.5);
    Shot().Save(std::string("text-options-") + std::to_string(language.code) + ".png");
    EXPECT_EQ(Unreadable("UI Root/Option"), "") << "the options panel";

    // The options are closed before the whole lobby is read, so the panel does not cover or dim
    // the labels behind it.
    ASSERT_TRUE(platform::UiTestDriver::Click(kCloseOptions));
    engine->RunFor(0.5);
    const platform::GameObject* start = platform::GameObject::Find("UI Root/Lobby/MainUI/btGameStart/Label");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetComponent<platform::Label>()->Text(), language.start);
    Shot().Save(std::string("text-lobby-") + std::to_string(language.code) + ".png");
    EXPECT_EQ(Unreadable(), "") << "the lobby";

    ASSERT_TRUE(platform::UiTestDriver::Click("UI Root/ItemShop/ShopButton/btShop"));
    engine->RunFor(1.0);
    Shot().Save(std::string("text-shop-") + std::to_string(language.code) + ".png");
    // Limited to the shop, as the lobby behind it was read just before.
    EXPECT_EQ(Unreadable("UI Root/ItemShop"), "") << "the shop";
}

// The names are built from the codes because GoogleTest does not accept the scripts of the button
// names.
INSTANTIATE_TEST_SUITE_P(Languages, DesktopLanguageTest, testing::Values(
    LanguageCase{"English", 1, "START"},
    LanguageCase{"日本語", 2, "スタート"},
    LanguageCase{"ภาษาไทย", 13, "เริ่ม"},
    LanguageCase{"हिन्दी", 15, "शुरू करें"},
    LanguageCase{"Русский язык", 14, "СТАРТ"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return "code" + std::to_string(info.param.code); });

}  // namespace
}  // namespace game
