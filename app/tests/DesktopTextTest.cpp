#include "app/tests/DesktopRunFixture.h"
#include "app/tests/LabelReading.h"

#include "combat/run/PlayerAbilityMgr.h"
#include "foundation/table/TableMgr.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "stage/EnemyMgr.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

class DesktopTextTest : public DesktopRunFixture {
protected:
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
            if (!reading.Readable()) {
                faults += "\n  " + reading.Describe();
            }
            if (!reading.Fits()) {
                faults += "\n  " + reading.DescribeFit();
            }
        }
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

        PlayerAbilityMgr::EnemyDead(1.0e6f);   // a kill worth a level: the cards come up
        ASSERT_TRUE(engine->RunUntil([] { return PlayerAbilityMgr::_instance && PlayerAbilityMgr::_instance->isSelectShow; },
                                     kPatience));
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

// A lobby screen, and the widgets a player presses to reach it.
struct LobbyScreen {
    const char*         name;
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
    EXPECT_EQ(Unreadable(screen.popup), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, DesktopLobbyTextTest, testing::Values(
    LobbyScreen{"main", {}},
    LobbyScreen{"shop", {"UI Root/ItemShop/ShopButton/btShop"}},
    LobbyScreen{"shop-skills", {"UI Root/ItemShop/ShopButton/btShop", "UI Root/ItemShop/Tabs/Skill"}},
    LobbyScreen{"options", {"UI Root/Lobby/MainUI/MainHide/btOption"}},
    LobbyScreen{"ranking", {"UI Root/Lobby/MainUI/MainHide/btRanking"}},
    LobbyScreen{"coupon", {"UI Root/Lobby/MainUI/MainHide/btCoupon"}, "UI Root/CouponPopup"}),
    [](const testing::TestParamInfo<LobbyScreen>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// A language of the options' list: its button's name, its table's index, and what the lobby's
// start button says in it.
struct LanguageCase {
    const char*         button;
    int                 code;
    const char*         start;
};

class DesktopLanguageTest : public DesktopTextTest, public testing::WithParamInterface<LanguageCase> {
protected:
    static constexpr const char* kOptionButton = "UI Root/Lobby/MainUI/MainHide/btOption";
    static constexpr const char* kLanguageButton = "UI Root/Option/Frame/Language/Choose";
    static constexpr const char* kList = "UI Root/Option/LanguagePopup/Frame/List/";
    static constexpr const char* kCloseOptions = "UI Root/Option/Frame/btClose";

    // The share of a language button's check sprite that shows on the screen.
    float CheckShown(const std::string& button) {
        platform::GameObject* check = platform::GameObject::Find(std::string(kList) + button + "/Check");
        if (check == nullptr) {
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

    ASSERT_TRUE(platform::UiTestDriver::Click(kLanguageButton)) << "the list opens again";
    engine->RunFor(0.5);
    EXPECT_GT(CheckShown(language.button), 0.5f) << "the check marks the language in use";
    if (language.code != TableMgr::kDefaultLocalize) {
        EXPECT_LT(CheckShown("English"), 0.1f) << "and no longer English";
    }
    ASSERT_TRUE(platform::UiTestDriver::Click(std::string(kList) + language.button));
    engine->RunFor(0.5);
    Shot().Save(std::string("text-options-") + std::to_string(language.code) + ".png");
    EXPECT_EQ(Unreadable("UI Root/Option"), "") << "the options panel";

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
    EXPECT_EQ(Unreadable(), "") << "the shop";
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopLanguageTest, testing::Values(
    LanguageCase{"English", 1, "START"},
    LanguageCase{"日本語", 2, "スタート"},
    LanguageCase{"ภาษาไทย", 13, "เริ่ม"},
    LanguageCase{"हिन्दी", 15, "शुरू करें"},
    LanguageCase{"Русский язык", 14, "СТАРТ"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return "code" + std::to_string(info.param.code); });

}  // namespace
}  // namespace game
