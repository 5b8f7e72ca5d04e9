/*
 * Checks the QVUtil helpers that switch anchors back on and restart tweens. The fixture gives each
 * test its own engine with an object named Root in the active scene. A test hangs components on
 * that tree, puts them into a disabled or half-played state, calls a helper on Root and reads the
 * components back.
 */
#include "foundation/util/QVUtil.h"

#include "platform/core/Engine.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIAnchor.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct QVUtilUi : ::testing::Test {
    // Members are built in the order they are declared. The scene reference comes from the engine
    // and root comes from the scene, so the engine has to stay first.
    platform::Engine engine;
    platform::Scene& scene = engine.ActiveScene();
    platform::GameObject& root = scene.CreateObject("Root");
};

TEST_F(QVUtilUi, ResetUiAnchorsSwitchesOnEveryAnchorBelowInactiveOnesIncluded) {
    platform::GameObject& hidden = scene.CreateObject("Hidden", &root.GetTransform());
    platform::GameObject& deep = scene.CreateObject("Deep", &hidden.GetTransform());
    platform::UIAnchor& first = root.AddComponent<platform::UIAnchor>();
    platform::UIAnchor& second = deep.AddComponent<platform::UIAnchor>();
    // Deep sits below Hidden, so the helper reaches the second anchor only if its search passes
    // through an inactive object.
    hidden.SetActive(false);
    first.SetEnabled(false);
    second.SetEnabled(false);
    QVUtil::ResetUiAnchors(root);
    EXPECT_TRUE(first.Enabled());
    EXPECT_TRUE(second.Enabled());
}

TEST_F(QVUtilUi, ResetUiAnchorsOnAnObjectWithoutAnchorsDoesNothing) {
    platform::GameObject& child = scene.CreateObject("Child", &root.GetTransform());
    QVUtil::ResetUiAnchors(root);
    EXPECT_TRUE(child.Components().size() == 1) << "only its transform";
}

TEST_F(QVUtilUi, ResetTweenerRestartsEachTweenForwardWithTheGivenDelay) {
    platform::TweenAlpha& alpha = root.AddComponent<platform::TweenAlpha>();
    platform::TweenPosition& position = root.AddComponent<platform::TweenPosition>();
    alpha.delay = 0.25f;
    position.delay = 0.25f;
    alpha.SetEnabled(false);
    // Progress of 0.6 makes the rewind visible: the factor must be back at 0 after the reset.
    position.SetTweenFactor(0.6f);
    QVUtil::ResetTweener(root, 0.0f);
    EXPECT_TRUE(alpha.Enabled());
    EXPECT_FLOAT_EQ(alpha.delay, 0.25f) << "a delay of 0 keeps the tween's own";
    EXPECT_TRUE(position.IsForward());
    EXPECT_FLOAT_EQ(position.TweenFactor(), 0.0f);
    QVUtil::ResetTweener(root, 1.5f);
    EXPECT_FLOAT_EQ(alpha.delay, 1.5f);
    EXPECT_FLOAT_EQ(position.delay, 1.5f);
}

TEST_F(QVUtilUi, ResetReverseTweenerPlaysEachTweenBackwards) {
    platform::TweenScale& scale = root.AddComponent<platform::TweenScale>();
    scale.SetEnabled(false);
    QVUtil::ResetReverseTweener(root);
    EXPECT_TRUE(scale.Enabled());
    EXPECT_FALSE(scale.IsForward());
    // An object without tweens: the test only needs this call to return.
    QVUtil::ResetReverseTweener(scene.CreateObject("NoTweens"));
}

}  // namespace
}  // namespace game
