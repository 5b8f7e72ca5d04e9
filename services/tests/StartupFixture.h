/*
 * Starts the app at its consent or logo scene and tells a test which scene it has reached and
 * which dialogs are up. SetUp installs the fakes once, and StartProcess then resets the static
 * state and builds an engine with the scenes registered. Restart repeats only StartProcess, so the
 * fakes and the data folder carry over. A test sets up the device, calls Boot or StartAtLogo, runs
 * until a scene or decision is reached and then looks at the result. Scene objects are looked up
 * afresh at each call, since a scene change or a Restart replaces them.
 */
#pragma once

#include "foundation/common/Common.h"
#include "foundation/prefs/Prefs.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/RegisterFoundationUiComponents.h"
#include "foundation/ui/UIFadeInOut.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/sdk/FakeAnalytics.h"
#include "platform/sdk/FakeDeviceInfo.h"
#include "platform/sdk/FakeGameService.h"
#include "platform/sdk/FakeProcess.h"
#include "platform/sdk/FakeRewardedVideoAd.h"
#include "platform/sdk/FakeUrlOpener.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/time/Time.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/UICamera.h"
#include "services/RegisterServicesComponents.h"
#include "services/consent/GDPRController.h"
#include "services/startup/AgreedTarvoleNew.h"
#include "services/startup/Logo.h"
#include "services/tests/InstallFake.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::testing {

// The shipped consent and logo scenes on a headless engine over an empty store, with fake device,
// process, analytics, ads and game service. The lobbies are empty scenes: reaching one is the end.
class StartupFixture : public ::testing::Test {
protected:
    static constexpr float kFrameRate = 30.0f;
    // Build indices under which StartProcess registers the two scenes; the lobbies take 2 and 3.
    static constexpr int   kConsent = 0;
    static constexpr int   kLogo = 1;

    void                SetUp() override {
                            InstallFakes();
                            StartProcess();
                        }
    void                TearDown() override {
                            // The engine goes first, so that no scene object is left when the
                            // profile is reset and the fakes are removed.
                            engine.reset();
                            GameDataMgr::ResetAll();
                            platform::DeviceInfo::Install(nullptr);
                            platform::Process::Install(nullptr);
                            platform::Analytics::Install(nullptr);
                            platform::GameService::Install(nullptr);
                            platform::RewardedVideoAd::Install(nullptr);
                            platform::UrlOpener::Install(nullptr);
                            // These values are static and would otherwise carry over into the next
                            // test in the same process.
                            TableMgr::SetCurrentLocalize(TableMgr::kDefaultLocalize);
                            Common::gdprCountryCode = "none";
                            Common::isGDPRCountry = false;
                        }
    // The process ends and starts again: only what reached the store's file is left. The fakes
    // stand for the device and the services, which outlive the app.
    void                Restart() {
                            engine.reset();
                            // Closed after the engine is gone and before the new start, so that
                            // the new run does not go on with the old shared object.
                            platform::Prefs::CloseShared();
                            StartProcess();
                        }
    void                StartProcess() {
                            // A real process would begin with fresh statics. The test process
                            // lives on, so they are reset by hand, before an engine exists that
                            // could read them.
                            GameDataMgr::ResetAll();
                            Common::isGDPRCountry = false;
                            platform::Screen::SetSize(1280, 720);
                            platform::UICamera::ResetPointers();
                            platform::BackKey::Reset();
                            UIFadeInOut::isTouchLock = false;
                            // The fixed frame rate and seed make a run repeatable.
                            engine = std::make_unique<platform::Engine>(platform::EngineSettings{.frameRate = kFrameRate, .seed = 11});
                            // The component types are registered before any scene is loaded,
                            // because the scenes are built from templates that use them.
                            platform::RegisterUiComponents();
                            RegisterFoundationUiComponents();
                            RegisterServicesComponents();
                            for (const auto& [index, name] : {std::pair{kConsent, "Consent"}, std::pair{kLogo, "Logo"}}) {
                                const std::string path = std::string("Scenes/") + name;
                                // The path is captured by value: the function runs when the scene
                                // is loaded, after the loop's own string is gone. The prefab too
                                // is loaded only then, and again for each load.
                                engine->Scenes().Add(index, name, [path](platform::Scene& scene) {
                                    platform::BuildSceneFromTemplate(scene, *platform::Resources::LoadPrefab(path));
                                });
                            }
                            engine->Scenes().Add(2, "Lobby", [](platform::Scene&) {});
                            engine->Scenes().Add(3, "Lobby_X_MAS", [](platform::Scene&) {});
                        }
    // Installs one fake for each platform service and keeps borrowed pointers to those that tests
    // steer or read. No pointer is kept for the url opener.
    void                InstallFakes() {
                            device = InstallFake<platform::DeviceInfo, platform::FakeDeviceInfo>();
                            process = InstallFake<platform::Process, platform::FakeProcess>();
                            analytics = InstallFake<platform::Analytics, platform::FakeAnalytics>();
                            gameService = InstallFake<platform::GameService, platform::FakeGameService>();
                            ads = InstallFake<platform::RewardedVideoAd, platform::FakeRewardedVideoAd>();
                            InstallFake<platform::UrlOpener, platform::FakeUrlOpener>();
                        }
    // Call this before Boot or StartAtLogo, so that the first scene already finds these answers.
    void                SetDevice(std::string locale, std::string country) {
                            device->SetCurrentLanguage(std::move(locale));
                            device->SetNetworkCountryIso(std::move(country));
                        }

