#include "platform/render/Renderer.h"

#include "platform/render/RenderWorld.h"

namespace platform {

Renderer::Renderer() {
    RenderWorld::Add(*this);
}

Renderer::~Renderer() {
    RenderWorld::Remove(*this);
}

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

bool Renderer::HasOwnMaterial(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < own.size() && own[static_cast<std::size_t>(slot)];
}

}  // namespace platform
