/*
 * Ties each combat component type to the text name that scene and prefab templates use for it, and
 * installs the hook that re-centres the twin sticks. Everything happens in one function that has
 * to run before a template naming these components is built. Control comes back later in two ways:
 * the registry is asked for a type by its name, and the lobby layout code calls the stored hook
 * with a root object. The hook lives here because this code knows the joystick types, while the
 * layout controller needs only a function that takes a GameObject.
 */
#include "combat/CombatComponents.h"

#include "combat/character/CharacterAnimator.h"
#include "combat/character/CharacterDeadEffect.h"
#include "combat/character/CharacterParts.h"
#include "combat/drop/DropItem.h"
#include "combat/drop/DropItemMagnet.h"
#include "combat/effect/CameraShake.h"
#include "combat/effect/EffectAciderGround.h"
#include "combat/effect/EffectBoomerExplosion.h"
#include "combat/effect/EffectTimeDestroy.h"
#include "combat/effect/ProjectileParabolaController.h"
#include "combat/effect/RandomExplosion.h"
#include "combat/effect/RotateEffect.h"
#include "combat/effect/shot.h"
#include "combat/hit/ParticleHitCollider.h"
#include "combat/input/AimController.h"
#include "combat/input/JoystickController.h"
#include "combat/input/UIJoystick.h"
#include "combat/player/AlternativeCharacter.h"
#include "combat/player/MechSwap.h"
#include "combat/player/PlayerAnimator.h"
#include "combat/player/PlayerCharacter.h"
#include "combat/player/PlayerController.h"
#include "combat/player/PlayerParts.h"
#include "combat/hit/RaycastHitCollider.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "combat/run/PlayerMgr.h"
#include "combat/hit/SingleHitCollider.h"
#include "combat/skill/HeavyGunner.h"
#include "combat/skill/PlayerSkill.h"
#include "combat/skill/SupportingFire.h"
#include "combat/testscene/Basic_Move.h"
#include "combat/testscene/CarController.h"
#include "combat/testscene/CarUserController.h"
#include "combat/testscene/ColliderTest.h"
#include "combat/testscene/DamageOverTime.h"
#include "combat/testscene/Move.h"
#include "combat/testscene/PlayerDead.h"
#include "combat/testscene/UIDragDirection.h"
#include "combat/testscene/UIJoystick_Temp.h"
#include "combat/weapon/Bow.h"
#include "combat/weapon/BulletController.h"
#include "combat/weapon/FlameThrower.h"
#include "combat/weapon/Gun.h"
#include "combat/weapon/GunFlash.h"
#include "combat/weapon/IceThrower.h"
#include "combat/weapon/LaserScope.h"
#include "combat/weapon/Minigun.h"
#include "combat/weapon/RPG.h"
#include "combat/weapon/Railgun.h"
#include "combat/weapon/Shotgun.h"
#include "combat/weapon/Sniper.h"
#include "foundation/ui/UIRootLobbyController.h"
#include "platform/assets/ComponentRegistry.h"

