/*
 * Spawns short-lived number labels under the HUD camera and keeps each one over a fixed world
 * point. The static entry points choose a template, text, starting height and whether the label
 * rises, and all go through Show. Show creates the object, sets its motion fields and calls
 * SetData, which starts the Follow coroutine. Follow then owns the rest of the label's life: it
 * repositions the label frame by frame and destroys the object at the end.
 */
#include "stage/hud/UICaracterMessage.h"

#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Instantiate.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/UICamera.h"
#include "stage/hud/IngameUIMgr.h"

namespace game {
namespace {

// These heights are added after the conversion into the parent's space, so they are in UI units,
// not world units.
constexpr float kPlayerHitHeight = 10.0f;
constexpr float kCriticalHeight = 150.0f;
constexpr float kRecoveryHeight = 10.0f;
constexpr std::string_view kCriticalKey = "uiCH";   // "Critical" in the player's language

}  // namespace

void UICaracterMessage::PlayerHit(const platform::Vector3& position, int damage) {
    Show("PlayerHit", position, std::to_string(damage), kPlayerHitHeight, false);
}

void UICaracterMessage::EnemyHit(const platform::Vector3& position, int damage) {
    Show("EnemyHit", position, std::to_string(damage), 0.0f, true);
}

void UICaracterMessage::EnemyCritical(const platform::Vector3& position, int damage) {
    Show("EnemyCritical", position, TableMgr::LocalizeString(kCriticalKey) + "\n" + std::to_string(damage), kCriticalHeight, false);
}

void UICaracterMessage::Recovery(const platform::Vector3& position, int recovery) {
    Show("Recovery", position, "+" + std::to_string(recovery), kRecoveryHeight, false);
}

void UICaracterMessage::Show(std::string_view templateName, const platform::Vector3& position, const std::string& text,
                             float initialHeight, bool rises) {
    const IngameUIMgr* hud = IngameUIMgr::Instance();
    platform::UICamera* camera = hud != nullptr ? hud->uiCamera.Get() : nullptr;
    if (camera == nullptr) {
        return;
    }
    // A template that cannot be found shows nothing and logs nothing; only one without the
    // component is reported.
    const platform::PrefabRef label = ResourceMgr::GetHitLabel(templateName);
    if (!label) {
        return;
    }
    platform::GameObject* object = platform::Instantiate(*label, &camera->GetTransform());
    UICaracterMessage* message = object != nullptr ? object->GetComponent<UICaracterMessage>() : nullptr;
    if (message == nullptr) {
        platform::Log::Errorf("UICaracterMessage: template \"{}\" has no message component", templateName);
        platform::Object::Destroy(object);
        return;
    }
    // Both fields replace what the template was loaded with, and must be set before SetData
    // because the coroutine it starts reads them.
    message->height = initialHeight;
    message->isUpmove = rises;
    message->SetData(position, text);
}

void UICaracterMessage::Awake() {
    mTrans = platform::Ref<platform::Transform>(&GetTransform());
    // A reference already read from the asset wins; the object is searched only when the field is
    // empty.
    if (!anim) {
        anim = platform::Ref<platform::Animation>(GetGameObject().GetComponent<platform::Animation>());
    }
    if (!uiLabel) {
        uiLabel = platform::Ref<platform::Label>(GetGameObject().GetComponentInChildren<platform::Label>(true));
    }
}

void UICaracterMessage::SetData(const platform::Vector3& position, std::string_view text) {
    // The point is copied once, so the label stays over the place of the hit even if the character
    // walks on.
    targetPos = position;
    if (platform::Label* label = uiLabel.Get()) {
        label->SetText(std::string(text));
    }
    StartCoroutine(Follow());
}

platform::Routine UICaracterMessage::Follow() {
    if (platform::Animation* animation = anim.Get()) {
        animation->Play();
    }
    // Placed before the first wait, so the label does not spend a frame where the template put it.
    PlaceOverTarget();
    // With no animation the loop is skipped and the object is destroyed at once.
    while (anim && anim->IsPlaying()) {
        co_await platform::NextFrame{};
        // The limit is tested before the step, so the last step may pass it: at height 98 and
        // speed 200, a 0.02 s frame gives 102, and the rise stops there.
        if (isUpmove && height < kRiseLimit) {
            height += speed * platform::Time::DeltaTime();
        }
        PlaceOverTarget();
    }
    platform::Object::Destroy(&GetGameObject());
}

// The world point through the scene camera's screen point into the UI, in the parent's space.
void UICaracterMessage::PlaceOverTarget() {
    const platform::Camera* world = platform::Camera::Main();
    const IngameUIMgr* hud = IngameUIMgr::Instance();
    const platform::UICamera* ui = hud != nullptr ? hud->uiCamera.Get() : nullptr;
    platform::Transform* node = mTrans.Get();
    // Leaves the label where it was; Follow tries again next frame.
    if (world == nullptr || ui == nullptr || node == nullptr) {
        return;
    }
    // Projected anew on each call, so the label keeps to its point while the scene camera moves.
    const platform::Vector3 screen = world->WorldToScreenPoint(targetPos);
    const platform::Vector3 onUi = ui->ScreenToWorld({screen.x, screen.y});
    const platform::Transform* parent = node->Parent();
    const platform::Vector3 local = parent != nullptr ? parent->InverseTransformPoint(onUi) : onUi;
    node->SetLocalPosition({local.x, local.y + height, 0.0f});
}

void UICaracterMessage::ReadFields(const platform::FieldReader& fields) {
    fields.Read("anim", anim);
    fields.Read("uiLabel", uiLabel);
    fields.Read("isUpmove", isUpmove);
    fields.Read("height", height);
    fields.Read("speed", speed);
}

}  // namespace game
