/*
 * Plays the logo scene and uses its time to start the game's services. LogoStart is one coroutine
 * whose steps follow each other: logo, loading sign, tables, services, sign-in, more-games
 * refresh, lobby. The waits for tables and for the refresh have deadlines, so neither can hold the
 * player here for good. CheckCrossPromotion is a routine of its own that fetches a banner
 * description and then its picture, and leaves the results in Common's shared fields.
 */
#include "services/startup/Logo.h"

#include "foundation/common/Common.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/UIHelper.h"
#include "foundation/ui/UILoading.h"
#include "foundation/ui/WidgetRefs.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/net/HttpEndpoint.h"
#include "platform/net/HttpService.h"
#include "platform/net/UrlEncoding.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/storage/Settings.h"
#include "platform/time/Time.h"
#include "platform/ui/UiPictures.h"
#include "services/ads/AdMobMediationManager.h"
#include "services/moregame/MoreGameCatalogue.h"
#include "services/moregame/MoreGameManager.h"
#include "services/native/HexolithNative.h"
#include "services/startup/GameServiceLogin.h"
#include "services/store/InAppManager.h"

#include <algorithm>
#include <span>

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
    if (platform::Texture* logo = gameLogo.Get()) {
        // The logo's one clip: the tweens on it, from their start.
        UIHelper::ResetForwardTweener(&logo->GetGameObject(), false);
    }
    co_await platform::WaitForSeconds{0.5f};

    if (platform::Texture* backdrop = gameLogoBG.Get()) {
        backdrop->GetGameObject().SetActive(true);
    }
    co_await platform::WaitForSeconds{0.5f};

    widget_refs::SetActive(goLoading, true);
    // Taken when the loading sign appears, so the work below counts toward the minimum display
    // time. With a delay of 2 s and 1.5 s of work, the later wait lasts about 0.5 s; after 3 s of
    // work it ends at once.
    const float shownAt = platform::Time::RealtimeSinceStartup();
    co_await platform::EndOfFrame{};

    // The consent scene has read the tables already; a scene started on its own reads them here.
    TableMgr::Instance().LoadTable();
    const float tablesDeadline = platform::Time::RealtimeSinceStartup() + kTablesTimeLimit;
    // Ends when the tables are loaded or at the deadline, and the start goes on in both cases.
    co_await platform::WaitUntil(
        [tablesDeadline] { return TableMgr::isLoad() || platform::Time::RealtimeSinceStartup() >= tablesDeadline; });
    co_await platform::EndOfFrame{};

    InitializeServices();
    co_await platform::EndOfFrame{};

    // The stored wish decides whether to sign in, and the answer overwrites it, so a failed
    // sign-in stores false. The routine does not wait for the answer.
    if (GameDataMgr::isGoogleLogin()) {
        // The answer may come after the scene is gone; it only writes the wish.
        GameServiceLogin::SignIn([](bool success) { GameDataMgr::isGoogleLogin(success); });
    }
    co_await platform::EndOfFrame{};

    // Copied to a local so that the condition holds plain values and does not reach back into this
    // object.
    const float delay = nextSceneDelayTiem;
    co_await platform::WaitUntil([shownAt, delay] { return platform::Time::RealtimeSinceStartup() - shownAt >= delay; });

    co_await RefreshMoreGames();
    co_await platform::WaitForSeconds{0.5f};

    LoadLobby();
}

void Logo::InitializeServices() {
    HexolithNative& native = HexolithNative::Instance();
    // This one flag stands for all three services: once it is set, a later visit to the scene
    // starts none of them again.
    if (native.isInit()) {
        return;
    }
    native.init();
    AdMobMediationManager::Instance().Initialize();
    InAppManager::Instance().Initialize();
}

// The refresh runs as a second coroutine so that this one can give up on it at the deadline. The
// flag is shared by pointer and therefore lives as long as either routine needs it.
platform::Routine Logo::RefreshMoreGames() {
    const auto finished = std::make_shared<bool>(false);
    const platform::RoutineId refresh = StartCoroutine(RunMoreGamesRefresh(finished));
    const float deadline = platform::Time::RealtimeSinceStartup() + kMoreGamesTimeLimit;
    const platform::WaitUntil refreshed(
        [finished, deadline] { return *finished || platform::Time::RealtimeSinceStartup() >= deadline; });
    co_await refreshed;
    // The flag is tested rather than the clock, so a refresh that finishes right at the deadline
    // still counts as done.
    if (!*finished) {
        StopCoroutine(refresh);
        platform::Log::Warningf("Logo: the more-games refresh took over {} s; going on without it", kMoreGamesTimeLimit);
    }
}

// Wraps the manager's routine just to raise the flag after it has ended.
platform::Routine Logo::RunMoreGamesRefresh(std::shared_ptr<bool> finished) {
    co_await MoreGameManager::Instance().Initialize();
    *finished = true;
}

void Logo::LoadLobby() {
    UILoading::StartTiming(kTimingCategory, kTimingName);
    const int lobby = kLobbyScene + platform::Random::Range(0, 2);
    // The same number serves as the scene to load and, cast, as a Scene value, so the enum has to
    // agree with the scene numbering.
    GameDataMgr::currentLoadLevel = static_cast<Scene>(lobby);
    platform::Engine::Current().LoadScene(lobby);
}

