/*
 * Ties each stage component class to the string under which templates and scenes name it, so the
 * registry can connect that name with the type. The work is one flat list of Register calls,
 * grouped by area, with no state of its own. A new component needs both its header included above
 * and a line in the list, since Register takes the class as a template argument.
 */
#include "stage/StageComponents.h"

#include "platform/assets/ComponentRegistry.h"
#include "stage/EnemyDeadDestroy.h"
#include "stage/EnemyDefaultAI.h"
#include "stage/EnemyMgr.h"
#include "stage/EnemyOfficerAI.h"
#include "stage/EnemyOppressorAI.h"
#include "stage/EnemyPoint.h"
#include "stage/EnemyPointMgr.h"
#include "stage/EnemyRuggerMan.h"
#include "stage/EnemyRuggerManAI.h"
#include "stage/NavigationMapsetting.h"
#include "stage/NpcAnimator.h"
#include "stage/NpcAttackDefault.h"
#include "stage/NpcExplosion.h"
#include "stage/NpcGun.h"
#include "stage/NpcProjectiles.h"
#include "stage/NpcShortrange.h"
#include "stage/session/IngameMgr.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/hud/UIAbilityCase.h"
#include "stage/hud/UICaracterMessage.h"
#include "stage/hud/UISkillButton.h"
#include "stage/pet/PetAnimator.h"
#include "stage/pet/PetAttackerAI.h"
#include "stage/radar/RadarController.h"
#include "stage/radar/UIEnemyPositionIcon.h"
#include "stage/screens/ContinueGameCount.h"
#include "stage/screens/IngameOption.h"
#include "stage/screens/IngameResult.h"
#include "stage/screens/RevivalSelection.h"

namespace game {

void RegisterStageComponents() {
    using platform::ComponentRegistry;
    // The string is separate from the class name: renaming the class leaves it as it is, and
    // changing it breaks the match with templates and scenes that still use the old one.
    ComponentRegistry::Register<NpcShortrange>("NpcShortrange");
    ComponentRegistry::Register<EnemyRuggerMan>("EnemyRuggerMan");
    ComponentRegistry::Register<NpcGun>("NpcGun");
    ComponentRegistry::Register<NpcProjectiles>("NpcProjectiles");
    ComponentRegistry::Register<NpcExplosion>("NpcExplosion");
    ComponentRegistry::Register<NpcAnimator>("NpcAnimator");
    ComponentRegistry::Register<NpcAttackDefault>("NpcAttackDefault");
    ComponentRegistry::Register<EnemyDeadDestroy>("EnemyDeadDestroy");

    ComponentRegistry::Register<EnemyDefaultAI>("EnemyDefaultAI");
    ComponentRegistry::Register<EnemyOppressorAI>("EnemyOppressorAI");
    ComponentRegistry::Register<EnemyOfficerAI>("EnemyOfficerAI");
    ComponentRegistry::Register<EnemyRuggerManAI>("EnemyRuggerManAI");

    ComponentRegistry::Register<EnemyMgr>("EnemyMgr");
    ComponentRegistry::Register<EnemyPointMgr>("EnemyPointMgr");
    ComponentRegistry::Register<EnemyPoint>("EnemyPoint");
    // Unusual spellings are part of the key, so they can change only together with the data that
    // uses them.
    ComponentRegistry::Register<NavigationMapsetting>("NavigationMapsetting");

    ComponentRegistry::Register<IngameMgr>("IngameMgr");

    // The HUD finds some of its parts by type: the UIAbilityCase cards in Awake, and IngameOption
    // in Start when no pause panel is named.
    ComponentRegistry::Register<IngameUIMgr>("IngameUIMgr");
    ComponentRegistry::Register<UISkillButton>("UISkillButton");
    ComponentRegistry::Register<UICaracterMessage>("UICaracterMessage");
    ComponentRegistry::Register<UIAbilityCase>("UIAbilityCase");

    ComponentRegistry::Register<PetAttackerAI>("PetAttackerAI");
    ComponentRegistry::Register<PetAnimator>("PetAnimator");

    ComponentRegistry::Register<RadarController>("RadarController");
    ComponentRegistry::Register<UIEnemyPositionIcon>("UIEnemyPositionIcon");

    ComponentRegistry::Register<ContinueGameCount>("ContinueGameCount");
    ComponentRegistry::Register<IngameOption>("IngameOption");
    ComponentRegistry::Register<IngameResult>("IngameResult");
    ComponentRegistry::Register<RevivalSelection>("RevivalSelection");
}

}  // namespace game
