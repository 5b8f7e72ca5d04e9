#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace game {

// Static helpers over the widget kit that the screens share.
class UIHelper {
public:
    static constexpr std::string_view kBattleBackCameraTag = "BattleBackUserCamera";
    static constexpr std::string_view kBattleUiCameraTag = "BattleMainUICamera";

    // Every tween on the object (and, with isChild, below it) restarts from its beginning forward.
    static void         ResetForwardTweener(platform::GameObject* tweenerObjectRoot, bool isChild);
    // Every tween on the object (and below, with isChild) plays backwards from where it is.
    static void         ResetReverseTweener(platform::GameObject* tweenerObjectRoot, bool isChild);
    // Restarts the object's tweens forward, and its children's with isChild; reports nothing.
    static void         IsPlayingTweener(platform::GameObject* tweenerObjectRoot, bool isChild);

    static platform::Color ColorPercentFromBinary(float r, float g, float b, float a);
    // A world point seen by the battle camera, as a world point under the battle UI camera.
    static platform::Vector3 GetPositionToUIViewPort(const platform::Vector3& world);

    static void         RemoveAllObjectFromGrid(platform::Grid* grid);
    // Colours the sprite named "BG" in every child of the grid.
    static void         ChangeColorButtonsFromGrid(platform::Grid* grid, const platform::Color& color);
    // Replaces `removeHandler` (if given) with one that sends `methodName` with `value` to the
    // target's object; returns the new handler.
    static platform::UIEvent::HandlerId AddOnClickEvent(platform::Component* target, platform::Button* button,
                                                       std::string methodName, platform::MessageArg value,
                                                       platform::UIEvent::HandlerId removeHandler = platform::UIEvent::kNoHandler);
};

}  // namespace game
