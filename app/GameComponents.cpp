/*
 * Forwards to each module's own registration function, platform first and lobby last; a new
 * module's components need their call added here before templates that name them are loaded.
 */
#include "app/GameComponents.h"

#include "combat/CombatComponents.h"
#include "foundation/ui/RegisterFoundationUiComponents.h"
#include "lobby/LobbyComponents.h"
#include "platform/registry/RegisterPlatformComponents.h"
#include "services/RegisterServicesComponents.h"
#include "stage/StageComponents.h"

namespace game {

void RegisterGameComponents() {
    platform::RegisterPlatformComponents();
    RegisterFoundationUiComponents();
    RegisterCombatComponents();
    RegisterStageComponents();
    RegisterServicesComponents();
    RegisterLobbyComponents();
}

}  // namespace game
