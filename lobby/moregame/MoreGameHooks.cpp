#include "lobby/moregame/MoreGameHooks.h"

#include "lobby/LobbyHooks.h"
#include "services/moregame/MoreGameManager.h"

namespace game {

void InstallMoreGameHooks() {
    LobbyHooks::moreGameDownload = [] { return MoreGameManager::Instance().Initialize(); };
    // Asking must not make the manager: without one, no game is promoted yet.
    LobbyHooks::moreGamePackageCount = [] {
        const MoreGameManager* manager = MoreGameManager::_instance.Get();
        return manager != nullptr ? static_cast<int>(manager->moreGamePackages.size()) : 0;
    };
}

}  // namespace game
