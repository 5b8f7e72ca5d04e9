/*
 * Compares the calls that AnalyticsEvents and FacebookManager make on the analytics SDK with the
 * exact records expected. The fixture installs a fake SDK beside a headless engine, a test raises
 * events, and Logs turns the fake's records into plain values that compare and print. Tables cover
 * the event texts and the time scale under the SDK's screen. Single tests cover run-start
 * purchases, the SDK's start and its callbacks after the engine is gone.
 */
#include "foundation/table/TableMgr.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/FakeAnalytics.h"
#include "platform/time/Time.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/FacebookManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace game {
namespace {

using platform::AnalyticsParameters;
using Record = platform::FakeAnalytics::Record;

// A logged call as the tests write it down.
struct Logged {
    Record::Kind        kind = Record::Kind::Event;
    std::string         name;                 // the event's; for a purchase, its currency
    std::optional<float> value;               // value to sum, or the purchase's amount
    AnalyticsParameters parameters;

    // Compares every field, floats exactly. A missing value is not equal to a value of 0, so an
    // event logged with a sum by mistake fails.
    bool                operator==(const Logged&) const = default;
};

// GoogleTest uses this to show the expected and actual lists when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Logged& logged) {
    out << (logged.kind == Record::Kind::Event ? "event " : "purchase ") << logged.name;
    if (logged.value) {
        out << " value " << *logged.value;
    }
    for (const auto& [key, value] : logged.parameters) {
        out << " " << key << "=";
        // Parameter values are a variant; the generic lambda prints whichever type is held.
        std::visit([&out](const auto& held) { out << held; }, value);
    }
    return out;
}

// The type becomes the event's name, and the other two texts its content id and description. The
// success flag is true here, so the case with a false flag spells out its record by hand.
Logged Custom(std::string type, std::string name, std::string desc) {
    return Logged{Record::Kind::Event, std::move(type), std::nullopt,
                  {{"fb_content_id", std::move(name)}, {"fb_description", std::move(desc)}, {"fb_success", true}}};
}

// A purchase with game currency logs two events in this order. For "BuyItem", "Skill",
// "Helicopter" and 800, the first is fb_mobile_spent_credits with value 800, BuyItem=Helicopter
// and Type=Skill. The second is named BuyItem, with BuyItem again as its content id and Helicopter
// as its description.
std::vector<Logged> SpendThenCustom(std::string shopType, std::string type, std::string itemName, float price) {
    // Only the type is moved; the other two texts are needed again for the second event.
    return {Logged{Record::Kind::Event, "fb_mobile_spent_credits", price,
                   {{shopType, itemName}, {"Type", std::move(type)}}},
            Custom(shopType, shopType, itemName)};
}

class AnalyticsFixture : public ::testing::Test {
protected:
    void                SetUp() override {
                            auto fake = std::make_unique<platform::FakeAnalytics>();
                            // The plain pointer is taken before ownership moves to Analytics. It
                            // stays usable until TearDown installs null.
                            sdk = fake.get();
                            platform::Analytics::Install(std::move(fake));
                        }
    void                TearDown() override {
                            // Objects in the engine are destroyed while the fake is still
                            // installed, so their teardown can still reach it.
                            engine.reset();
                            platform::Analytics::Install(nullptr);
                        }

    std::vector<Logged> Logs() const {
                            std::vector<Logged> logs;
                            for (const Record& record : sdk->Records()) {
                                if (record.kind == Record::Kind::Event) {
                                    logs.push_back(Logged{record.kind, record.name, record.valueToSum, record.parameters});
                                } else {
                                    // A purchase has no event name or sum, so its currency and
                                    // amount fill those two fields.
                                    logs.push_back(Logged{record.kind, record.currency, record.amount, record.parameters});
                                }
                            }
                            return logs;
                        }

    // Declared before the engine, so capture starts before the engine is built and ends after it
    // is gone.
    const platform::LogCapture log;
    std::unique_ptr<platform::Engine> engine =
        std::make_unique<platform::Engine>(platform::EngineSettings{.frameRate = 30.0f});
    platform::FakeAnalytics* sdk = nullptr;
};

// The event is held as a function because GoogleTest builds the parameters before any fixture
// exists. The test body calls it once the engine and the fake are in place.
struct EventCase {
    const char*         why;
    std::function<void()> raise;
    std::vector<Logged> expected;
};

// Names the case in GoogleTest's output, which would otherwise show the struct as raw bytes.
void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.why;
}

class AnalyticsEventTable : public AnalyticsFixture, public ::testing::WithParamInterface<EventCase> {};

