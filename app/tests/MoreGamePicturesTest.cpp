// The more-games panel and the cross-promotion banner show the pictures a server sends, in a real
// window: the catalogue and its pictures come from a loopback web server.
#include "app/tests/DesktopRunFixture.h"

#include "foundation/common/Common.h"
#include "foundation/prefs/Prefs.h"
#include "platform/assets/Json.h"
#include "platform/desktop/PngEncoder.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UIRoot.h"
#include "services/moregame/MoreGameContainer.h"
#include "services/moregame/MoreGameItemContainer.h"
#include "services/moregame/MoreGameManager.h"
#include "services/startup/Logo.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace game {
namespace {

// Any two of these colours differ by more than 0.06, the tolerance in Shows, in at least one
// channel, so one picture cannot pass for another.
const platform::Color kTile(0.9f, 0.1f, 0.8f);
const platform::Color kPanel(0.1f, 0.45f, 0.2f);
const platform::Color kBanner(0.95f, 0.75f, 0.1f);

std::string SolidPng(const platform::Color& colour, int width, int height) {
    platform::Image image(width, height);
    std::vector<std::uint8_t>& pixels = image.Pixels();
    // Each pixel is four bytes: red, green, blue, alpha. The casts cut off fractions, so 0.9
    // becomes 229, or 0.898 when read back, well within the tolerance in Shows. Full alpha keeps
    // what lies behind from mixing in.
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        pixels[at] = static_cast<std::uint8_t>(colour.r * 255.0f);
        pixels[at + 1] = static_cast<std::uint8_t>(colour.g * 255.0f);
        pixels[at + 2] = static_cast<std::uint8_t>(colour.b * 255.0f);
        pixels[at + 3] = 255;
    }
    const std::vector<std::uint8_t> bytes = platform::PngEncoder::Encode(image);
    return std::string(bytes.begin(), bytes.end());
}

// Answers each path it was given; anything else is a 404.
class PictureServer {
public:
    // Returns only once the server is listening, so a test can use Url and Serve straight away.
    PictureServer() {
        server.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on the server's own threads while the test may be calling Serve, so
            // the lock is held until the body has been copied into the response.
            const std::lock_guard lock(mutex);
            const auto found = bodies.find(request.path);
            if (found == bodies.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, request.path.ends_with(".png") ? "image/png" : "application/json");
        });
        // Binding comes before the thread starts, so the port is known by the time anything calls
        // Url. The system picks a free port, which lets several runs share a machine.
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            // No thread has been started yet, so throwing here leaves none to join.
            throw std::runtime_error("the picture server could not bind");
        }
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waiting here means that the first request finds a listening server and that the
        // destructor stops one that is really running.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~PictureServer() {
        // stop() makes listen_after_bind return, which lets join finish. Joining in the
        // destructor's body also means the thread is gone before the members its handler uses are
        // destroyed.
        server.stop();
        thread.join();
    }
    // An empty path gives the bare root of the server, the form SetUp stores in the two server
    // settings.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // A second call for the same path replaces the body, and calls are fine while the server is
    // running.
    void Serve(const std::string& path, std::string body) {
        const std::lock_guard lock(mutex);
        bodies[path] = std::move(body);
    }

private:
    httplib::Server     server;
    int                 port = 0;
    std::thread         thread;
    // Guards bodies, which is shared by the test's thread and the server's.
    std::mutex          mutex;
    std::map<std::string, std::string> bodies;
};

