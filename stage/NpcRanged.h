#pragma once

#include "stage/NpcCharacter.h"

#include <string>

namespace game {

// An enemy that attacks from a distance, from the bone named shoopPointName.
class NpcRanged : public NpcCharacter {
public:
    std::string         shoopPointName;
    platform::Ref<platform::Transform> shootPoint;

    // The enemy fields and "shoopPointName".
    void                ReadFields(const platform::FieldReader& fields) override;
    // Finds the shoot point on the body; the body's origin when the bone is missing.
    void                Initialize() override;

protected:
                        NpcRanged() = default;

    // The shoot point's position; the body's own when it has none.
    platform::Vector3   ShootPosition() const;
};

}  // namespace game
