/*
 * Holds a renderer's materials in two parallel vectors: the material of each slot and whether it
 * is this renderer's private copy. Setting shared materials clears the flags; asking for a
 * material to change copies the slot first and sets its flag. Both vectors must always have the
 * same length.
 */
#include "platform/render/Renderer.h"

#include "platform/assets/FieldReader.h"
#include "platform/render/RenderWorld.h"

namespace platform {
namespace {

std::shared_ptr<Material> ReadMaterial(const FieldReader& fields) {
    auto material = std::make_shared<Material>();
    material->ReadFields(fields);
    return material;
}

}  // namespace

Renderer::Renderer() {
    RenderWorld::Add(*this);
}

Renderer::~Renderer() {
    RenderWorld::Remove(*this);
}

// Replaces slot 0 alone; further slots keep their materials and flags.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
        own.push_back(false);
        return;
    }
    materials.front() = std::move(material);
    own.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> values) {
    materials = std::move(values);
    own.assign(materials.size(), false);
}

// The slot must exist. A null slot gets a default material; a flagged one is left as it is, so
// earlier changes and references survive.
void Renderer::MakeOwn(std::size_t slot) {
    if (own[slot]) {
        return;
    }
    materials[slot] = materials[slot] ? std::make_shared<Material>(*materials[slot]) : std::make_shared<Material>();
    own[slot] = true;
}

Material& Renderer::GetMaterial() {
    if (materials.empty()) {
        materials.push_back(nullptr);
        own.push_back(false);
    }
    MakeOwn(0);
    return *materials.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        MakeOwn(slot);
    }
    return materials;
}

void Renderer::ReadFields(const FieldReader& fields) {
    fields.Read("receiveShadows", receiveShadows);
    fields.Read("castShadows", castShadows);
    // "materials" wins when both keys are present, and replaces every slot; "material" touches the
    // first one.
    if (fields.Has("materials")) {
        std::vector<std::shared_ptr<Material>> slots;
        fields.ForEachChild("materials", [&slots](const FieldReader& slot) { slots.push_back(ReadMaterial(slot)); });
        SetSharedMaterials(std::move(slots));
    } else if (const Json* material = fields.Raw("material")) {
        const FieldReader slot = fields.Child("material");    // logs a value that is not an object
        if (material->is_object()) {
            SetSharedMaterial(ReadMaterial(slot));
        }
    }
    if (fields.Has("propertyBlock")) {
        propertyBlock.ReadFields(fields.Child("propertyBlock"));
    }
}

// The sign is tested before the cast, which would turn -1 into a huge index.
bool Renderer::HasOwnMaterial(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < own.size() && own[static_cast<std::size_t>(slot)];
}

}  // namespace platform
