#pragma once

#include "combat/skill/PlayerSkill.h"
#include "platform/assets/Prefab.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class AudioSource;
class Transform;
}  // namespace platform

namespace game {

class Character;
class HitCollider;
class RaycastHitCollider;

// The support helicopter: called in 20 units from the player, it flies across the player's
// spot firing at up to four enemies near the point below it, then speeds away and reports the
// skill's end.
class SupportingFire : public PlayerSkill {
public:
    enum class SkillValue { Deamage = 0 };
    enum class State { Firing, Leaving, Gone };

    static constexpr const char* kTemplate = "Helicopter";
    static constexpr float kCallDistance = 20.0f;
    static constexpr float kPassSpeed = 3.0f;
    static constexpr float kLeaveSeconds = 5.0f;
    static constexpr float kLeaveAcceleration = 5.0f;

    platform::Ref<platform::Transform> attackPoint;
    platform::PrefabRef bulletPrefab;
    float               bulletSpeed = 100.0f;
    float               radius = 15.0f;
    std::shared_ptr<const platform::AudioClip> attackSoundClip;
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<platform::AudioSource> attackSource;
    platform::Ref<platform::Transform> myTransform;
    platform::Vector3   direction;
    platform::Ref<RaycastHitCollider> raycastHit;
    // A slot per fire routine; a destroyed enemy leaves an empty handle until its slot is freed.
    std::vector<platform::Ref<Character>> targetEnemys;
    int                 targetCount = 4;
    float               fireDelayTime = 0.3f;
    float               supportTime = 10.0f;
    bool                isFire = true;
    int                 level = 0;
    int                 damage = 0;
    std::function<void()> endSkillCallBack;

    // Spawns the helicopter at a random bearing from the player's position, heading across it.
    // Without the template the end is reported at once (logged) and nothing is returned.
    static SupportingFire* CreateSkill(const platform::Vector3& playerPosition, int level,
                                       std::function<void()> endSkillCallBack);

    // The ray source's hit handler: the struck enemy takes damage.
    void                OnHit(HitCollider& source, Character& target, int penetrationCount);
    // One shot from the muzzle at the target's position.
    void                Attack(const platform::Transform& target);

    State               state() const { return current; }
    bool                IsTargeted(const Character& enemy) const;

    // "skillID", "attackPoint", "bulletPrefab", "bulletSpeed", "radius", "attackSoundClip",
    // "targetCount", "fireDelayTime", "supportTime".
    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;
    void                OnDestroy() override;

private:
    // The follow camera's wider view, held while the helicopter makes its pass.
    void                WidenView(bool widen);
    void                TakeNewTarget();
    void                Release(const Character* enemy);
    platform::Transform& Muzzle() const;
    platform::Routine   FlightProcess();
    platform::Routine   FireProcess(platform::Ref<Character> enemy);

    State               current = State::Firing;
    bool                widensView = false;
    std::vector<Character*> excludes;   // reused each frame for the area query
};

}  // namespace game
