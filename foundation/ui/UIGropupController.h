#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"

#include <string>
#include <vector>

namespace game {

// Fades a group of screen elements in and out on real time through the group's panel alpha,
// switching the group's children on and off with it, and reports the end of each ramp.
class UIGropupController : public platform::Component {
public:
    float               fadeInTime = 1.0f;
    float               fadeOutTime = 1.0f;
    bool                alphaSelectableControll = false;   // controls work only while fully opaque
    platform::Ref<platform::GameObject> target;            // told `function` at the end of a ramp
    std::string         function;

    // Alpha to 0 at once; the ramp up starts two frame ends later.
    void                FadeIn();
    // The ramp down starts at once.
    void                FadeOut();
    float               Alpha() const;
    bool                IsFading() const { return isFadeTrigger; }
    bool                IsFadeIn() const { return isFadeIn; }

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Update() override;

private:
    platform::Routine   StartRampLater();
    void                SetAlpha(float value);
    void                SettleChildren();
    void                SettleSelectables();

    platform::Ref<platform::Panel> group;
    std::vector<platform::Ref<platform::GameObject>> childs;
    std::vector<platform::Ref<platform::Button>> selectables;
    platform::RoutineId pendingRamp;
    bool                isActive = true;
    bool                isEnable = true;
    bool                isFadeIn = true;
    bool                isFadeTrigger = false;
    float               time = 0.0f;
};

}  // namespace game