// Initialize is not called here, so these events must reach the SDK without a finished start. The
// whole list is compared: an extra, missing or reordered record fails.
TEST_P(AnalyticsEventTable, LogsTheEventWithItsExactTexts) {
    GetParam().raise();
    EXPECT_EQ(Logs(), GetParam().expected) << GetParam().why;
}

// Prices are compared exactly, which works because both sides use the same float literal or a
// small whole number: the integer 30 becomes 30.0f.
INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsEventTable, ::testing::Values(
    EventCase{"a run that ends in wave 7", [] { AnalyticsEvents::StageClear(7); },
              {Custom("StageClear", "Stage 7", "Stage-7")}},
    EventCase{"a gacha box", [] { AnalyticsEvents::GachaPlay(1000); }, {Custom("Gacha", "Gacha Play", "Gold 1000")}},
    EventCase{"the revival popup's video", [] { AnalyticsEvents::RevivalAdReward(15); },
              {Custom("AD_Revival", "Revival AD", "Crystal 15")}},
    EventCase{"the lobby's video", [] { AnalyticsEvents::LobbyAdReward(20); }, {Custom("AD_Reward", "Reward AD", "Cash 20")}},
    EventCase{"the reward box", [] { AnalyticsEvents::RewardBoxClaimed(300); },
              {Custom("Reward_Box", "Reward Box", "Gold 300")}},
    EventCase{"the result's doubling names the gold before it", [] { AnalyticsEvents::ResultAdDoubled(450); },
              {Custom("AD_X2", "Result AD X2", "Gold 450")}},
    EventCase{"a gold pack of 1000 for 30 crystals", [] { AnalyticsEvents::ChargeShopGold(1000, 30); },
              SpendThenCustom("ChargeShopGold", "Gold", "ChargeGold 1000", 30.0f)},
    EventCase{"a run item drops its product prefix", [] { AnalyticsEvents::BuyRunItem("Item_Product_Hpregen", 300.0f); },
              SpendThenCustom("BuyItem", "Item", "Hpregen", 300.0f)},
    EventCase{"a skill keeps its model name", [] { AnalyticsEvents::BuySkill("Helicopter", 800.0f); },
              SpendThenCustom("BuyItem", "Skill", "Helicopter", 800.0f)},
    EventCase{"an item-shop weapon names its shop model", [] { AnalyticsEvents::BuyShopItem(ShopModel::Weapon, "y1h", 500.0f); },
              SpendThenCustom("BuyItem", "Weapon", "y1h", 500.0f)},
    EventCase{"a crystal pack from the store", [] { AnalyticsEvents::ChargeShopDia("cash1001", 1.99f, "USD"); },
              {Logged{Record::Kind::Purchase, "USD", 1.99f, {{"ChargeShopDia", std::string("cash1001")}}}}},
    EventCase{"the facade's own custom event keeps a false flag",
              [] { FacebookManager::Instance().LogAppEvent("Test", "name", "desc", false); },
              {Logged{Record::Kind::Event, "Test", std::nullopt,
                      {{"fb_content_id", std::string("name")}, {"fb_description", std::string("desc")}, {"fb_success", false}}}}}));

class RunStartPurchases : public AnalyticsFixture {
protected:
    // The tables are loaded once, before the first test of the suite. The fixture's own log
    // capture does not exist at that point, hence the local one.
    static void         SetUpTestSuite() {
                            const platform::LogCapture quiet;
                            TableMgr::LoadingTable();
                        }
};

// The ids are looked up in the loaded tables: item001 gives Item_Hpregen at 300, item002
// Item_Critical at 400 and OVP Helicopter at 800. Three ids make six records, items before skills.
// The names keep their "Item_" prefix here.
TEST_F(RunStartPurchases, EachSelectedRunItemAndSkillIsOneBuyItemPair) {
    const std::vector<std::string> items{"item001", "item002"};
    const std::vector<std::string> skills{"OVP"};
    AnalyticsEvents::RunStartPurchases(items, skills);
    std::vector<Logged> expected = SpendThenCustom("BuyItem", "Item", "Item_Hpregen", 300.0f);
    for (std::vector<Logged> more : {SpendThenCustom("BuyItem", "Item", "Item_Critical", 400.0f),
                                     SpendThenCustom("BuyItem", "Skill", "Helicopter", 800.0f)}) {
        expected.insert(expected.end(), more.begin(), more.end());
    }
    EXPECT_EQ(Logs(), expected);
}

