/*
 * Judges the shop by its rendered pixels: whether models fill and centre on their tiles, whether
 * the inventory slots stay uncovered, and whether the lobby shows through the list. ScreenRect
 * turns a widget into a pixel rectangle, and the tests scan a ScreenProbe's picture inside it,
 * comparing colours with Near. ModelOf separates a model from its tile by colour alone, so it
 * depends on the tile having one plain background. OpenShop comes first in each test, as the tabs
 * and the tile lists are reached through the open lobby.
 */
#include "app/tests/DesktopRunFixture.h"

#include "foundation/profile/GameDataMgr.h"
#include "lobby/ItemShop.h"
#include "lobby/ShopItem.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using platform::Color;
using platform::Vector2;

constexpr const char* kShopButton = "UI Root/ItemShop/ShopButton/btShop";
constexpr const char* kTabs = "UI Root/ItemShop/Tabs/";
constexpr const char* kLoadButton = "UI Root/Lobby/MainUI/btLoadGameStart";
constexpr float kSame = 0.06f;                  // per channel: the same pixel, give or take rounding

// Each channel must be within the tolerance on its own, and alpha is ignored. At 0.06, reds of
// 0.50 and 0.54 match, but 0.50 and 0.60 do not, however close green and blue are.
bool Near(const Color& a, const Color& b, float tolerance) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

// A widget's rectangle on the screen, in pixels from the bottom-left corner.
struct ScreenRect {
    Vector2             low;
    Vector2             high;

    // Corners 0 and 2 lie diagonally opposite and serve as the low and high ends. The root is
    // dereferenced without a check, so the widget must sit under a UIRoot.
    static ScreenRect   Of(const platform::Widget& widget) {
                            const platform::UIRoot& root = *platform::UIRoot::ForObject(widget.GetGameObject());
                            const auto corners = widget.WorldCorners();
                            return {root.WorldToScreen(corners[0]), root.WorldToScreen(corners[2])};
                        }
    // A positive value shrinks the rectangle and a negative one grows it: a span of 10 to 20
    // becomes 8 to 22 with -2.
    ScreenRect          Inset(float pixels) const { return {low + Vector2(pixels, pixels), high - Vector2(pixels, pixels)}; }
    // The low edge is inside and the high edge outside, so rectangles that touch do not share a
    // pixel.
    bool                Contains(int x, int y) const {
                            return x >= low.x && x < high.x && y >= low.y && y < high.y;
                        }
    float               Width() const { return high.x - low.x; }
    float               Height() const { return high.y - low.y; }
    Vector2             Centre() const { return (low + high) * 0.5f; }
};

// Where a tile's model shows: the pixels of the tile, clear of its lock and badge, that are
// not its background.
struct ModelPixels {
    int                 count = 0;
    // The bounds start inside out, so the first pixel found sets both ends through min and max.
    // Until then the width is negative, which is why Extent looks at the count first.
    ScreenRect          bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
};

struct DesktopRunShopTest : DesktopRunFixture {
    void OpenShop() {
        OpenLobby();
        engine->RunFor(1.0);
        ASSERT_TRUE(platform::UiTestDriver::PressButton(kShopButton));
        engine->RunFor(1.0);
    }
    void OpenTab(const char* tab) {
        ASSERT_TRUE(platform::UiTestDriver::Click(std::string(kTabs) + tab));
        engine->RunFor(0.5);
    }
    // Follows the lobby's instance to its shop without checks, so it may be used only once the
    // lobby is open.
    static ItemShop& Shop() { return *LobbyMain::instance->itemShop; }

