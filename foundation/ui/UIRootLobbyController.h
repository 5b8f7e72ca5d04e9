#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIRoot.h"

#include <functional>
#include <vector>

namespace game {

// Adapts a scene's UI to the screen: roots fit the height on screens wider than 16:9 (and on
// notched devices, whose edge anchors also move inward), and the UI lays out again whenever the
// screen changes size: a foldable opened or closed, a desktop window resized or made full screen.
class UIRootLobbyController : public platform::Component {
public:
    static constexpr float kWideAspect = 1.777f;
    static constexpr float kNotchSideOffset = 100.0f;
    static constexpr float kNotchBottomOffset = 40.0f;

    // Device facts come from the device information service above this layer; unset they are false.
    static inline std::function<bool()> isiPhoneXDevice;
    static inline std::function<bool()> isGalaxyfoldable;
    // Re-centres both sticks of the twin-stick controller under a root, if it carries one; asked
    // for every root at each re-layout.
    static inline std::function<void(platform::GameObject&)> resetTwinSticks;

    // The roots it fits; none given: every UI root of its scene.
    std::vector<platform::Ref<platform::UIRoot>> uiRoot;
    std::vector<platform::Ref<platform::UIAnchor>> topLeft;
    std::vector<platform::Ref<platform::UIAnchor>> topRight;
    std::vector<platform::Ref<platform::UIAnchor>> left;
    std::vector<platform::Ref<platform::UIAnchor>> Right;
    std::vector<platform::Ref<platform::UIAnchor>> bottom;
    std::vector<platform::Ref<platform::UIAnchor>> bottomLeft;
    std::vector<platform::Ref<platform::UIAnchor>> bottomRight;
    float               defaultWidth = 0.0f;
    float               defaultHeight = 0.0f;

    // floor(width / height x 1000) / 1000, so 16:9 is 1.777 and does not count as wide.
    static float        AspectRatio(int width, int height);
    void                OnResetScreen();

    void                ReadFields(const platform::FieldReader& fields) override;
    // A foldable, or a screen the player resizes, is watched for size changes.
    bool                WantsUpdate() const override { return FollowsScreenSize(); }

protected:
    void                Awake() override;
    void                Start() override;
    // Every frame rather than every physics step, so a resize is followed while the game is stopped.
    void                Update() override;
    void                OnApplicationFocus(bool focused) override;

private:
    static bool         Ask(const std::function<bool()>& query) { return query && query(); }
    static bool         FollowsScreenSize();
    void                CollectSceneRoots();
    void                MoveNotchAnchors() const;
};

}  // namespace game