// The unknown skill stands before the known one, so the test also shows that the loop goes on
// after a miss. Each unknown id must appear in the log and leave no record.
TEST_F(RunStartPurchases, AnIdWithoutRecordsIsLoggedAndSkipped) {
    const std::vector<std::string> items{"item999"};
    const std::vector<std::string> skills{"nope", "OVP"};
    AnalyticsEvents::RunStartPurchases(items, skills);
    EXPECT_EQ(Logs(), SpendThenCustom("BuyItem", "Skill", "Helicopter", 800.0f));
    EXPECT_TRUE(log.Contains("item999"));
    EXPECT_TRUE(log.Contains("nope"));
}

TEST_F(AnalyticsFixture, InitializeReportsTheActivationOnceTheSdkHasStarted) {
    FacebookManager& facade = FacebookManager::Instance();
    EXPECT_EQ(facade.GetGameObject().Name(), "FacebookManager");
    // The persistent scene keeps the facade alive when the game changes scenes.
    EXPECT_EQ(&facade.GetGameObject().GetScene(), &engine->PersistentScene());
    facade.Initialize();
    EXPECT_EQ(sdk->InitCalls(), 1);
    EXPECT_EQ(sdk->Activations(), 0);
    // The fake holds the start open until this call, which makes the moment before it testable:
    // one init call and no activation yet.
    sdk->FinishInit(true);
    EXPECT_EQ(sdk->Activations(), 1);
    facade.Initialize();
    EXPECT_EQ(sdk->InitCalls(), 1) << "already started: only the activation";
    EXPECT_EQ(sdk->Activations(), 2);
}

// A failed start costs the activation only. The facade does not hold back later events, so the one
// from StageClear is recorded.
TEST_F(AnalyticsFixture, AFailedStartIsOnlyLoggedAndLaterEventsStillGoToTheSdk) {
    FacebookManager::Instance().Initialize();
    sdk->FinishInit(false);
    EXPECT_EQ(sdk->Activations(), 0);
    EXPECT_TRUE(log.Contains("Failed to Initialize"));
    AnalyticsEvents::StageClear(3);
    EXPECT_EQ(sdk->Records().size(), 1u);
}

struct HideCase {
    const char*         why;
    float               scaleBefore;
    // False means the SDK's screen covers the game, true means the game is visible again.
    std::vector<bool>   calls;                // the SDK's isGameShown, in order
    float               scaleAfter;
};

void PrintTo(const HideCase& c, std::ostream* out) {
    *out << c.why;
}

class HideCallback : public AnalyticsFixture, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HideCallback, StopsTheGameUnderTheSdkScreenAndGivesBackThePreviousScale) {
    const HideCase& c = GetParam();
    FacebookManager::Instance().Initialize();
    sdk->FinishInit(true);
    // Set after the start has finished, so the scale to give back must be read when the game is
    // covered, not at Initialize.
    platform::Time::SetTimeScale(c.scaleBefore);
    for (const bool isGameShown : c.calls) {
        if (isGameShown) {
            sdk->UncoverGame();
        } else {
            sdk->CoverGame();
            // Checked after each cover, including a second one in a row. With 0.5 before, the
            // first cover stores 0.5 and sets 0; the second must not store that 0, or uncovering
            // would leave the game stopped.
            EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << c.why;
        }
    }
    // Exact comparison is fine because the scale is only stored and put back, never calculated.
    EXPECT_EQ(platform::Time::TimeScale(), c.scaleAfter) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, HideCallback, ::testing::Values(
    HideCase{"a running game runs again", 1.0f, {false, true}, 1.0f},
    HideCase{"a slowed game is slowed again", 0.5f, {false, true}, 0.5f},
    HideCase{"a paused game stays paused", 0.0f, {false, true}, 0.0f},
    HideCase{"two covers give back the scale from before the first", 0.5f, {false, false, true}, 0.5f},
    HideCase{"shown without a cover changes nothing", 0.5f, {true}, 0.5f},
    HideCase{"still covered", 1.0f, {false}, 0.0f}));

// Destroys the facade while the SDK's start is still pending. The fake outlives the engine, so its
// late callbacks run with their receiver gone. Neither may take effect: no activation is counted,
// and the new engine's time scale stays 1 instead of dropping to 0.
TEST_F(AnalyticsFixture, TheSdkCallingAfterTheFacadeIsGoneDoesNothing) {
    FacebookManager::Instance().Initialize();
    engine.reset();
    engine = std::make_unique<platform::Engine>(platform::EngineSettings{.frameRate = 30.0f});
    sdk->FinishInit(true);
    sdk->CoverGame();
    EXPECT_EQ(sdk->Activations(), 0);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace game
