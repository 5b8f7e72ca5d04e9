#pragma once

#include "platform/core/Component.h"
#include "platform/render/Material.h"

#include <memory>

namespace game {

// Authoring tool: once its flag is set, gives every renderer on its object and below one
// material, then removes its own object, its work done.
class SetMaterial : public platform::Component {
public:
    std::shared_ptr<platform::Material> targetMaterial;
    bool                setMaterial = false;

    // Gives every renderer on its object and below the target material, when there is one.
    void                Apply() const;

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace game