class MoreGamePicturesTest : public DesktopRunFixture {
protected:
    void SetUp() override {
        DesktopRunFixture::SetUp();
        // Without a front end nothing is served or set. TearDown still runs after this return.
        if (!frontEnd) {
            return;
        }
        const std::string self = platform::DeviceInfo::Current().GetAppPackageName();
        // The catalogue takes two steps: this app's own package name leads to a category, and the
        // category leads to the address of its list.
        server.Serve("/moregame/main.json", platform::Json{{"APPS", {{self, "arcade"}}},
                                                          {"CATEGORYS", {{"arcade", server.Url("/list.json")}}}}
                                                .dump());
        // Picture addresses are written without an ending, while the pictures are served under
        // names ending in .png. The bare address is a 404, so a picture shows only if the client
        // adds the ending.
        platform::Json list{{"DENY_APPID", ""}, {"RATE", 100}, {"BG_IMG_URL_ROW", server.Url("/img/panel")},
                            {"GOTIT_IMG_URL", ""}, {"ICONBACK_IMG_URL", ""}, {"MORE_IMG_URL", ""},
                            {"START_IMG_URL", ""}, {"X_IMG_URL", ""}, {"PACKAGE", platform::Json::array()}};
        // One entry and one picture per name, which is where the two tiles expected by the panel
        // test come from.
        for (const char* game : {"one", "two"}) {
            list["PACKAGE"].push_back({{"AOS_PACKAGE", std::string("com.maker.") + game}, {"iOS_APPID", ""},
                                       {"IMG_URL", server.Url(std::string("/img/") + game)},
                                       {"AOS_ALLOW_CONTRY_CODE", ""}, {"AOS_DENY_CONTRY_CODE", ""}});
            server.Serve(std::string("/img/") + game + ".png", SolidPng(kTile, 128, 128));
        }
        // The list is turned into text here, so it has to come after the loop that fills in its
        // packages.
        server.Serve("/list.json", list.dump());
        server.Serve("/img/panel.png", SolidPng(kPanel, 72, 128));
        // The id given here is the one the banner test expects to find again at the end of the
        // store link.
        server.Serve("/TarvExtNotify/ExtNotify.aspx",
                     platform::Json{{"notilistcnt", 1},
                                    {"notilist", {{{"url", server.Url("/img/banner")}, {"id", "com.maker.three"}}}}}
                         .dump());
        server.Serve("/img/banner.png", SolidPng(kBanner, 256, 64));
        // Both settings must be in place before a test opens the lobby or starts the logo's check,
        // or the requests would not come to this server.
        platform::Settings::Current().Set(MoreGameManager::kContentServerSetting, server.Url(""));
        platform::Settings::Current().Set(Logo::kCrossPromotionServerSetting, server.Url(""));
    }
    void TearDown() override {
        // The settings and the fields of Common outlive a test. A banner picture left behind would
        // end the next test's wait for the download at once, before anything had been fetched.
        platform::Settings::Current().Remove(MoreGameManager::kContentServerSetting);
        platform::Settings::Current().Remove(Logo::kCrossPromotionServerSetting);
        Common::isFirstShowMoreGame = false;
        Common::crossPromotionBannerImage.clear();
        Common::crossPromotionBannerImage_url.clear();
        Common::crossPromotionBannerLink_url.clear();
        Common::crossPromotionBannerShowed = false;
        DesktopRunFixture::TearDown();
    }
    // The share of the middle of a widget (its inner half each way) drawn in a colour.
    static float Shows(const platform::Image& picture, const platform::Widget& widget, const platform::Color& colour) {
        // The widget has to sit under a UIRoot, since the projection below depends on it.
        const platform::UIRoot* root = platform::UIRoot::ForObject(widget.GetGameObject());
        const platform::Rect local = widget.LocalRect();
        int hits = 0;
        int samples = 0;
        // Adding 0.05 repeatedly is not exact in floats, so the last step may or may not be taken.
        // The samples are therefore counted instead of being assumed to be 11 x 11.
        for (float fy = 0.25f; fy <= 0.75f; fy += 0.05f) {
            for (float fx = 0.25f; fx <= 0.75f; fx += 0.05f) {
                // Points are chosen in the widget's own space and then transformed, so scaling or
                // turning the widget does not move the samples off it.
                const platform::Vector3 world = widget.GetTransform().TransformPoint(
                    platform::Vector3(local.x + local.width * fx, local.y + local.height * fy, 0.0f));
                const platform::Vector2 screen = root->WorldToScreen(world);
                const platform::Color pixel =
                    picture.PixelFromBottom(static_cast<int>(screen.x), static_cast<int>(screen.y));
                // All three channels must agree to within 0.06, about 15 steps of 255.
                hits += std::fabs(pixel.r - colour.r) < 0.06f && std::fabs(pixel.g - colour.g) < 0.06f &&
                                std::fabs(pixel.b - colour.b) < 0.06f
                            ? 1
                            : 0;
                ++samples;
            }
        }
        return static_cast<float>(hits) / static_cast<float>(samples);
    }

