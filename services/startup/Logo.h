#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/assets/Json.h"
#include "platform/math/Color.h"
#include "platform/net/HttpResult.h"
#include "platform/time/Routine.h"
#include "platform/ui/Texture.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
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
    // The cross-promotion banner: its server and the package it promotes for are configuration.
    static constexpr std::string_view kCrossPromotionServerSetting = "crossPromotion.server";
    static constexpr std::string_view kPromotingPackageSetting = "crossPromotion.packageId";
    static constexpr std::string_view kCrossPromotionPath = "/TarvExtNotify/ExtNotify.aspx";
    static constexpr std::size_t kMaxBannerReplyBytes = 64 * 1024;
    static constexpr std::size_t kMaxBannerImageBytes = 2 * 1024 * 1024;

    platform::Ref<platform::GameObject> goLoading;
    platform::Ref<platform::Texture>    gameLogo;
    platform::Ref<platform::Texture>    gameLogoBG;
    std::vector<platform::Ref<platform::Texture>> surportLogos;
    platform::Color     color{1.0f, 1.0f, 1.0f, 0.0f};
    float               nextSceneDelayTiem = 3.0f;

    // Fetches the cross-promotion banner the lobby shows (its address, link and picture in
    // Common). The logo scene does not start it.
    platform::Routine   CheckCrossPromotion();
    // Once the sign-in's answer; the logo scene no longer waits for it, so it does nothing.
    void                RevAuthenticate(bool success) const { (void)success; }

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
    // One GET of at most maxBytes; the result lands in reply.
    platform::Routine   Fetch(std::string url, std::size_t maxBytes, std::shared_ptr<std::optional<platform::HttpResult>> reply);
    static void         ReadBanner(const platform::Json& reply);
    void                LoadLobby();
};

}  // namespace game
