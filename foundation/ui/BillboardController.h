#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// Turns its object to face the main camera around its parent: fully, or only within the
// parent's horizontal or vertical plane.
class BillboardController : public platform::Component {
public:
    enum class BillboardType { Billboard = 0, Horizontality = 1, Verticality = 2 };
    BillboardType       billboardType = BillboardType::Billboard;

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Start() override;
    void                Update() override;

private:
    platform::Ref<platform::Transform> parent;
    platform::Ref<platform::Transform> mainCamera;
};

}  // namespace game
