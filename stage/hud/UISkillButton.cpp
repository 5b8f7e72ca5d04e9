/*
 * Runs one skill button through two states, ready and cooling down, with timerTrigger telling them
 * apart. Setting picks the icon and click action and restores a saved cooldown, while SkillCheck
 * starts a new one. Both store the end time in startTime, and Update compares it with game time,
 * writes the count and calls Enable when it is over. Enable and Disable switch the widgets and the
 * flag together, so change state through them.
 */
#include "stage/hud/UISkillButton.h"

#include "foundation/common/Common.h"
#include "foundation/ui/WidgetRefs.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "stage/hud/IngameUIMgr.h"

namespace game {
namespace {

constexpr std::string_view kPriceLabel = "Label";
constexpr std::string_view kPriceIcon = "Icon";
constexpr float kLastSecond = 1.0f;

void SetIconColor(const platform::Ref<platform::Sprite>& icon, float alpha) {
    if (platform::Sprite* sprite = icon.Get()) {
        sprite->SetColor(platform::Color(1.0f, 1.0f, 1.0f, alpha));
    }
}

void SetButtonEnabled(const platform::Ref<platform::Button>& button, bool enabled) {
    if (platform::Button* target = button.Get()) {
        target->SetIsEnabled(enabled);
    }
}

void SetTimerShown(const platform::Ref<platform::Label>& timer, bool shown) {
    if (platform::Label* label = timer.Get()) {
        label->GetGameObject().SetActive(shown);
    }
}

template <typename T>
T* ChildComponent(const platform::GameObject& parent, std::string_view name) {
    const platform::Transform* child = parent.GetTransform().Find(name);
    return child != nullptr ? child->GetGameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void UISkillButton::Start() {
    platform::GameObject* reset = buyInitTimeButton.Get();
    if (reset == nullptr) {
        return;
    }
    // Hidden until ShowBuyInitTimeButton is called; Enable hides it again.
    reset->SetActive(false);
    if (platform::Label* label = ChildComponent<platform::Label>(*reset, kPriceLabel)) {
        label->SetText(platform::TextFormat::Format("{0:#,###}", Common::buySkillInitTimePrice));
    }
    if (platform::Sprite* sprite = ChildComponent<platform::Sprite>(*reset, kPriceIcon)) {
        sprite->spriteName = std::string(Common::buySkillInitTimePriceType == 1 ? kCrystalIcon : kGoldIcon);
    }
}

void UISkillButton::Setting(std::string_view skillid, float remain) {
    platform::Button* target = button.Get();
    platform::Sprite* sprite = icon.Get();
    // Any other id leaves icon and click action as they are, but the cooldown below is still
    // applied.
    if (skillid == kSupportingFire || skillid == kHeavyArmour) {
        const bool first = skillid == kSupportingFire;
        if (sprite != nullptr) {
            sprite->spriteName = std::string(first ? kSupportingFireIcon : kHeavyArmourIcon);
        }
        if (target != nullptr) {
            // Without the clear, a second Setting would stack another handler and one press would
            // use the skill twice.
            target->onClick.Clear();
            // Captures only the flag and looks the HUD up at the press, so the handler holds no
            // pointer to this button or the HUD.
            target->onClick.Add([first] {
                if (IngameUIMgr* hud = IngameUIMgr::Instance()) {
                    first ? hud->ClickSkill1() : hud->ClickSkill2();
                }
            });
        }
    }
    if (remain <= 0.0f) {
        Enable();
        return;
    }
    Disable();
    // The moment the full count runs out, not the moment it began: at game time 40 with 12 seconds
    // left it is 52.
    startTime = platform::Time::GameTime() + remain;
}

bool UISkillButton::SkillCheck(float count) {
    // Refusing here keeps a running cooldown from being restarted with a new end time.
    if (timerTrigger) {
        return false;
    }
    startTime = platform::Time::GameTime() + count;
    Disable();
    return true;
}

// Leaves startTime as it was, since Update does not look at it while timerTrigger is false.
void UISkillButton::Enable() {
    SetTimerShown(timer, false);
    SetButtonEnabled(button, true);
    SetIconColor(icon, 1.0f);
    timerTrigger = false;
    currentTiem = 0.0f;
    widget_refs::SetActive(buyInitTimeButton, false);
}

// Does not set an end time; Update counts towards whatever startTime holds, so the caller has to
// set it as well.
void UISkillButton::Disable() {
    SetTimerShown(timer, true);
    SetButtonEnabled(button, false);
    SetIconColor(icon, 0.5f);
    timerTrigger = true;
}

void UISkillButton::ShowBuyInitTimeButton() {
    widget_refs::SetActive(buyInitTimeButton, true);
}

void UISkillButton::OnClickBuyInitTime() {
    Enable();
}

void UISkillButton::Update() {
    if (!timerTrigger) {
        return;
    }
    const float now = platform::Time::GameTime();
    // With startTime 52 the button is ready just after 51. A cooldown shorter than one second
    // therefore ends at the next update.
    if (now > startTime - kLastSecond) {
        Enable();
        return;
    }
    currentTiem = startTime - now;
    widget_refs::SetText(timer, CustomMathf::GetCountString(currentTiem));
}

void UISkillButton::ReadFields(const platform::FieldReader& fields) {
    fields.Read("button", button);
    fields.Read("icon", icon);
    fields.Read("timer", timer);
    fields.Read("buyInitTimeButton", buyInitTimeButton);
}

}  // namespace game
