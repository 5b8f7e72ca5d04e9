#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/time/Routine.h"
#include "platform/ui/Texture.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

// Drives the logo scene: shows the game logo, brings up the native services, ads and purchases
// once per process, starts the game-service sign-in the player wants, keeps the logo up for a
// minimum time, refreshes the more-games catalogue and loads one of the two lobbies.
class Logo : public platform::Component {
public:
    static constexpr int   kLobbyScene = 2;   // and the seasonal lobby after it
    static constexpr float kMoreGamesTimeLimit = 10.0f;  // real seconds
    static constexpr float kTablesTimeLimit = 10.0f;     // real seconds
    static constexpr std::string_view kTimingCategory = "씬 로딩";
    static constexpr std::string_view kTimingName = "로고->로비";

    platform::Ref<platform::GameObject> goLoading;
    platform::Ref<platform::Texture>    gameLogo;
    platform::Ref<platform::Texture>    gameLogoBG;
    std::vector<platform::Ref<platform::Texture>> surportLogos;
    platform::Color     color{1.0f, 1.0f, 1.0f, 0.0f};
    float               nextSceneDelayTiem = 3.0f;

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    void                Start() override;

private:
    platform::Routine   LogoStart();
    // The catalogue refresh, given at most kMoreGamesTimeLimit: a slow server must not keep
    // the player from the lobby.
    platform::Routine   RefreshMoreGames();
    static platform::Routine RunMoreGamesRefresh(std::shared_ptr<bool> finished);
    static void         InitializeServices();
    void                LoadLobby();
};

}  // namespace game
