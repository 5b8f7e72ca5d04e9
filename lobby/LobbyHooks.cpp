/*
 * Forwards lobby requests to the installed hooks and falls back to a fixed answer, or to doing
 * nothing, when a hook is empty, so callers need no check.
 */
#include "lobby/LobbyHooks.h"

#include "platform/base/Log.h"

namespace game {

bool LobbyHooks::IsAuthenticated() {
    return isAuthenticated && isAuthenticated();
}

void LobbyHooks::Authenticate(Result result) {
    if (authenticate) {
        authenticate(std::move(result));
        return;
    }
    // The caller is still answered, within this call, so nothing waits on a sign-in that cannot
    // happen; an empty result is allowed.
    platform::Log::Info("Game service: not available; sign-in fails");
    if (result) {
        result(false);
    }
}

bool LobbyHooks::FirstLoadCloudeLoadData(Result result) {
    return firstLoadCloudeLoadData && firstLoadCloudeLoadData(std::move(result));
}

void LobbyHooks::ShowAchievementsUI() {
    if (showAchievementsUI) {
        showAchievementsUI();
    }
}

int LobbyHooks::MoreGamePackageCount() {
    return moreGamePackageCount ? moreGamePackageCount() : 0;
}

void LobbyHooks::Reset() {
    isAuthenticated = nullptr;
    authenticate = nullptr;
    firstLoadCloudeLoadData = nullptr;
    showAchievementsUI = nullptr;
    isGoogleLogin = false;
    moreGameDownload = nullptr;
    moreGamePackageCount = nullptr;
}

}  // namespace game
