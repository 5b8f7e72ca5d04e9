/*
 * Checks the immediate answers of AdvertisementMgr and the notice popup that shows a message with
 * an optional callback. ADCheckPopUpTest builds the popup and its label by hand for the behaviour
 * tests, while the last test creates them from a JSON template, which also exercises type
 * registration and the reference between the two objects.
 */
#include "platform/assets/Instantiate.h"
#include "platform/assets/Prefab.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RegisterUiComponents.h"
#include "services/RegisterServicesComponents.h"
#include "services/ads/ADCheckPopUp.h"
#include "services/ads/AdvertisementMgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(AdvertisementMgr, ShowADAnswersNoVideoAtOnceSoTheCallerGoesOn) {
    const platform::LogCapture log;
    std::vector<bool> answers;
    AdvertisementMgr::ShowAD([&](bool success) { answers.push_back(success); });
    // No frame has run, so the callback was called inside ShowAD, with false.
    EXPECT_EQ(answers, std::vector<bool>{false});
    // A null callback has to be accepted; reaching the next line is the check.
    AdvertisementMgr::ShowAD(nullptr);
    EXPECT_TRUE(AdvertisementMgr::isAvailable());
}

TEST(AdvertisementMgr, AdTypeIsPickedOnceAsZeroOrOne) {
    // Either value is valid, so the test checks the range once and then compares later calls with
    // the first.
    const std::int32_t first = AdvertisementMgr::currentAdType();
    EXPECT_TRUE(first == 0 || first == 1);
    for (int call = 0; call < 20; ++call) {
        EXPECT_EQ(AdvertisementMgr::currentAdType(), first);
    }
}

class ADCheckPopUpTest : public ::testing::Test {
protected:
    void                SetUp() override {
                            platform::GameObject& root = engine.ActiveScene().CreateObject("ADCheckPopUp");
                            label = &engine.ActiveScene().CreateObject("Desc", &root.GetTransform()).AddComponent<platform::Label>();
                            popup = &root.AddComponent<ADCheckPopUp>();
                            popup->descLebel = label;
                        }

    // The engine owns the scene and its objects; label and popup below only point into it and are
    // not deleted here.
    platform::Engine    engine{platform::EngineSettings{.frameRate = 30.0f}};
    platform::Label*    label = nullptr;
    ADCheckPopUp*       popup = nullptr;
};

TEST_F(ADCheckPopUpTest, RegistersItselfAndStartsHidden) {
    EXPECT_EQ(ADCheckPopUp::instance.Get(), popup);
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(ADCheckPopUpTest, OkRunsTheCallbackOnceAndHides) {
    int calls = 0;
    popup->showPopup("adCH text", [&] { ++calls; });
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(label->Text(), "adCH text");
    popup->OnClick();
    // The second click meets a popup that is already hidden and whose callback is spent, so the
    // count stays at 1.
    popup->OnClick();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(ADCheckPopUpTest, ClosePopupNeverRunsTheCallback) {
    int calls = 0;
    popup->showPopup("nwCH text", [&] { ++calls; });
    popup->ClosePopup();
    EXPECT_FALSE(popup->IsShown());
    // Shown again without a callback and clicked, the popup would reveal an old callback that had
    // survived the close.
    popup->showPopup("nwCH text");
    popup->OnClick();
    EXPECT_EQ(calls, 0) << "a new message without a callback dropped the old one";
}

TEST(RegisterServicesComponents, TheNoticePopupComesFromATemplateHiddenWithItsLabel) {
    // The template names its components as strings, so both sets of types are registered before it
    // is instantiated.
    RegisterServicesComponents();
    platform::RegisterUiComponents();
    platform::Engine engine{platform::EngineSettings{.frameRate = 30.0f}};
    const platform::Prefab prefab("ADCheckPopUp", "UI/ADCheckPopUp", platform::Json::parse(R"({
        "name": "ADCheckPopUp",
        "components": [{"type": "ADCheckPopUp", "descLebel": {"ref": "Desc"}}],
        "children": [{"name": "Desc", "components": [{"type": "Label"}]}]})"));
    platform::GameObject* object = platform::InstantiateInScene(prefab, engine.ActiveScene());
    ASSERT_NE(object, nullptr);
    ADCheckPopUp* popup = object->GetComponent<ADCheckPopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsShown());
    // The popup's template refers to its child by the name "Desc"; this checks that the name
    // became a live label.
    ASSERT_TRUE(popup->descLebel);
    popup->showPopup("adCH text");
    EXPECT_EQ(popup->descLebel->Text(), "adCH text");
}

}  // namespace
}  // namespace game
