/*
 * Passes sign-in, sign-out and the signed-in question on to the platform's game service, and
 * reduces the service's detailed sign-in status to a plain success or failure for the caller.
 */
#include "services/startup/GameServiceLogin.h"

#include "platform/base/Log.h"
#include "platform/sdk/GameService.h"

#include <utility>

namespace game {

using platform::GameService;

bool GameServiceLogin::IsSignedIn() {
    return GameService::Current().IsSignedIn();
}

void GameServiceLogin::SignIn(Result result) {
    GameService::Current().SignIn(GameService::SignInMode::Interactive,
                                  [result = std::move(result)](GameService::SignInStatus status) {
                                      const bool success = status == GameService::SignInStatus::Success;
                                      if (!success) {
                                          platform::Log::Warningf("Game service: the sign-in failed ({})",
                                                                  GameService::StatusName(status));
                                      }
                                      // An empty std::function would throw when called, so a
                                      // caller may pass none; a failure is logged either way.
                                      if (result) {
                                          result(success);
                                      }
                                  });
}

void GameServiceLogin::SignOut() {
    GameService::Current().SignOut();
}

}  // namespace game
