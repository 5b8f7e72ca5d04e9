#pragma once

#include "platform/time/Routine.h"

#include <functional>

namespace game {

// What the lobby asks of services not in the build yet: the platform game service (sign-in, the
// first cloud load, the achievements view) and the more-games catalogue. Each owner installs its
// hooks when it starts; until then a hook answers as that service does when it is not there:
// nobody is signed in, a sign-in fails at once, no cloud load starts and no game is promoted.
class LobbyHooks {
public:
    using Result = std::function<void(bool success)>;

                        LobbyHooks() = delete;

    // Game service.
    static inline std::function<bool()>            isAuthenticated;
    static inline std::function<void(Result)>      authenticate;
    // Starts the first cloud load of this install; false when it does not start (done before).
    static inline std::function<bool(Result)>      firstLoadCloudeLoadData;
    static inline std::function<void()>            showAchievementsUI;
    // The player wants the game service (kept by the profile keeper once it owns it).
    static inline bool                             isGoogleLogin = false;

    // More games and cross-promotion.
    static inline std::function<platform::Routine()> moreGameDownload;
    static inline std::function<int()>             moreGamePackageCount;

    static bool         IsAuthenticated();
    static void         Authenticate(Result result);
    static bool         FirstLoadCloudeLoadData(Result result);
    static void         ShowAchievementsUI();
    static int          MoreGamePackageCount();

    // Every hook back to "not there" (tests).
    static void         Reset();
};

}  // namespace game
