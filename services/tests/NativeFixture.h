/*
 * Brings up a headless engine, a lobby screen with a review popup and the native services for each
 * test. SetUp loads the tables and the profile and installs the device and browser fakes. It then
 * calls StartApp, which builds the scene and initialises the services last. Restart drops the
 * engine and the loaded profile and runs StartApp again over the same data folder, with the same
 * fakes. The pointers to scene objects are therefore replaced on each start, and a test must read
 * them again after a Restart.
 */
#pragma once

#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/PopupStack.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/sdk/FakeDeviceInfo.h"
#include "platform/sdk/FakeUrlOpener.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/Settings.h"
#include "services/native/HexolithNative.h"
#include "services/native/ReviewPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// A screen at the bottom of its own popup stack, as the lobby is.
class StackScreen : public LobbyMono {
public:
    PopupStack          stack;
    PopupStack*         OwnedPopupStack() override { return &stack; }
};

// A headless engine over a scratch data folder with a loaded profile, a review box on the
// screen's stack and the services singleton initialised as the logo scene does.
class NativeFixture : public ::testing::Test {
protected:
    void                SetUp() override {
                            // Nothing here unloads the tables, so they stay for the tests that
                            // follow in the same process.
                            if (!TableMgr::isLoad()) {
                                TableMgr::LoadingTable();
                            }
                            GameDataMgr::ResetAll();
                            GameDataMgr::LoadData();
                            auto opener = std::make_unique<platform::FakeUrlOpener>();
                            // Taken before the move, which leaves opener null. Install takes over
                            // the fake, so urls is a borrowed pointer, to be used only until
                            // TearDown.
                            urls = opener.get();
                            platform::UrlOpener::Install(std::move(opener));
                            auto device = std::make_unique<platform::FakeDeviceInfo>();
                            device->SetAppPackageName("com.example.game");
                            platform::DeviceInfo::Install(std::move(device));
                            StartApp();
                        }
    void                TearDown() override {
                            // The engine and its objects go first, while the fakes they may call
                            // are still installed.
                            engine.reset();
                            platform::UrlOpener::Install(nullptr);
                            platform::DeviceInfo::Install(nullptr);
                            GameDataMgr::ResetAll();
                        }
    // The program ends and starts again: only what the files hold survives.
    void                Restart() {
                            engine.reset();
                            platform::Prefs::CloseShared();
                            GameDataMgr::ResetAll();
                            GameDataMgr::LoadData();
                            StartApp();
                        }
    void                StartApp() {
                            engine = std::make_unique<platform::Engine>(platform::EngineSettings{.frameRate = 30.0f, .seed = std::nullopt});
                            // Set before init below; the reward restore test expects this id in
                            // its form as gameid=77.
                            platform::Settings::Current().Set(HexolithNative::kGameIdSetting, "77");
                            platform::GameObject& screenObject = engine->ActiveScene().CreateObject("Lobby");
                            screen = &screenObject.AddComponent<StackScreen>();
                            // The screen is the lowest entry of its own stack, so a popup pushed
                            // later lies above it.
                            screen->stack.Push(*screen);
                            platform::GameObject& boxObject = engine->ActiveScene().CreateObject("ReviewPopup");
                            box = &boxObject.AddComponent<ReviewPopup>();
                            box->lobbyMain = platform::Ref<LobbyMono>(screen);
                            // goPopup comes first because the choose and accept panels are made as
                            // its children, and the buttons as children of those.
                            box->goPopup = &Child("Popup", &boxObject);
                            box->goChoose = &Child("Choose", box->goPopup.Get());
                            box->goAccept = &Child("Accept", box->goPopup.Get());
                            box->btChooseAccept = &MakeButton("Ok", box->goChoose.Get());
                            box->btChooseCancel = &MakeButton("Cancel", box->goChoose.Get());
                            box->btAccept = &MakeButton("Ok", box->goAccept.Get());
                            // The popup's references must be wired by now, since this is the first
                            // frame the scene runs.
                            engine->RunFrames(1);
                            native().init();
                        }
    platform::Button&   MakeButton(const char* name, platform::GameObject* parent) {
                            return Child(name, parent).AddComponent<platform::Button>();
                        }
    platform::GameObject& Child(const char* name, platform::GameObject* parent) {
                            // Dereferences parent, so it must not be null.
                            return engine->ActiveScene().CreateObject(name, &parent->GetTransform());
                        }
    HexolithNative&     native() { return HexolithNative::Instance(); }

    const platform::LogCapture log;
    // Declared before the engine and so destroyed after it. One folder lasts the whole test, which
    // is how Restart finds the saved profile again.
    platform::ScopedDataFolder folder;
    std::unique_ptr<platform::Engine> engine;
    StackScreen*        screen = nullptr;
    ReviewPopup*        box = nullptr;
    platform::FakeUrlOpener* urls = nullptr;
};

}  // namespace game::testing