    // How much of the tile the model spans, the longer way.
    static float        Extent(const ModelPixels& model, const ShopItem& tile) {
                            if (model.count == 0) {
                                return 0.0f;
                            }
                            const ScreenRect frame = ScreenRect::Of(*tile.GetComponent<platform::Widget>());
                            // A model 60 by 30 pixels in a tile 100 by 120 gives the larger of 0.6
                            // and 0.25, so a long thin model is judged by its long side.
                            return std::max(model.bounds.Width() / frame.Width(), model.bounds.Height() / frame.Height());
                        }
    // Counts the pixels that differ from the tile's background and grows the bounds around them.
    // The six-pixel inset keeps the tile's edge from being taken for part of the model.
    static ModelPixels ModelOf(ScreenProbe& probe, const ShopItem& tile) {
        const ScreenRect frame = ScreenRect::Of(*tile.GetComponent<platform::Widget>()).Inset(6.0f);
        std::vector<ScreenRect> covers;
        for (const platform::GameObject* cover : {tile.lockObject.Get(), tile.abillityIcon.Get()}) {
            // A hidden lock or badge covers nothing and is left out. Visible ones are grown by two
            // pixels so that their soft edges are not counted as model.
            if (cover != nullptr && cover->ActiveInHierarchy()) {
                covers.push_back(ScreenRect::Of(*cover->GetComponent<platform::Widget>()).Inset(-2.0f));
            }
        }
        // The tile's own colour, read where no model reaches: just inside its bottom-left corner.
        const Color background = probe.Picture().PixelFromBottom(static_cast<int>(frame.low.x) + 4, static_cast<int>(frame.low.y) + 4);
        ModelPixels model;
        for (int y = static_cast<int>(frame.low.y); y < static_cast<int>(frame.high.y); ++y) {
            for (int x = static_cast<int>(frame.low.x); x < static_cast<int>(frame.high.x); ++x) {
                const bool covered = std::any_of(covers.begin(), covers.end(), [x, y](const ScreenRect& r) { return r.Contains(x, y); });
                if (covered || Near(probe.Picture().PixelFromBottom(x, y), background, kSame)) {
                    continue;
                }
                ++model.count;
                model.bounds.low = Vector2(std::min(model.bounds.low.x, static_cast<float>(x)), std::min(model.bounds.low.y, static_cast<float>(y)));
                // Adding one makes the high bound the far edge of the pixel: a single pixel at x =
                // 7 spans 7 to 8 and has width 1.
                model.bounds.high = Vector2(std::max(model.bounds.high.x, static_cast<float>(x + 1)), std::max(model.bounds.high.y, static_cast<float>(y + 1)));
            }
        }
        return model;
    }
};

// Takes several shots of each tab and keeps, for each tile, the one in which its model spans most,
// because a turning model can look narrow in a single shot. The size and centring checks then run
// on those best readings.
TEST_F(DesktopRunShopTest, EveryShopModelIsFramedInTheMiddleOfItsTile) {
    OpenShop();
    struct Case {
        const char*     tab;
        int             list;
    };
    const Case cases[] = {
        {"Pet", ItemShop::kPetTab}, {"Gun", ItemShop::kWeaponTab}, {"Character", ItemShop::kCharacterTab}, {"Skill", ItemShop::kSkillTab}};
    constexpr int kShots = 4;                   // over a fifth of a turn: an owned model turns
    for (const Case& c : cases) {
        OpenTab(c.tab);
        // Readings are matched to tiles by index, so a tab must list the same tiles in the same
        // order in each shot.
        std::vector<ModelPixels> best(Shop().Tiles(c.list).size());
        for (int shot = 0; shot < kShots; ++shot) {
            ScreenProbe probe = Shot();
            if (shot == 0) {
                probe.Save(std::string("shop-tiles-") + c.tab + ".png");
            }
            const std::vector<ShopItem*> tiles = Shop().Tiles(c.list);
            for (std::size_t index = 0; index < tiles.size(); ++index) {
                const ModelPixels model = ModelOf(probe, *tiles[index]);
                // An empty reading has extent 0 and never replaces a stored one; on a tie the
                // earlier shot stays.
                if (Extent(model, *tiles[index]) > Extent(best[index], *tiles[index])) {
                    best[index] = model;
                }
            }
            engine->RunFor(0.5);
        }
        const std::vector<ShopItem*> tiles = Shop().Tiles(c.list);
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            const ShopItem& tile = *tiles[index];
            SCOPED_TRACE(std::string(c.tab) + " " + tile.value);
            const ScreenRect frame = ScreenRect::Of(*tile.GetComponent<platform::Widget>());
            if (frame.low.y < 0.0f) {
                continue;   // a row scrolled out of the list's view
            }
            const ModelPixels& model = best[index];
            ASSERT_GT(model.count, 60) << "the model shows";
            // Framed: it spans much of the tile one way or the other, and sits in its middle.
            EXPECT_TRUE(model.bounds.Width() > 0.45f * frame.Width() || model.bounds.Height() > 0.45f * frame.Height())
                << model.bounds.Width() << " x " << model.bounds.Height() << " of " << frame.Width() << " x " << frame.Height();
            // The model's centre may be off by less than a fifth of the tile: in a tile from 0 to
            // 100 it must lie between 30 and 70.
            EXPECT_LT(std::fabs(model.bounds.Centre().x - frame.Centre().x), 0.2f * frame.Width());
            EXPECT_LT(std::fabs(model.bounds.Centre().y - frame.Centre().y), 0.2f * frame.Height());
        }
    }
}