    // Loads the scene at once instead of leaving it to the next frame.
    void                Boot() { engine->LoadSceneImmediate(kConsent); }
    // The logo scene on its own, after what the consent scene brings up: the saved data.
    void                StartAtLogo() {
                            GameDataMgr::LoadData();
                            engine->LoadSceneImmediate(kLogo);
                        }
    int                 Scene() { return engine->ActiveScene().BuildIndex(); }
    // Either lobby counts as the end of the startup, whichever of the two was chosen.
    bool                InLobby() { return Scene() == 2 || Scene() == 3; }
    bool                RunUntilScene(int index, double seconds) {
                            // Gives false when the scene is not reached within the given seconds,
                            // so the caller has to check the result.
                            return engine->RunUntil([this, index] { return Scene() == index; }, seconds);
                        }
    bool                RunUntilLobby(double seconds) {
                            return engine->RunUntil([this] { return InLobby(); }, seconds);
                        }
    // Runs the consent scene until its privacy check has decided, by panel or by leaving.
    void                RunConsentUntilDecided() {
                            // A failed ASSERT leaves only this helper, not the test that called
                            // it. The scene is compared first, so the panel is looked for only
                            // while the consent scene is still active.
                            ASSERT_TRUE(engine->RunUntil([this] { return Scene() != kConsent || IntroShown(); }, 15.0));
                        }

    // Null once the consent scene has been left, which is why the helpers below test it first.
    AgreedTarvoleNew*   Consent() { return FindIn<AgreedTarvoleNew>(); }
    GDPRController*     Controller() {
                            AgreedTarvoleNew* consent = Consent();
                            // Null both when there is no consent object and when its controller is
                            // not set.
                            return consent != nullptr ? consent->gdprController.Get() : nullptr;
                        }
    bool                IntroShown() {
                            const GDPRController* controller = Controller();
                            // False, and no crash, when the scene has moved on, so it can be asked
                            // every frame while waiting.
                            return controller != nullptr && controller->introGDPRCheckObject->ActiveInHierarchy();
                        }
    bool                DialogShown() {
                            const AgreedTarvoleNew* consent = Consent();
                            return consent != nullptr && consent->applyTextDialog->ActiveInHierarchy();
                        }
    template <typename T>
    T*                  FindIn() {
                            const auto found = engine->ActiveScene().FindObjectsOfType<T>();
                            // The first one found; meant for types that a scene holds once. Gives
                            // null when there is none.
                            return found.empty() ? nullptr : found.front();
                        }
    // Prefs here is the game's own class, keyed by PrefsKeys, and not the platform::Prefs that
    // Restart closes. A test picks the fallback opposite to the value it expects, so that a
    // missing key shows.
    static bool         StoredBool(PrefsKeys key, bool fallback) { return Prefs::GetBoolean(key, fallback); }

    // Declared before the engine and so destroyed after it. It is kept over a Restart, which is
    // how saved values reach the next run.
    platform::ScopedDataFolder        folder;
    std::unique_ptr<platform::Engine> engine;
    // Borrowed pointers, filled by InstallFakes and not to be used after TearDown has replaced the
    // fakes with null.
    platform::FakeDeviceInfo*         device = nullptr;
    platform::FakeProcess*            process = nullptr;
    platform::FakeAnalytics*          analytics = nullptr;
    platform::FakeGameService*        gameService = nullptr;
    platform::FakeRewardedVideoAd*    ads = nullptr;
};

}  // namespace game::testing
