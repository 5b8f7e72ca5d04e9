#include "combat/CombatComponents.h"

#include "combat/character/CharacterAnimator.h"
#include "combat/character/CharacterDeadEffect.h"
#include "combat/character/CharacterParts.h"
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
#include "platform/assets/ComponentRegistry.h"

namespace game {

void RegisterCombatComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<CharacterParts>("CharacterParts");
    ComponentRegistry::Register<CharacterAnimator>("CharacterAnimator");
    ComponentRegistry::Register<CharacterDeadEffect>("CharacterDeadEffect");

    ComponentRegistry::Register<RaycastHitCollider>("RaycastHitCollider");
    ComponentRegistry::Register<SingleHitCollider>("SingleHitCollider");
    ComponentRegistry::Register<ParticleHitCollider>("ParticleHitCollider");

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
}

}  // namespace game