TEST_F(DesktopRunShopTest, TheTabColumnLeavesTheInventorySlotsInView) {
    OpenShop();
    ScreenProbe probe = Shot();
    for (const char* path : {"UI Root/Lobby/MainUI/SlotItems/Slot0", "UI Root/Lobby/MainUI/SlotItems/Slot1",
                             "UI Root/Lobby/MainUI/SlotItems/Slot2", "UI Root/Lobby/MainUI/SlotSkill/Slot"}) {
        SCOPED_TRACE(path);
        const platform::Widget* slot = ScreenProbe::WidgetNamed(path);
        ASSERT_NE(slot, nullptr);
        // The slot's face, whatever dims it, is one colour from edge to edge unless something covers it.
        const ScreenRect face = ScreenRect::Of(*slot).Inset(5.0f);
        // The pixel in the middle sets the expected colour. A tab over part of the face leaves two
        // differing areas, so the count drops whichever of them holds the middle.
        const Vector2 middle = face.Centre();
        const Color colour = probe.Picture().PixelFromBottom(static_cast<int>(middle.x), static_cast<int>(middle.y));
        int same = 0;
        int total = 0;
        for (int y = static_cast<int>(face.low.y); y < static_cast<int>(face.high.y); ++y) {
            for (int x = static_cast<int>(face.low.x); x < static_cast<int>(face.high.x); ++x) {
                ++total;
                same += Near(probe.Picture().PixelFromBottom(x, y), colour, kSame) ? 1 : 0;
            }
        }
        // A face of 40 by 40 pixels has 1600, of which more than 1520 must match. A face with no
        // pixels fails too, since 0 is not greater than 0.
        EXPECT_GT(static_cast<float>(same), 0.95f * static_cast<float>(total)) << "no tab over the slot";
    }
}

// Takes one shot with the load-game button active and one with it inactive, then compares the
// pixels in its rectangle. If the list hides the button fully, switching it off changes nothing
// there.
TEST_F(DesktopRunShopTest, NothingOfTheLobbyShowsThroughTheTileList) {
    GameDataMgr::LoadData();
    GameDataMgr::UserDirectSaveData();   // the load-game button shows
    OpenShop();
    platform::GameObject* load = platform::GameObject::Find(kLoadButton);
    // The button has to be active at this point; if it were hidden already, both shots would be
    // alike and the test would pass without proving anything.
    ASSERT_TRUE(load != nullptr && load->ActiveInHierarchy());
    const ScreenRect button = ScreenRect::Of(*load->GetComponent<platform::Widget>());
    const ScreenProbe with = Shot();
    load->SetActive(false);
    // One frame is enough for the change to be drawn, and it leaves the rest of the picture little
    // time to move between the shots.
    engine->RunFrames(1);
    const ScreenProbe without = Shot();
    load->SetActive(true);
    int differing = 0;
    for (int y = static_cast<int>(button.low.y); y < static_cast<int>(button.high.y); ++y) {
        for (int x = static_cast<int>(button.low.x); x < static_cast<int>(button.high.x); ++x) {
            // The tolerance is tighter than kSame so that a faint trace counts: a channel that
            // differs by 0.03 would pass there but is a differing pixel here.
            differing += Near(with.Picture().PixelFromBottom(x, y), without.Picture().PixelFromBottom(x, y), 0.02f) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0) << "pixels of the load-game button seen through the list and its tiles";
}

}  // namespace
}  // namespace game
