#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

// The body's skinned renderers: the state tint, the white hit flash, hiding the body, and bone
// lookup by name. Each renderer's own material is changed, so one character's tint stays its own.
class CharacterParts : public platform::Component {
public:
    std::vector<platform::Ref<platform::SkinnedMeshRenderer>> skinnedRenderers;
    float               hitValue = 0.0f;
    bool                isProjectorShow = false;

    void                StateColor(const platform::Color& color);
    void                HitEffect() { hitValue = 1.0f; }
    // Collects every skinned renderer among the children again (after a model change).
    virtual void        Reset();
    void                RendererDisable();
    std::shared_ptr<platform::Material> GetMaterial();
    // The first node among target and its active descendants with that name, or null.
    static platform::Transform* GetParts(platform::GameObject& target, std::string_view part);

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Start() override;
    void                Update() override;
};

}  // namespace game
