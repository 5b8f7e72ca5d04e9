/*
 * Drives a light and a tinted mesh from a single strength value. ShowFlash raises it to 1, and
 * each update draws the current strength before lowering it.
 */
#include "combat/weapon/GunFlash.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"

namespace game {

void GunFlash::ReadFields(const platform::FieldReader& fields) {
    fields.Read("targetColor", targetColor);
}

void GunFlash::Awake() {
    node = &GetTransform();
    flash = GetComponentInChildren<platform::Light>(true);
    meshRenderer = GetComponentInChildren<platform::MeshRenderer>(true);
    if (platform::MeshRenderer* mesh = meshRenderer.Get()) {
        // Starts the mesh transparent and the light dark, so nothing shows before the first shot.
        mesh->GetMaterial().SetColor(kTintColor, platform::Color::Clear());
    }
    if (platform::Light* light = flash.Get()) {
        light->SetIntensity(0.0f);
    }
}

void GunFlash::Update() {
    if (platform::MeshRenderer* mesh = meshRenderer.Get()) {
        mesh->GetMaterial().SetColor(kTintColor, platform::Color::Lerp(platform::Color::Clear(), targetColor, value));
    }
    if (platform::Light* light = flash.Get()) {
        light->SetIntensity(8.0f * value);
    }
    // Lowered after drawing, so a shot gets one frame at full strength. At 0.05 s a frame the
    // strengths drawn are 1, 0.75, 0.5, 0.25 and 0, where the clamp holds it.
    value = platform::Mathf::Clamp(value - 5.0f * platform::Time::DeltaTime(), 0.0f, 1.0f);
}

}  // namespace game
