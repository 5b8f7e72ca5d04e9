// The older consent driver: the native popup's answers, by message, move the app on.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/FakeProcess.h"
#include "services/startup/AgreedTarvole.h"
#include "services/tests/InstallFake.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

// Build index of the scene that holds the driver. The tests take staying on it to mean the app has
// not moved on.
constexpr int kConsentScene = 0;

struct AgreedTarvoleTest : ::testing::Test {
    platform::FakeProcess* process = nullptr;
    std::unique_ptr<platform::Engine> engine;
    AgreedTarvole* driver = nullptr;

    void SetUp() override { process = testing::InstallFake<platform::Process, platform::FakeProcess>(); }
    void TearDown() override {
        // The engine goes first, so the driver is destroyed while the fake process is still
        // installed.
        engine.reset();
        platform::Process::Install(nullptr);
    }
    // The scene the older driver runs: one object with it.
    void StartScene(bool isLoadMoregames) {
        engine.reset();   // one engine at a time is current
        engine = std::make_unique<platform::Engine>(platform::EngineSettings{.frameRate = 30.0f, .seed = 1});
        // The flag is captured by value because the builder runs only when the scene loads, and it
        // is set before the driver's first frame.
        engine->Scenes().Add(kConsentScene, "Agreed", [isLoadMoregames](platform::Scene& scene) {
            scene.CreateObject("Agreed").AddComponent<AgreedTarvole>().isLoadMoregames = isLoadMoregames;
        });
        engine->Scenes().Add(AgreedTarvole::kLogoScene, "Logo", [](platform::Scene&) {});
        engine->LoadSceneImmediate(kConsentScene);
        engine->RunFrame();
        driver = engine->ActiveScene().FindObjectOfType<AgreedTarvole>();
        ASSERT_NE(driver, nullptr);
    }
    // Plays the native side: the message name picks the driver's handler, and the text argument is
    // the same for every answer.
    void Answer(const char* message) { driver->GetGameObject().SendMessage(message, std::string("ok")); }
    int Scene() { return engine->ActiveScene().BuildIndex(); }
};

TEST_F(AgreedTarvoleTest, BothConsentsInEitherOrderLeadToTheLogoScene) {
    struct Case { const char* first; const char* second; bool isLoadMoregames; double wait; const char* why; };
    const Case cases[] = {
        {"agreedPersonSuccess", "agreedUseSuccess", false, 0.0, "at once"},
        {"agreedUseSuccess", "agreedPersonSuccess", false, 0.0, "the other order"},
        {"agreedPersonSuccess", "agreedUseSuccess", true, AgreedTarvole::kMoreGamesWait, "after the more-games wait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StartScene(c.isLoadMoregames);
        Answer(c.first);
        // Five seconds with a single consent show that time alone never opens the logo scene.
        engine->RunFor(5.0);
        EXPECT_EQ(Scene(), kConsentScene) << "one consent is not enough";
        Answer(c.second);
        // Stops 0.2 seconds short of the wait. Without a wait, 0.0 - 0.2 is negative and becomes
        // 0.0, so no time is run.
        engine->RunFor(c.wait - 0.2 > 0.0 ? c.wait - 0.2 : 0.0);
        if (c.wait > 0.0) {
            EXPECT_EQ(Scene(), kConsentScene) << "still waiting";
        }
        // Ends 0.3 seconds past the more-games wait, or half a second after the second consent
        // when there is none.
        engine->RunFor(0.5);
        EXPECT_EQ(Scene(), AgreedTarvole::kLogoScene);
    }
    EXPECT_FALSE(process->WasKilled());
}

// Quits with one consent already given. The fake only counts the kill, so the test can go on to
// see that the scene did not change.
TEST_F(AgreedTarvoleTest, TheNativeQuitEndsTheProcess) {
    StartScene(false);
    Answer("agreedPersonSuccess");
    driver->GetGameObject().SendMessage("quitApp");
    EXPECT_EQ(process->Kills(), 1);
    EXPECT_EQ(Scene(), kConsentScene);
}

}  // namespace
}  // namespace game
