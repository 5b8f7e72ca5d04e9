#pragma once

#include "platform/core/Component.h"

namespace game {

// A stage's display switch: on request, shows either only its collision meshes or only the
// others.
class NavigationMapsetting : public platform::Component {
public:
    bool                ColliderMeshOn = false;
    // A one-shot request, cleared once served.
    bool                setting = false;

    // "ColliderMeshOn", "setting".
    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace game
