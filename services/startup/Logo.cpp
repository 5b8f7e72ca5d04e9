#include "services/startup/Logo.h"

#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/UILoading.h"
#include "foundation/ui/WidgetRefs.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"
#include "services/ads/AdMobMediationManager.h"
#include "services/moregame/MoreGameManager.h"
#include "services/native/HexolithNative.h"
#include "services/startup/GameServiceLogin.h"
#include "services/store/InAppManager.h"

namespace game {
namespace {

void SetWidgetColor(const platform::Ref<platform::Texture>& widget, const platform::Color& value) {
    if (platform::Texture* target = widget.Get()) {
        target->SetColor(value);
    }
}

}  // namespace

void Logo::Awake() {
    widget_refs::SetActive(goLoading, false);
    for (const platform::Ref<platform::Texture>& partner : surportLogos) {
        SetWidgetColor(partner, color);
    }
    SetWidgetColor(gameLogo, color);
}

void Logo::Start() {
    StartCoroutine(LogoStart());
}

platform::Routine Logo::LogoStart() {
    GameDataMgr::currentLoadLevel = Scene::Logo;
    co_await platform::WaitForSeconds{0.3f};

    SetWidgetColor(gameLogo, platform::Color::White());
    co_await platform::WaitForSeconds{0.5f};

    if (platform::Texture* backdrop = gameLogoBG.Get()) {
        backdrop->GetGameObject().SetActive(true);
    }
    co_await platform::WaitForSeconds{0.5f};

    widget_refs::SetActive(goLoading, true);
    const float shownAt = platform::Time::RealtimeSinceStartup();
    co_await platform::EndOfFrame{};

    // The consent scene has read the tables already; a scene started on its own reads them here.
    TableMgr::Instance().LoadTable();
    const float tablesDeadline = platform::Time::RealtimeSinceStartup() + kTablesTimeLimit;
    co_await platform::WaitUntil(
        [tablesDeadline] { return TableMgr::isLoad() || platform::Time::RealtimeSinceStartup() >= tablesDeadline; });
    co_await platform::EndOfFrame{};

    InitializeServices();
    co_await platform::EndOfFrame{};

    if (GameDataMgr::isGoogleLogin()) {
        // The answer may come after the scene is gone; it only writes the wish.
        GameServiceLogin::SignIn([](bool success) { GameDataMgr::isGoogleLogin(success); });
    }
    co_await platform::EndOfFrame{};

    const float delay = nextSceneDelayTiem;
    co_await platform::WaitUntil([shownAt, delay] { return platform::Time::RealtimeSinceStartup() - shownAt >= delay; });

    co_await RefreshMoreGames();
    co_await platform::WaitForSeconds{0.5f};

    LoadLobby();
}

void Logo::InitializeServices() {
    HexolithNative& native = HexolithNative::Instance();
    if (native.isInit()) {
        return;
    }
    native.init();
    AdMobMediationManager::Instance().Initialize();
    InAppManager::Instance().Initialize();
}

platform::Routine Logo::RefreshMoreGames() {
    const auto finished = std::make_shared<bool>(false);
    const platform::RoutineId refresh = StartCoroutine(RunMoreGamesRefresh(finished));
    const float deadline = platform::Time::RealtimeSinceStartup() + kMoreGamesTimeLimit;
    const platform::WaitUntil refreshed(
        [finished, deadline] { return *finished || platform::Time::RealtimeSinceStartup() >= deadline; });
    co_await refreshed;
    if (!*finished) {
        StopCoroutine(refresh);
        platform::Log::Warningf("Logo: the more-games refresh took over {} s; going on without it", kMoreGamesTimeLimit);
    }
}

platform::Routine Logo::RunMoreGamesRefresh(std::shared_ptr<bool> finished) {
    co_await MoreGameManager::Instance().Initialize();
    *finished = true;
}

void Logo::LoadLobby() {
    UILoading::StartTiming(kTimingCategory, kTimingName);
    const int lobby = kLobbyScene + platform::Random::Range(0, 2);
    GameDataMgr::currentLoadLevel = static_cast<Scene>(lobby);
    platform::Engine::Current().LoadScene(lobby);
}

void Logo::ReadFields(const platform::FieldReader& fields) {
    fields.Read("goLoading", goLoading);
    fields.Read("gameLogo", gameLogo);
    fields.Read("gameLogoBG", gameLogoBG);
    fields.Read("surportLogos", surportLogos);
    fields.Read("color", color);
    fields.Read("nextSceneDelayTiem", nextSceneDelayTiem);
}

}  // namespace game
