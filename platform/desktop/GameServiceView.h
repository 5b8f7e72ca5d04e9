#pragma once

#include "platform/core/Ref.h"
#include "platform/sdk/LocalGameService.h"

#include <string_view>

namespace platform {

class GameObject;
class Transform;

// The local game service's screens on the desktop: the sign-in prompt (Sign in or Cancel) and
// the leaderboard and achievements lists with a close button, over a dimmed screen.
class GameServiceView {
public:
    static constexpr std::string_view kName = "GameServiceView";
    static constexpr int kDepth = 100;
    static constexpr int kMaxRows = 10;

    // The installed game service when it is this machine's own; otherwise none.
    static LocalGameService* Service();
    static bool         Wanted(const LocalGameService* service);

    // Builds, updates or removes the view under the overlay's root as the service's view stands.
    void                Sync(Transform& root, const LocalGameService* service);

private:
    void                Build(Transform& root, const LocalGameService::ShownView& shown);
    void                BuildSignIn(Transform& box, const LocalGameService::ShownView& shown);
    void                BuildList(Transform& box, const LocalGameService::ShownView& shown);

    Ref<GameObject>     view;
    LocalGameService::ViewKind builtKind = LocalGameService::ViewKind::None;
    std::string         builtBoard;
};

}  // namespace platform
