#include "platform/sdk/GameService.h"

#include "platform/base/ServiceSlot.h"
#include "platform/sdk/LocalGameService.h"

namespace platform {

using GameServiceSlot = ServiceSlot<GameService, LocalGameService>;

std::string_view GameService::StatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:          return "Success";
        case SignInStatus::UiSignInRequired: return "UiSignInRequired";
        case SignInStatus::Canceled:         return "Canceled";
        case SignInStatus::NetworkError:     return "NetworkError";
        case SignInStatus::InternalError:    return "InternalError";
    }
    return "Unknown";
}

std::string_view GameService::StatusName(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success:             return "Success";
        case SavedGameStatus::TimeoutError:        return "TimeoutError";
        case SavedGameStatus::NetworkError:        return "NetworkError";
        case SavedGameStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameStatus::BadInputError:       return "BadInputError";
        case SavedGameStatus::InternalError:       return "InternalError";
    }
    return "Unknown";
}

GameService& GameService::Current() {
    return GameServiceSlot::Current();
}

void GameService::Install(std::unique_ptr<GameService> service) {
    GameServiceSlot::Install(std::move(service));
}

}  // namespace platform
