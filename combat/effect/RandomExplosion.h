#pragma once

#include "platform/assets/Prefab.h"
#include "platform/core/Component.h"

#include <vector>

namespace game {

// Demonstration script shipped with the effect templates: each primary click sets off one of
// its templates, picked at random, at the point under the pointer zPosition units in front of
// the main camera. No game rule uses it.
class RandomExplosion : public platform::Component {
public:
    std::vector<platform::PrefabRef> detonatorPrefabs;
    float               zPosition = 80.0f;

    // "detonatorPrefabs" (templates), "zPosition".
    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace game
