#pragma once

#include <functional>

namespace game {

// Signing the local player in to and out of the platform game service, for the logo scene and
// the options panel. The answer comes later, through the service, possibly after the asking
// screen is gone; a hanging service never answers, so a caller that waits keeps a time limit.
class GameServiceLogin {
public:
    using Result = std::function<void(bool success)>;

                        GameServiceLogin() = delete;

    static bool         IsSignedIn();
    static void         SignIn(Result result);
    static void         SignOut();
};

}  // namespace game
