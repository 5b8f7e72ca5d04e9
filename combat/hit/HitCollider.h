#pragma once

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Collider;
class GameObject;
}  // namespace platform

namespace game {

class Character;

// A source of hits on a projectile, ray emitter, trigger volume or particle stream. It decides
// what was struck and when, and reports through the handler slots its owner fills in; the owner
// applies the damage. Filter names are layer names (entry, rays) and tags (exit, particles).
class HitCollider : public platform::Component {
public:
    // A surface a ray reached, kept past the physics query that found it.
    struct RayHit {
        platform::Vector3 point;
        platform::Vector3 normal;
        float           distance = 0.0f;
        platform::Ref<platform::Collider> collider;
    };

    using OnEnter = std::function<void(Character* target)>;
    using OnStay = std::function<void(Character* target)>;
    using OnExit = std::function<void(Character* target)>;
    // penetrationCount: 1-based ordinal of this target for the shot or projectile.
    using OnHit = std::function<void(HitCollider& source, Character& target, int penetrationCount)>;
    using OnNoneTargetHit = std::function<void(HitCollider& source)>;
    using OnCollision = std::function<void(const RayHit& hit)>;

    // One handler per slot; a later assignment replaces the earlier one.
    OnEnter             onEnter;
    OnStay              onStay;
    OnExit              onExit;
    OnHit               onHit;
    OnNoneTargetHit     onNoneTargetHit;
    OnCollision         onCollision;
    // Direction of the shot whose hit is being reported.
    platform::Vector3   currentDir;
    // Volley tag of the shot whose hit is being reported (see RaycastHitCollider::volley).
    int                 currentVolley = 0;
    int                 hitId = 0;
    bool                isDisable = false;

                        HitCollider() { RebuildFilter(); }

    // Records the id and appends the names to the filter list; "Default" stays.
    void                SetHitProperty(int id, const std::vector<std::string>& tags);
    // No further hits are detected, for good.
    void                Disable() { isDisable = true; }

    const std::vector<std::string>& HitTags() const { return hitTags; }
    bool                IsFilteredLayer(int layer) const { return filterLayers.Contains(layer); }
    bool                IsFilteredTag(std::string_view tag) const;
    // The filtered layers plus layer 0: what rays are cast against.
    platform::LayerMask RayMask() const;

    // The Character on the collider's own object. A body part without one (a shield, a wall)
    // counts as scenery.
    static Character*   CharacterOf(const platform::Collider& collider);

    // A handler that calls owner.method while the owner lives: a projectile that outlives its
    // weapon must not call into a destroyed one.
    template <typename Owner, typename Base, typename... Args>
    static std::function<void(Args...)> Bind(Owner& owner, void (Base::*method)(Args...)) {
        return [target = platform::Ref<Owner>(owner), method](Args... args) {
            if (Owner* alive = target.Get()) {
                (alive->*method)(std::forward<Args>(args)...);
            }
        };
    }

private:
    void                RebuildFilter();

    std::vector<std::string> hitTags{"Default"};
    platform::LayerMask filterLayers;
};

}  // namespace game
