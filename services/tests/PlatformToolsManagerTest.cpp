/*
 * Checks what PlatformToolsManager reports about the device and how it opens the developer page.
 * Each test has its own engine and a fake device behind platform::DeviceInfo, sets the fake's
 * answers and then asks the manager. The model check and the version fields are filled by
 * Initialize, so the fake must be set before that call. The query methods are asked directly,
 * without it.
 */
#include "services/device/PlatformToolsManager.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/sdk/FakeDeviceInfo.h"
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace game {
namespace {

// The engine is a plain member, so it exists before SetUp and is destroyed only after TearDown has
// removed the fake.
struct PlatformToolsManagerTest : ::testing::Test {
    platform::Engine    engine;
    platform::FakeDeviceInfo* device = nullptr;

    void SetUp() override {
        auto fake = std::make_unique<platform::FakeDeviceInfo>();
        // The pointer must be taken before the move; Install then takes over the fake, and the
        // tests steer it through device.
        device = fake.get();
        platform::DeviceInfo::Install(std::move(fake));
    }
    void TearDown() override { platform::DeviceInfo::Install(nullptr); }
};

struct ModelCase {
    const char*         model;
    bool                foldable;
};

// WithParamInterface adds only the parameter, as the fixture already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class FoldableModel : public PlatformToolsManagerTest, public ::testing::WithParamInterface<ModelCase> {};

// Both parts are needed and case counts. "samsung SM-F900F" matches, but "SM-F900F" lacks the
// maker, "samsung SM-G991B" is another family, and "Samsung" or "sm-f900f" is spelled in the wrong
// case.
TEST_P(FoldableModel, NeedsTheMakerWordAndTheModelFamily) {
    const ModelCase& c = GetParam();
    device->SetDeviceModel(c.model);
    PlatformToolsManager::Instance().Initialize();
    EXPECT_EQ(PlatformToolsManager::Instance().isGalaxyfoldable, c.foldable) << c.model;
}

INSTANTIATE_TEST_SUITE_P(Cases, FoldableModel, ::testing::Values(
    ModelCase{"samsung SM-F900F", true},
    ModelCase{"samsung SM-F916B", true},
    ModelCase{"samsung SM-G991B", false},
    ModelCase{"SM-F900F", false},
    ModelCase{"Samsung SM-F900F", false},
    ModelCase{"samsung sm-f900f", false},
    ModelCase{"", false}));

TEST_F(PlatformToolsManagerTest, InitializeReadsTheVersionAndNeverSetsTheNotch) {
    device->SetAppVersion("2.3.1", "20301");
    PlatformToolsManager& tools = PlatformToolsManager::Instance();
    // Starts as true so that the false below proves Initialize writes the field and does not just
    // leave it alone.
    tools.isiPhoneXDevice = true;
    tools.Initialize();
    EXPECT_EQ(tools.clientVersion, "2.3.1");
    EXPECT_EQ(tools.clientVersionCode, "20301");
    EXPECT_FALSE(tools.isiPhoneXDevice);
}

TEST_F(PlatformToolsManagerTest, InstanceIsOneObjectOfItsOwnAcrossASceneLoad) {
    // The target scene must be registered under its build index before LoadScene can be asked for
    // it.
    engine.Scenes().Add(1, "Logo", [](platform::Scene&) {});
    PlatformToolsManager& first = PlatformToolsManager::Instance();
    EXPECT_EQ(first.GetGameObject().Name(), "PlatformToolsManager");
    engine.LoadScene(1);
    // The load is carried out by the next frame. The build index checked at the end shows that it
    // really happened, without which the equal addresses would prove nothing.
    engine.RunFrame();
    EXPECT_EQ(&PlatformToolsManager::Instance(), &first);
    EXPECT_EQ(engine.ActiveScene().BuildIndex(), 1);
}

TEST_F(PlatformToolsManagerTest, DeviceQuestionsGoToTheDevice) {
    device->SetCurrentLanguage("in_ID");
    device->SetNetworkCountryIso("de");
    device->SetAppPackageName("com.example.shooter");
    device->SetAppVersion("1.4", "14");
    const PlatformToolsManager& tools = PlatformToolsManager::Instance();
    // The locale comes back as the device gives it, with the old language code "in" left unmapped.
    EXPECT_EQ(PlatformToolsManager::GetCurrentLanguage(), "in_ID");
    EXPECT_EQ(tools.GetGDPRCoumtryCode(), "de");
    EXPECT_EQ(tools.GetAppBundleIdentifier(), "com.example.shooter");
    EXPECT_EQ(tools.GetAppBundleVersion(), "1.4");
    EXPECT_EQ(tools.GetAppBuildCode(), "14");
    EXPECT_EQ(PlatformToolsManager::GetDeviceModelName(), "");
    const std::string id = tools.GetDeviceUUID();
    // Upper-case hex digits in groups of 8-4-4-4-12. Each call makes a new id, so a caller that
    // needs a lasting one has to store it.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"))) << id;
    EXPECT_NE(tools.GetDeviceUUID(), id);
}

TEST_F(PlatformToolsManagerTest, AnAppIsInstalledOnlyWhenTheDeviceSaysSoAndAFailedQueryIsFalse) {
    device->SetInstalled("com.example.other");
    // The error name is logged straight after the word "exception", with no space, as the last
    // check shows.
    device->SetInstalledQueryFails("com.example.broken", "NameNotFoundException");
    const PlatformToolsManager& tools = PlatformToolsManager::Instance();
    const platform::LogCapture log;
    EXPECT_TRUE(tools.IsAppInstalled("com.example.other"));
    EXPECT_FALSE(tools.IsAppInstalled("com.example.absent"));
    EXPECT_TRUE(log.Lines().empty()) << "an absent app is no failure";
    EXPECT_FALSE(tools.IsAppInstalled("com.example.broken"));
    EXPECT_TRUE(log.Contains("exceptionNameNotFoundException"));
}

TEST_F(PlatformToolsManagerTest, TheDeveloperPageOpensInTheBrowserWithoutAStoreAppAndInTheStoreWithOne) {
    const PlatformToolsManager& tools = PlatformToolsManager::Instance();
    // No page is set here, so the default one is used, and with no store app installed it goes to
    // the browser.
    tools.OpenMoregame();
    EXPECT_EQ(device->OpenedInBrowser(), std::vector<std::string>{std::string(PlatformToolsManager::kDefaultDeveloperPage)});
    EXPECT_TRUE(device->OpenedInStore().empty());

    device->SetInstalled("com.android.vending", "com.android.vending");
    platform::Settings::Current().Set(PlatformToolsManager::kDeveloperPageSetting, "market://dev?id=42");
    tools.OpenMoregame();
    // Removed straight after the call, so the page does not stay behind for other tests.
    platform::Settings::Current().Remove(PlatformToolsManager::kDeveloperPageSetting);
    EXPECT_EQ(device->OpenedInStore(), std::vector<std::string>{"market://dev?id=42"});
    // Still the one entry from the first call: the second went to the store alone.
    EXPECT_EQ(device->OpenedInBrowser().size(), 1u);
}

}  // namespace
}  // namespace game