platform::Routine Logo::Fetch(std::string url, std::size_t maxBytes,
                              std::shared_ptr<std::optional<platform::HttpResult>> reply) {
    platform::HttpService& http = platform::HttpService::Of(platform::Engine::Current());
    platform::HttpRequest request = platform::HttpRequest::Get(std::move(url));
    platform::HttpLimits limits = http.DefaultLimits();
    // A caller can lower the service's own limit but not raise it: with a default of 1000 bytes,
    // asking for 4000 still gives 1000.
    limits.maxBodyBytes = std::min(limits.maxBodyBytes, maxBytes);
    request.limits = limits;
    // The callback holds its own share of reply, so it has a valid place to write even if this
    // routine has ended by then.
    http.Send(std::move(request), platform::Ref<platform::Object>(this),
              [reply](const platform::HttpResult& result) { *reply = result; });
    // A named wait: a temporary one holding the reply would be destroyed twice by this compiler.
    const platform::WaitUntil arrived([reply] { return reply->has_value(); });
    // Failures fill the reply too. After this wait a caller may dereference it, but has to look at
    // success before using the body.
    co_await arrived;
}

platform::Routine Logo::CheckCrossPromotion() {
    const platform::Settings& settings = platform::Settings::Current();
    const std::optional<std::string> server = platform::HttpEndpoint::FromSettings(settings, kCrossPromotionServerSetting);
    if (!server) {
        platform::Log::Info("Logo: no cross-promotion server is configured; no banner");
        co_return;
    }
    const std::string package = settings.GetString(kPromotingPackageSetting, platform::DeviceInfo::Current().GetAppPackageName());
    // The variable parts are escaped so that a character such as & in them cannot split the query.
    const std::string query = "?os=aos&id=" + platform::UrlEncoding::Escape(package) +
                              "&country=" + platform::UrlEncoding::Escape(Common::GetDeviceLangByAds()) + "&screen=row";
    const auto reply = std::make_shared<std::optional<platform::HttpResult>>();
    co_await Fetch(platform::HttpEndpoint::Join(*server, kCrossPromotionPath) + query, kMaxBannerReplyBytes, reply);
    if (!(*reply)->success) {
        platform::Log::Errorf("Logo: the cross-promotion request failed: {}", (*reply)->errorText);
        co_return;
    }
    const std::optional<platform::Json> parsed = platform::ParseJson((*reply)->body, "cross-promotion reply");
    if (!parsed) {
        co_return;
    }
    ReadBanner(*parsed);
    // A local copy, because the shared field could change while the picture is being fetched, and
    // the picture must be filed under the address it came from.
    const std::string image = Common::crossPromotionBannerImage_url;
    platform::Log::Infof("Banner URL : {}", image);
    // With no address the banner is marked as already shown, and no picture is requested.
    if (image.empty()) {
        Common::crossPromotionBannerShowed = true;
        co_return;
    }
    Common::crossPromotionBannerShowed = false;
    const auto picture = std::make_shared<std::optional<platform::HttpResult>>();
    co_await Fetch(image, kMaxBannerImageBytes, picture);
    if (!(*picture)->success || (*picture)->body.empty()) {
        platform::Log::Errorf("Logo: no banner picture from {}: {}", image, (*picture)->errorText);
        co_return;
    }
    const std::span<const std::uint8_t> bytes = (*picture)->Bytes();
    // The span points into the reply, which does not outlive this routine, so the shared field
    // takes its own copy of the bytes.
    Common::crossPromotionBannerImage.assign(bytes.begin(), bytes.end());
    // The lobby's banner shows the picture under its address.
    platform::UiPictures::Set(image, bytes);
}

void Logo::ReadBanner(const platform::Json& reply) {
    if (!reply.is_object()) {
        return;
    }
    const auto count = reply.find("notilistcnt");
    const auto list = reply.find("notilist");
    // The count only opens the gate; the array itself drives the loop. A count of 1 with three
    // entries still reads all three.
    if (count == reply.end() || !count->is_number() || count->get<double>() <= 0.0 || list == reply.end() ||
        !list->is_array()) {
        return;
    }
    // The last usable entry wins.
    for (const platform::Json& entry : *list) {
        if (!entry.is_object()) {
            continue;
        }
        const auto url = entry.find("url");
        const auto id = entry.find("id");
        if (url == entry.end() || !url->is_string() || id == entry.end() || !id->is_string()) {
            continue;
        }
        const std::string address = url->get<std::string>() + ".png";
        // The address is checked with its ending added, exactly as it will be stored, and the id
        // before it becomes part of the store link. One bad entry is skipped without losing the
        // others.
        if (!platform::HttpEndpoint::IsWebAddress(address) || !MoreGameCatalogue::IsValidPackageId(id->get<std::string>())) {
            platform::Log::Errorf("Logo: a cross-promotion entry with a bad address or id is dropped");
            continue;
        }
        // Address and link are set together, so picture and target come from the same entry.
        Common::crossPromotionBannerImage_url = address;
        Common::crossPromotionBannerLink_url = "market://details?id=" + id->get<std::string>();
    }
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
