/*
 * Types a coupon code into the lobby's popup through SDL's event queue and follows it from the
 * field's value to the label, the caret's pixels and the crystals paid out. The helpers that type
 * and press keys just queue events, so nothing changes until the test runs frames. Field and Shown
 * look their objects up by path at each call, as the popup closes and opens again halfway. The
 * second half pastes the same code, which has been used by then.
 */
#include "app/tests/DesktopRunFixture.h"

#include "foundation/profile/GameDataMgr.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <string>

namespace game {
namespace {

constexpr const char* kCouponButton = "UI Root/Lobby/MainUI/MainHide/btCoupon";
constexpr const char* kCouponInput = "UI Root/CouponPopup/Frame/Input";
constexpr const char* kCouponLabel = "UI Root/CouponPopup/Frame/Input/Label";
constexpr const char* kMessage = "UI Root/Popup/Frame/Content";
constexpr const char* kMessageOk = "UI Root/Popup/Frame/Accept/Ok";

// The keyboard and the input method, as SDL's event queue hands them to the game.
struct DesktopRunTypingTest : DesktopRunFixture {
    // Queues committed text. The event starts zeroed and the copy leaves the last byte alone, so
    // the text stays terminated; anything longer than the buffer is cut.
    static void Text(const char* typed) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The window is found through the current GL context, so the game's context has to be
        // current on the calling thread.
        event.text.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        std::strncpy(event.text.text, typed, sizeof(event.text.text) - 1);
        SDL_PushEvent(&event);
    }
    // Queues text that the input method is still composing; it is not part of the field's value
    // yet. An empty string ends the composition.
    static void Composing(const char* text, int cursor) {
        SDL_Event event{};
        event.type = SDL_TEXTEDITING;
        event.edit.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        std::strncpy(event.edit.text, text, sizeof(event.edit.text) - 1);
        event.edit.start = cursor;
        SDL_PushEvent(&event);
    }
    // Queues a key going down and up again. SDL copies a pushed event, so one struct serves for
    // both. The keycode stays zero, which means the key is recognised by its scancode alone.
    static void Press(SDL_Scancode key, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = key;
        event.key.keysym.mod = modifiers;
        event.key.state = SDL_PRESSED;
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        SDL_PushEvent(&event);
    }
    // Clicks the field with the mouse, where the window shows it.
    void ClickField() {
        const std::optional<platform::Vector2> field = platform::UiTestDriver::ScreenPointOf(kCouponInput);
        ASSERT_TRUE(field.has_value());
        MoveMouse(*field);
        engine->RunFrames(1);
        MouseButton(true);
        engine->RunFrames(1);
        MouseButton(false);
        engine->RunFrames(2);
    }
    // Nothing is checked here: call it while the popup and its field exist.
    static platform::UIInput& Field() {
        return *platform::GameObject::Find(kCouponInput)->GetComponent<platform::UIInput>();
    }
    static std::string Shown(const char* path) {
        return platform::GameObject::Find(path)->GetComponent<platform::Label>()->Text();
    }
    // The share of the caret bar's pixels that show its colour.
    float CaretDrawn() {
        const platform::GameObject* label = platform::GameObject::Find(kCouponLabel);
        // The caret is taken to be the label's first child. No child, no texture or an inactive
        // caret gives a share of 0.
        const platform::GameObject* caret = label->GetTransform().ChildCount() > 0
                                                ? &label->GetTransform().GetChild(0)->GetGameObject()
                                                : nullptr;
        const platform::Texture* bar = caret != nullptr ? caret->GetComponent<platform::Texture>() : nullptr;
        if (bar == nullptr || !caret->ActiveInHierarchy()) {
            return 0.0f;
        }
        const platform::UIRoot& root = *platform::UIRoot::ForObject(*caret);
        const auto corners = bar->WorldCorners();
        const platform::Vector2 low = root.WorldToScreen(corners[0]);
        const platform::Vector2 high = root.WorldToScreen(corners[2]);
        ScreenProbe probe = Shot();
        int lit = 0;
        int total = 0;
        // Rows are trimmed at both ends to stay clear of half-covered edges: from 100.3 to 120.8
        // it reads rows 102 to 118. Columns are rounded outwards because the bar is narrow: from
        // 10.4 to 12.2 it reads 10, 11 and 12.
        for (int y = static_cast<int>(std::ceil(low.y)) + 1; y < static_cast<int>(high.y) - 1; ++y) {
            for (int x = static_cast<int>(std::floor(low.x)); x < static_cast<int>(std::ceil(high.x)); ++x) {
                const platform::Color pixel = probe.Picture().PixelFromBottom(x, y);
                ++total;
                // The three channel differences are added up, so a slightly blended pixel still
                // counts as the caret's colour.
                lit += std::abs(pixel.r - bar->color.r) + std::abs(pixel.g - bar->color.g) + std::abs(pixel.b - bar->color.b) <
                               0.3f
                           ? 1
                           : 0;
            }
        }
        // A bar too low to leave a row after the trimming gives 0 instead of a division by zero.
        return total > 0 ? static_cast<float>(lit) / static_cast<float>(total) : 0.0f;
    }
};

TEST_F(DesktopRunTypingTest, ACouponTypedThroughTheWindowWithItsEditingKeysIsRedeemedByEnter) {
    OpenLobby();
    // The reward is checked against this balance, so the test does not depend on what the profile
    // starts with.
    const int crystals = GameDataMgr::playerData.crystal;
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kCouponButton));
    engine->RunFrames(2);
    EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE) << "keys are keys until a field is clicked";
    ClickField();
    ASSERT_TRUE(Field().IsSelected());
    EXPECT_EQ(SDL_IsTextInputActive(), SDL_TRUE) << "the field asks SDL for text and the input method";
    EXPECT_GT(CaretDrawn(), 0.5f) << "the caret shows in the empty field";

    Text("fiRst");
    Text("plaX");
    engine->RunFrames(2);
    EXPECT_EQ(Field().Value(), "FIRSTPLAX") << "typed, and upper-cased as it changes";
    // Backspace drops the X and leaves FIRSTPLA. Two steps left put the caret before the L, and
    // Delete removes it, giving FIRSTPA. End then puts the caret behind the A again.
    Press(SDL_SCANCODE_BACKSPACE);
    Press(SDL_SCANCODE_LEFT);
    Press(SDL_SCANCODE_LEFT);
    Press(SDL_SCANCODE_DELETE);
    Press(SDL_SCANCODE_END);
    engine->RunFrames(2);
    EXPECT_EQ(Field().Value(), "FIRSTPA");
    // One step left from the end stands before the A, so the L goes back between P and A.
    Press(SDL_SCANCODE_LEFT);
    Text("l");
    engine->RunFrames(2);
    EXPECT_EQ(Field().Value(), "FIRSTPLA") << "typed where the caret stood";
    Press(SDL_SCANCODE_END);
    // The composed letter shows in lower case; it is upper-cased once it is committed.
    Composing("y", 1);
    engine->RunFrames(2);
    EXPECT_EQ(Shown(kCouponLabel), "FIRSTPLAy") << "the input method's composition shows before it commits";
    // The composition is cleared before the letter is committed, so the label ends up with one Y
    // and not a composed one beside it.
    Composing("", 0);
    Text("y");
    engine->RunFrames(2);
    EXPECT_EQ(Shown(kCouponLabel), "FIRSTPLAY");
    EXPECT_GT(CaretDrawn(), 0.5f) << "the caret after the text";
    Shot().Save("coupon-typed.png");

    Press(SDL_SCANCODE_RETURN);
    engine->RunFrames(2);
    EXPECT_EQ(GameDataMgr::playerData.crystal, crystals + 20) << "Enter submits the code";
    EXPECT_EQ(Shown(kMessage), "20 crystals have been given.");
    EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE) << "the field is gone with its popup";
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kMessageOk));
    engine->RunFrames(2);

    // Pasting reaches the field too; the code is used up now.
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kCouponButton));
    engine->RunFrames(2);
    ClickField();
    // Lower case and a line break on purpose: the paste has to go through the same upper-casing as
    // typing and lose the break.
    ASSERT_EQ(SDL_SetClipboardText("firstplay\n"), 0);
    Press(SDL_SCANCODE_V, KMOD_LCTRL);
    engine->RunFrames(2);
    EXPECT_EQ(Field().Value(), "FIRSTPLAY") << "pasted without its line break";
    // The keypad's Enter this time, so both Enter keys are shown to submit.
    Press(SDL_SCANCODE_KP_ENTER);
    engine->RunFrames(2);
    EXPECT_EQ(Shown(kMessage), "There is no such coupon number.\nPlease check it and enter it again.");
    // A used code is answered like an unknown one and pays nothing, so the balance stays at the
    // first reward.
    EXPECT_EQ(GameDataMgr::playerData.crystal, crystals + 20);
}

}  // namespace
}  // namespace game
