/*
 * Drives the material effects on one character's skinned renderers from a list that Start fills
 * through Reset. HitEffect only sets hitValue to 1, and Update then fades that value and writes it
 * to the materials, while StateColor writes its tint at once. Both skip empty references, and
 * renderers added later are reached only after another Reset.
 */
#include "combat/character/CharacterParts.h"

#include "platform/assets/FieldReader.h"
#include "platform/math/Mathf.h"
#include "platform/render/Projector.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

namespace game {
namespace {

// A flash set to 1 fades out in 0.25 s, about 15 frames at 60 Hz.
constexpr float kFlashFadePerSecond = 4.0f;

platform::Transform* FindActiveNamed(platform::Transform& node, std::string_view part) {
    if (node.Name() == part) {
        return &node;
    }
    for (platform::Transform* child : node.Children()) {
        // An inactive child is skipped with everything beneath it. The node the search starts from
        // is not tested, so it can match while inactive.
        if (!child->GetGameObject().ActiveSelf()) {
            continue;
        }
        if (platform::Transform* found = FindActiveNamed(*child, part)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void CharacterParts::ReadFields(const platform::FieldReader& fields) {
    fields.Read("isProjectorShow", isProjectorShow);
}

void CharacterParts::Start() {
    if (!isProjectorShow) {
        if (platform::Projector* shadow = GetComponentInChildren<platform::Projector>(true)) {
            shadow->SetEnabled(false);
        }
    }
    Reset();
}

void CharacterParts::Reset() {
    // Cleared first, so a repeated call does not list a renderer twice.
    skinnedRenderers.clear();
    for (platform::SkinnedMeshRenderer* renderer : GetGameObject().GetComponentsInChildren<platform::SkinnedMeshRenderer>(true)) {
        skinnedRenderers.emplace_back(renderer);
    }
}

void CharacterParts::Update() {
    // Tested before the step, so the frame that brings hitValue down to 0 still writes that 0.
    // Testing afterwards would leave a faint rest of the flash on the materials.
    if (hitValue <= 0.0f) {
        return;
    }
    hitValue = platform::Mathf::MoveTowards(hitValue, 0.0f, kFlashFadePerSecond * platform::Time::DeltaTime());
    for (const platform::Ref<platform::SkinnedMeshRenderer>& renderer : skinnedRenderers) {
        if (renderer) {
            renderer->GetMaterial().SetFloat("_Hit", hitValue);
        }
    }
}

void CharacterParts::StateColor(const platform::Color& color) {
    for (const platform::Ref<platform::SkinnedMeshRenderer>& renderer : skinnedRenderers) {
        if (renderer) {
            renderer->GetMaterial().SetColor("_Color", color);
        }
    }
}

void CharacterParts::RendererDisable() {
    for (platform::Renderer* renderer : GetGameObject().GetComponentsInChildren<platform::Renderer>(true)) {
        renderer->SetEnabled(false);
    }
}

std::shared_ptr<platform::Material> CharacterParts::GetMaterial() {
    for (const platform::Ref<platform::SkinnedMeshRenderer>& renderer : skinnedRenderers) {
        if (renderer) {
            renderer->GetMaterial();  // makes the renderer's own copy
            return renderer->GetMaterials().front();
        }
    }
    return nullptr;
}

platform::Transform* CharacterParts::GetParts(platform::GameObject& target, std::string_view part) {
    return FindActiveNamed(target.GetTransform(), part);
}

}  // namespace game
