#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <string_view>

namespace game {

// The active-skill button: its icon, the cooldown count, and the paid reset offered once the
// skill's effect has ended. The cooldown ends when less than a second is left, so the count
// never shows a last second.
class UISkillButton : public platform::Component {
public:
    static constexpr std::string_view kSupportingFire = "OVP";
    static constexpr std::string_view kHeavyArmour = "nOC";
    static constexpr std::string_view kSupportingFireIcon = "UI_SKILL_13";
    static constexpr std::string_view kHeavyArmourIcon = "UI_SKILL_14";
    static constexpr std::string_view kCrystalIcon = "UI_BTN_ICON_CRYSTAL";
    static constexpr std::string_view kGoldIcon = "UI_BTN_ICON_GOLD";

    platform::Ref<platform::Button>     button;
    platform::Ref<platform::Sprite>     icon;
    platform::Ref<platform::Label>      timer;
    platform::Ref<platform::GameObject> buyInitTimeButton;
    float               currentTiem = 0.0f;
    float               startTime = 0.0f;
    bool                timerTrigger = false;

    // The selected skill and the cooldown left from a saved run (0: ready).
    void                Setting(std::string_view skillid, float remain);
    // Starts a cooldown of count seconds; false while one runs.
    bool                SkillCheck(float count);
    void                Enable();
    void                Disable();
    void                ShowBuyInitTimeButton();
    void                OnClickBuyInitTime();
    bool                IsReady() const { return !timerTrigger; }

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Start() override;
    void                Update() override;
};

}  // namespace game