namespace game {

void RegisterCombatComponents() {
    using platform::ComponentRegistry;
    // The string is the name templates carry, and the compiler does not tie it to the type.
    // Renaming a class leaves its string as it was, and changing the string means changing the
    // templates that use it.
    ComponentRegistry::Register<CharacterParts>("CharacterParts");
    ComponentRegistry::Register<CharacterAnimator>("CharacterAnimator");
    ComponentRegistry::Register<CharacterDeadEffect>("CharacterDeadEffect");

    ComponentRegistry::Register<RaycastHitCollider>("RaycastHitCollider");
    ComponentRegistry::Register<SingleHitCollider>("SingleHitCollider");
    ComponentRegistry::Register<ParticleHitCollider>("ParticleHitCollider");

    // A registration covers the one type it names. A new weapon needs its own include and its own
    // line here, even when it derives from a type already listed.
    ComponentRegistry::Register<Gun>("Gun");
    ComponentRegistry::Register<Sniper>("Sniper");
    ComponentRegistry::Register<Shotgun>("Shotgun");
    ComponentRegistry::Register<Minigun>("Minigun");
    ComponentRegistry::Register<Railgun>("Railgun");
    ComponentRegistry::Register<RPG>("RPG");
    ComponentRegistry::Register<Bow>("Bow");
    ComponentRegistry::Register<LaserScope>("LaserScope");
    ComponentRegistry::Register<FlameThrower>("FlameThrower");
    ComponentRegistry::Register<IceThrower>("IceThrower");
    ComponentRegistry::Register<GunFlash>("GunFlash");
    ComponentRegistry::Register<BulletController>("BulletController");

    ComponentRegistry::Register<UIJoystick>("UIJoystick");
    ComponentRegistry::Register<JoystickController>("JoystickController");
    ComponentRegistry::Register<AimController>("AimController");
    // The layout fixer re-centres the sticks after the screen changes size.
    UIRootLobbyController::resetTwinSticks = [](platform::GameObject& root) {
        // Works from whatever root the caller passes, so several controllers under one root are
        // all handled, and a root without any leaves the loop with nothing to do.
        for (JoystickController* sticks : root.GetComponentsInChildren<JoystickController>(true)) {
            for (UIJoystick* stick : {sticks->moveJoystick.Get(), sticks->directionJoystick.Get()}) {
                // Either stick reference may be empty. A controller with only its move stick
                // assigned gets that one reset and the other skipped.
                if (stick != nullptr) {
                    stick->Reset();
                }
            }
        }
    };

    ComponentRegistry::Register<PlayerCharacter>("PlayerCharacter");
    ComponentRegistry::Register<AlternativeCharacter>("AlternativeCharacter");
    ComponentRegistry::Register<PlayerController>("PlayerController");
    ComponentRegistry::Register<PlayerParts>("PlayerParts");
    ComponentRegistry::Register<PlayerAnimator>("PlayerAnimator");
    ComponentRegistry::Register<MechSwap>("MechSwap");
    ComponentRegistry::Register<PlayerMgr>("PlayerMgr");
    ComponentRegistry::Register<PlayerAbilityMgr>("PlayerAbilityMgr");
    ComponentRegistry::Register<PlayerSkill>("PlayerSkill");
    ComponentRegistry::Register<SupportingFire>("SupportingFire");
    ComponentRegistry::Register<HeavyGunner>("HeavyGunner");

    ComponentRegistry::Register<DropItem>("DropItem");
    ComponentRegistry::Register<DropItemMagnet>("DropItemMagnet");
    ComponentRegistry::Register<CameraShake>("CameraShake");
    ComponentRegistry::Register<EffectAciderGround>("EffectAciderGround");
    ComponentRegistry::Register<EffectBoomerExplosion>("EffectBoomerExplosion");
    ComponentRegistry::Register<EffectTimeDestroy>("EffectTimeDestroy");
    ComponentRegistry::Register<ProjectileParabolaController>("ProjectileParabolaController");
    ComponentRegistry::Register<RotateEffect>("RotateEffect");
    ComponentRegistry::Register<RandomExplosion>("RandomExplosion");
    // The type really is spelled in lower case, and the registered name follows it.
    ComponentRegistry::Register<shot>("shot");
    // Test scenes only.
    ComponentRegistry::Register<UIJoystick_Temp>("UIJoystick_Temp");
    // These are registered along with the game's own components, so a test scene can be built from
    // its template without a separate registration call.
    ComponentRegistry::Register<UIDragDirection>("UIDragDirection");
    ComponentRegistry::Register<DamageOverTime>("DamageOverTime");
    ComponentRegistry::Register<PlayerDead>("PlayerDead");
    ComponentRegistry::Register<Basic_Move>("Basic_Move");
    ComponentRegistry::Register<Move>("Move");
    ComponentRegistry::Register<ColliderTest>("ColliderTest");
    ComponentRegistry::Register<CarUserController>("CarUserController");
    ComponentRegistry::Register<CarController>("CarController");
}

}  // namespace game
