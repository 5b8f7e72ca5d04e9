/*
 * Tracks where one enemy lies relative to the screen and moves a marker to the screen edge when it
 * is outside. Awake sizes the view area to the device, and Update projects the enemy into the UI
 * space of the icon's parent and tests it against that area. The inside flag is refreshed whenever
 * the projection works, but the marker is shown and moved only while isShow is set. Coordinates
 * are centred, so the parent's origin has to be the middle of the screen.
 */
#include "stage/radar/UIEnemyPositionIcon.h"

#include "combat/character/Character.h"
#include "foundation/common/Common.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UICamera.h"

namespace game {
namespace {

// The view area reaches a little past the screen, more below it where the HUD's sticks are.
constexpr float kViewMarginSide = 60.0f;
constexpr float kViewMarginBottom = 130.0f;

}  // namespace

void UIEnemyPositionIcon::ReadFields(const platform::FieldReader& fields) {
    fields.Read("width", width);
    fields.Read("height", height);
    fields.Read("iconOffset", iconOffset);
}

platform::Vector2 UIEnemyPositionIcon::FitReference(float referenceWidth, float referenceHeight, int screenWidth,
                                                    int screenHeight) {
    if (screenHeight <= 0 || referenceHeight <= 0.0f) {
        return {referenceWidth, referenceHeight};
    }
    // Screen shape over reference shape. For 1280x720, a 2400x1080 screen gives 1.25 and the
    // height becomes 576; a 1024x768 screen gives 0.75 and the width becomes 960.
    const float ratio = (static_cast<float>(screenWidth) / static_cast<float>(screenHeight)) /
                        (referenceWidth / referenceHeight);
    if (ratio > 1.0f) {
        return {referenceWidth, platform::Mathf::Round(referenceHeight / ratio)};
    }
    return {platform::Mathf::Round(referenceWidth * ratio), referenceHeight};
}

void UIEnemyPositionIcon::Awake() {
    iconSprite = GetComponentInChildren<platform::Sprite>(true);
    if (platform::Sprite* sprite = iconSprite.Get()) {
        sprite->depth = kHiddenDepth;
    }
    // Overwrites the reference size read from the fields, and everything below is derived from the
    // fitted one. At an unchanged 1280x720 the area runs from -700 to 700 across and from -490 to
    // 420 upwards.
    const platform::Vector2 fitted = FitReference(width, height, platform::Screen::Width(), platform::Screen::Height());
    width = fitted.x;
    height = fitted.y;
    halfWidth = width / 2.0f;
    halfHeight = height / 2.0f;
    showRect = platform::Rect::FromMinMax({-halfWidth - kViewMarginSide, -halfHeight - kViewMarginBottom},
                                          {halfWidth + kViewMarginSide, halfHeight + kViewMarginSide});
    if (platform::Sprite* sprite = iconSprite.Get()) {
        sprite->GetGameObject().SetActive(false);
    }
    isShow = false;
    isEnemyVeiwRect = false;
}

void UIEnemyPositionIcon::SetTarget(Character& enemy, std::string_view) {
    targetEnemy = &enemy;
}

void UIEnemyPositionIcon::Update() {
    const Character* enemy = targetEnemy.Get();
    // A missing target also destroys the icon, so SetTarget must be called before the first
    // Update. The UI camera test covers EnemyInUi, which uses that camera without checking it.
    if (enemy == nullptr || enemy->isDead || platform::UICamera::Main() == nullptr) {
        platform::Object::Destroy(&GetGameObject());
        return;
    }
    platform::Vector3 local;
    if (!EnemyInUi(*enemy, local)) {
        return;
    }
    isEnemyVeiwRect = showRect.Contains({local.x, local.y});
    if (isShow) {
        ShowAt(local);
    }
}

bool UIEnemyPositionIcon::EnemyInUi(const Character& enemy, platform::Vector3& local) const {
    const platform::Camera* world = Common::MainCamera() != nullptr ? Common::MainCamera() : platform::Camera::Main();
    if (world == nullptr) {
        return false;
    }
    const platform::Vector3 screen = world->WorldToScreenPoint(enemy.GetTransform().Position());
    const platform::Vector3 ui = platform::UICamera::Main()->ScreenToWorld({screen.x, screen.y});
    const platform::Transform* space = GetTransform().Parent();
    // The result is in the parent's space because ShowAt sets a local position, which is relative
    // to the parent.
    local = space != nullptr ? space->InverseTransformPoint(ui) : ui;
    return true;
}

void UIEnemyPositionIcon::ShowAt(const platform::Vector3& local) {
    const bool isOutside = !isEnemyVeiwRect;
    if (platform::Sprite* sprite = iconSprite.Get()) {
        sprite->GetGameObject().SetActive(isOutside);
    }
    if (isOutside) {
        // The axes are clamped separately: with half sizes 640 and 360 and iconOffset 30, an enemy
        // at (900, 100) puts the marker at (610, 100). An enemy at x 680 is past the edge but
        // still within the margin, so it gets no marker.
        GetTransform().SetLocalPosition({platform::Mathf::Clamp(local.x, iconOffset - halfWidth, halfWidth - iconOffset),
                                         platform::Mathf::Clamp(local.y, iconOffset - halfHeight, halfHeight - iconOffset),
                                         0.0f});
    }
}

}  // namespace game