    // Each test gets a fresh server on its own port. As a member of the derived fixture it lives
    // through TearDown and is destroyed before the base class.
    PictureServer server;
};

TEST_F(MoreGamePicturesTest, TheTilesAndThePanelShowTheDownloadedPictures) {
    Common::isFirstShowMoreGame = true;   // the rate gate lets the content through
    OpenLobby();
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/Lobby/MainUI/MainHide/btMoreGame"));
    // An active panel is not enough, because it can be up before it has any tiles. At least one
    // tile must exist as well.
    const auto panelOpen = [] {
        const platform::GameObject* panel = platform::GameObject::Find("UI Root/MoreGame");
        return panel != nullptr && panel->ActiveInHierarchy() &&
               !panel->GetComponentsInChildren<MoreGameItemContainer>().empty();
    };
    ASSERT_TRUE(engine->RunUntil(panelOpen, kPatience));
    engine->RunFrames(2);
    ScreenProbe shot = Shot();
    shot.Save("more_games_panel.png");
    const std::vector<MoreGameItemContainer*> tiles =
        platform::GameObject::Find("UI Root/MoreGame")->GetComponentsInChildren<MoreGameItemContainer>();
    // A fatal check, because with no tiles the loop below would pass without testing anything.
    ASSERT_EQ(tiles.size(), 2u);
    for (const MoreGameItemContainer* tile : tiles) {
        EXPECT_GT(Shows(shot.Picture(), *tile->ItemBGTexture, kTile), 0.9f) << tile->moreGamePackage.aosPackage;
    }
    // Tiles may cover part of the middle of the background, so just over half of the samples is
    // enough here, against nine in ten for a tile.
    const MoreGameContainer& panel = *platform::GameObject::Find("UI Root/MoreGame")->GetComponent<MoreGameContainer>();
    EXPECT_GT(Shows(shot.Picture(), *panel.mainBGTexture, kPanel), 0.5f) << "the panel's background, between the tiles";
}

TEST_F(MoreGamePicturesTest, TheLobbysBannerShowsTheCrossPromotionPicture) {
    engine->LoadSceneImmediate(static_cast<int>(BuildIndex::Logo));
    Logo* logo = ScreenProbe::ByType<Logo>();
    ASSERT_NE(logo, nullptr);
    // The coroutine is started by hand and its result is kept in Common, so it is still there
    // after the lobby replaces the logo scene.
    logo->StartCoroutine(logo->CheckCrossPromotion());
    ASSERT_TRUE(engine->RunUntil([] { return !Common::crossPromotionBannerImage.empty(); }, kPatience));
    // Compared as soon as the picture has arrived, so the link must be set no later than the
    // picture.
    EXPECT_EQ(Common::crossPromotionBannerLink_url, "market://details?id=com.maker.three");
    // A later visit (not the very first play) with the panel already seen shows the banner.
    Prefs::SetBoolean(PrefsKeys::isFirstPlay, false);
    Common::isFirstShowMoreGame = true;
    OpenLobby();
    engine->RunFrames(2);
    const platform::Texture* banner = LobbyMain::instance->crossPromotionBannerTexture.Get();
    ASSERT_NE(banner, nullptr);
    // Checked before the pixels, so a hidden banner is reported as hidden and not as a wrong
    // colour.
    ASSERT_TRUE(banner->GetGameObject().ActiveInHierarchy()) << "the banner is up";
    ScreenProbe shot = Shot();
    shot.Save("cross_promotion_banner.png");
    // The served picture is one solid colour, so the result does not depend on how the banner
    // scales it.
    EXPECT_GT(Shows(shot.Picture(), *banner, kBanner), 0.9f);
}

}  // namespace
}  // namespace game
