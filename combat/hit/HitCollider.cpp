/*
 * Keeps the tag names a hit source looks for, both as text and as a layer mask rebuilt from them.
 */
#include "combat/hit/HitCollider.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace game {

void HitCollider::SetHitProperty(int id, const std::vector<std::string>& tags) {
    hitId = id;
    // Tags are added to those already held, while hitId is replaced.
    hitTags.insert(hitTags.end(), tags.begin(), tags.end());
    RebuildFilter();
}

void HitCollider::RebuildFilter() {
    std::uint32_t bits = 0;
    for (const std::string& name : hitTags) {
        // A name without a layer gives a negative number, which must not be shifted by; it still
        // counts in IsFilteredTag.
        if (const int layer = platform::LayerMask::NameToLayer(name); layer >= 0) {
            bits |= 1u << layer;
        }
    }
    filterLayers = platform::LayerMask(bits);
}

bool HitCollider::IsFilteredTag(std::string_view tag) const {
    return std::find(hitTags.begin(), hitTags.end(), tag) != hitTags.end();
}

platform::LayerMask HitCollider::RayMask() const {
    // Adds layer 0 to the filter: a mask of 0x100 becomes 0x101.
    return platform::LayerMask(filterLayers.Value() | 1u);
}

Character* HitCollider::CharacterOf(const platform::Collider& collider) {
    return collider.GetComponent<Character>();
}

}  // namespace game
