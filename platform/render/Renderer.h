#pragma once

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"

#include <memory>
#include <vector>

namespace platform {

// Base of everything drawn (meshes, lines, trails): shadow flags, materials and per-renderer
// overrides. Shared materials may be used by many renderers; GetMaterial gives this renderer
// its own copy on first use, so changing it never changes another renderer.
class Renderer : public Component {
public:
                        Renderer();
                        ~Renderer() override;

    // Shadows, "material" (or "materials", one per slot) and "propertyBlock"; see Material.h
    // and MaterialPropertyBlock.h for their fields. Each copy gets materials of its own, held
    // as shared ones.
    void                ReadFields(const FieldReader& fields) override;

    bool                ReceiveShadows() const { return receiveShadows; }
    void                SetReceiveShadows(bool value) { receiveShadows = value; }
    bool                CastShadows() const { return castShadows; }
    void                SetCastShadows(bool value) { castShadows = value; }

    // The first slot; null when the renderer has no material.
    std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void                SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials; }
    void                SetSharedMaterials(std::vector<std::shared_ptr<Material>> values);
    // This renderer's own copy of the first slot, made on first use (a "Standard" one when
    // there is no material); afterwards SharedMaterial returns that copy too.
    Material&           GetMaterial();
    // Own copies of every slot.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    bool                HasOwnMaterial(int slot = 0) const;

    // Overrides applied on top of the materials when drawn; the materials stay untouched.
    void                SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }
    const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock; }
    bool                HasPropertyBlock() const { return !propertyBlock.IsEmpty(); }

private:
    void                MakeOwn(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials;
    std::vector<bool>   own;                    // per slot: this renderer's copy
    MaterialPropertyBlock propertyBlock;
    bool                receiveShadows = true;
    bool                castShadows = true;
};

}  // namespace platform
