/*
 * Drives the shared message box through its static calls, its buttons and the back key, then
 * checks what is visible, which handlers ran and what is left on the screen's popup stack. The
 * fixture supplies the box, the screen and the engine. The screen itself is the bottom entry of
 * popupMono, so a count of 1 means nothing is open over it and an open box normally makes it 2.
 * Handlers are plain lambdas that record their calls, and most of them must call Hide themselves
 * if they want the box gone.
 */
#include "foundation/tests/UiSceneFixture.h"
#include "platform/ui/UiTestDriver.h"

#include <ostream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using platform::UiTestDriver;

constexpr const char* kAcceptOk = "UI Root/Popup/Frame/Accept/Ok";
constexpr const char* kChooseOk = "UI Root/Popup/Frame/Choose/Ok";
constexpr const char* kChooseCancel = "UI Root/Popup/Frame/Choose/Cancel";

using PopupTest = UiSceneFixture;

// A panel that the lobby opens over whatever is showing.
class Panel : public LobbyMono {
public:
    int closes = 0;
    // Counts the call and leaves the stack alone, so a panel goes away only if something else
    // takes it off.
    void Close(PopupStack&) override { ++closes; }
};

TEST_F(PopupTest, TheSceneStartsWithTheBoxHiddenAndWithoutSceneHandlers) {
    EXPECT_FALSE(box->isShow);
    EXPECT_FALSE(Shown(box->goPopup));
    EXPECT_EQ(screen->popupMono.Count(), 1);
    // The box is registered while still hidden; the static calls find it through this reference.
    EXPECT_EQ(LobbyPopup::_instance.Get(), box);
}

TEST_F(PopupTest, AQuestionAfterAnIconNoticeShowsThePlainLabel) {
    // Passing a sprite name selects the label beside the icon instead of the plain one.
    LobbyPopup::SetAcceptPopup("+15", [] { LobbyPopup::Hide(); }, "UI_SHOP_CRYSTAL_01");
    EXPECT_TRUE(Shown(box->lbContentIcon));
    EXPECT_FALSE(Shown(box->lbContent));
    EXPECT_EQ(box->lbContentIcon->Text(), "+15");
    EXPECT_EQ(box->contentIcon->spriteName, "UI_SHOP_CRYSTAL_01");

    LobbyPopup::Hide();
    // No sprite name this time, so the label choice of the earlier notice must be undone, or both
    // labels would be visible.
    LobbyPopup::SetChoosePopup("Buy?", [] {}, [] {});

    EXPECT_TRUE(Shown(box->lbContent));
    EXPECT_FALSE(Shown(box->lbContentIcon));
    EXPECT_EQ(box->lbContent->Text(), "Buy?");
    EXPECT_TRUE(Shown(box->goChoose));
    EXPECT_FALSE(Shown(box->goAccept));
}

// Every way a player closes the box: its buttons and the back key, on a notice and on a question.
// Each runs one handler once, takes the box off the stack, and leaves the next back key to the
// screen below.
struct CloseCase {
    const char*         why;
    bool                question;
    bool                handlersHide;   // the callers' handlers hide the box; one that does not still closes it
    const char*         press;          // none: the back key
    // Handler names expected, in order. A single entry also shows that the other button's handler
    // stayed silent.
    std::vector<std::string> ran;
};

// GoogleTest finds this by argument-dependent lookup and prints the sentence for a failing case
// instead of the struct's raw bytes.
void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.why;
}

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
struct PopupClose : PopupTest, ::testing::WithParamInterface<CloseCase> {};

TEST_P(PopupClose, RunsItsOneHandlerAndGivesTheStackBack) {
    const CloseCase& c = GetParam();
    std::vector<std::string> ran;
    // Builds a named handler. The name is copied because this parameter ends when the outer lambda
    // returns, while ran and c live on in the test body through both key presses.
    const auto handler = [&ran, &c](const char* name) {
        return [&ran, &c, name] {
            ran.push_back(name);
            if (c.handlersHide) {
                LobbyPopup::Hide();
            }
        };
    };
    if (c.question) {
        LobbyPopup::SetChoosePopup("Quit?", handler("ok"), handler("cancel"));
    } else {
        LobbyPopup::SetAcceptPopup("Saved", handler("ok"));
    }
    // The screen plus the box. The remaining steps mean nothing without this, hence the assertion
    // that stops the test.
    ASSERT_EQ(screen->popupMono.Count(), 2);

    if (c.press == nullptr) {
        UiTestDriver::BackKey();
    } else {
        ASSERT_TRUE(UiTestDriver::PressButton(c.press)) << c.press;
    }
    EXPECT_EQ(ran, c.ran) << c.why;
    EXPECT_FALSE(box->isShow) << c.why;
    EXPECT_FALSE(Shown(box->goPopup)) << c.why;
    EXPECT_EQ(screen->popupMono.Count(), 1) << c.why;
    EXPECT_EQ(screen->popupMono.Peek(), screen) << c.why;

    UiTestDriver::BackKey();   // only the screen is left: its own close
    // Exactly one close shows that a back key used on the box did not reach the screen as well;
    // that would have made it 2.
    EXPECT_EQ(screen->bottomCloses, 1) << c.why;
    EXPECT_EQ(ran, c.ran) << c.why << ": nothing runs twice";
}

// The two flags are question and handlersHide. In the third row the handler leaves the box open,
// so the closing has to come from the box's own back key handling.
INSTANTIATE_TEST_SUITE_P(Box, PopupClose, ::testing::Values(
    CloseCase{"OK on a notice", false, true, kAcceptOk, {"ok"}},
    CloseCase{"the back key on a notice runs its OK", false, true, nullptr, {"ok"}},
    CloseCase{"the back key closes a notice whose handler does not hide it", false, false, nullptr, {"ok"}},
    CloseCase{"OK on a question", true, true, kChooseOk, {"ok"}},
    CloseCase{"Cancel on a question", true, true, kChooseCancel, {"cancel"}},
    CloseCase{"the back key on a question runs its Cancel, never its OK", true, true, nullptr, {"cancel"}}));

// The stack is screen, shop, box. If the second Hide popped whatever was on top, the shop would go
// too and the count would be 1 instead of 2.
TEST_F(PopupTest, TwoHidesPopOnce) {
    Panel& shop = engine.ActiveScene().CreateObject("Shop").AddComponent<Panel>();
    screen->popupMono.Push(shop);
    LobbyPopup::SetAcceptPopup("Hello", [] {});
    EXPECT_EQ(screen->popupMono.Count(), 3);

    LobbyPopup::Hide();
    LobbyPopup::Hide();

    EXPECT_EQ(screen->popupMono.Count(), 2);
    EXPECT_EQ(screen->popupMono.Peek(), &shop);
}

TEST_F(PopupTest, ShowingTwiceWhileOpenPushesOnce) {
    LobbyPopup::SetAcceptPopup("One", [] {});
    // The box is already on the stack, so this call changes only its content. A second push would
    // make the count 3 and leave an entry behind after one Hide.
    LobbyPopup::SetChoosePopup("Two", [] {}, [] {});
    EXPECT_EQ(screen->popupMono.Count(), 2);
    LobbyPopup::Hide();
    EXPECT_EQ(screen->popupMono.Count(), 1);
}

// The stack is screen, box, cashShop, so Hide has to remove the middle entry. Popping the top
// would close the shop and leave a hidden box to swallow a later back key.
TEST_F(PopupTest, HideTakesTheBoxOffEvenWhenAPanelWasOpenedOverIt) {
    LobbyPopup::SetAcceptPopup("Not enough gold", [] {});
    Panel& cashShop = engine.ActiveScene().CreateObject("CashShop").AddComponent<Panel>();
    screen->popupMono.Push(cashShop);

    LobbyPopup::Hide();

    EXPECT_EQ(screen->popupMono.Count(), 2);
    EXPECT_EQ(screen->popupMono.Peek(), &cashShop);
    EXPECT_FALSE(screen->popupMono.Contains(*box));
}

TEST_F(PopupTest, ABoxShownAgainReplacesItsHandlersSoOnePressActsOnce) {
    int first = 0;
    int second = 0;
    LobbyPopup::SetAcceptPopup("First", [&first] { ++first; });
    // Handlers are replaced, not added to those of the first call; otherwise one press would raise
    // both counters.
    LobbyPopup::SetAcceptPopup("Second", [&second] { ++second; LobbyPopup::Hide(); });
    EXPECT_TRUE(UiTestDriver::PressButton(kAcceptOk));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // A question over a notice shows only the question's buttons.
    LobbyPopup::SetAcceptPopup("Notice", [&first] { ++first; });
    LobbyPopup::SetChoosePopup("Question", [] {}, [] {});
    EXPECT_FALSE(Shown(box->goAccept));
    EXPECT_TRUE(Shown(box->goChoose));
    // The notice's button is emptied as well as hidden, so its old handler is no longer attached.
    EXPECT_TRUE(box->btAccept->onClick.Empty());
}

// The first handler changes the box while its own click is still being delivered. The count goes
// from 2 to 1 with Hide and back to 2 with the new notice, and the new handler must not be run by
// the click already under way.
TEST_F(PopupTest, AHandlerThatShowsTheNextBoxKeepsItOpenAndItsHandlerWaitsForTheNextPress) {
    std::vector<std::string> ran;
    LobbyPopup::SetChoosePopup(
        "Watch an ad?",
        [&] {
            ran.push_back("ok");
            LobbyPopup::Hide();
            LobbyPopup::SetAcceptPopup("Thanks", [&] { ran.push_back("thanks"); LobbyPopup::Hide(); });
        },
        [&] { ran.push_back("cancel"); LobbyPopup::Hide(); });

    EXPECT_TRUE(UiTestDriver::PressButton(kChooseOk));
    EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(box->isShow);
    EXPECT_EQ(box->lbContent->Text(), "Thanks");
    EXPECT_EQ(screen->popupMono.Count(), 2);

    UiTestDriver::BackKey();   // the new notice answers the key, once
    EXPECT_EQ(ran, (std::vector<std::string>{"ok", "thanks"}));
    EXPECT_EQ(screen->popupMono.Count(), 1);
}

// Here the handler shows the next box without hiding the first. The back key normally closes a box
// whose handler left it open, so that closing step has to recognise that a new box was shown
// meanwhile and spare it.
TEST_F(PopupTest, ABackKeyHandlerThatShowsANewBoxLeavesThatBoxOpen) {
    int cancels = 0;
    LobbyPopup::SetChoosePopup("Leave?", [] {}, [&cancels] {
        ++cancels;
        LobbyPopup::SetAcceptPopup("Stayed", [] { LobbyPopup::Hide(); });
    });
    UiTestDriver::BackKey();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(box->isShow);
    EXPECT_TRUE(Shown(box->goAccept));
    EXPECT_EQ(screen->popupMono.Count(), 2);
}

TEST_F(PopupTest, WithoutARegisteredBoxTheStaticCallsDoNothing) {
    // Destroyed at once, so the registration is gone before the next line. The fixture's box
    // pointer must not be used after this.
    platform::Object::DestroyImmediate(&box->GetGameObject());
    int ran = 0;
    LobbyPopup::SetAcceptPopup("x", [&ran] { ++ran; });
    LobbyPopup::SetChoosePopup("x", [&ran] { ++ran; }, [&ran] { ++ran; });
    LobbyPopup::Hide();
    UiTestDriver::BackKey();
    EXPECT_EQ(ran, 0);
    // With no box to answer it, the back key goes straight to the screen.
    EXPECT_EQ(screen->bottomCloses, 1);
}

TEST_F(PopupTest, ABoxWithoutAScreenShowsButIsNeverOnAStack) {
    // The box reaches the popup stack through this reference. Without it there is no push, and
    // Hide must not pop an entry the box never added.
    box->lobbyMain.Reset();
    LobbyPopup::SetAcceptPopup("Alone", [] {});
    EXPECT_TRUE(box->isShow);
    EXPECT_EQ(screen->popupMono.Count(), 1);
    LobbyPopup::Hide();
    EXPECT_EQ(screen->popupMono.Count(), 1);
}

TEST_F(PopupTest, DefaultCloseRunsTheCloseButtonsHandlers) {
    // A plain LobbyMono, because Panel overrides Close and would bypass the default behaviour
    // under test.
    LobbyMono& options = engine.ActiveScene().CreateObject("Options").AddComponent<LobbyMono>();
    int closed = 0;
    platform::Button& close = engine.ActiveScene().CreateObject("Close").AddComponent<platform::Button>();
    // The default Close only fires this button's handlers; taking the panel off the stack is left
    // to them.
    close.onClick.Add([&] { ++closed; screen->popupMono.Pop(); });
    options.btClose = platform::Ref<platform::Button>(close);
    screen->popupMono.Push(options);

    UiTestDriver::BackKey();

    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen->popupMono.Count(), 1);
}

// Pop refuses when one entry is left, returning null and logging, so that there is still a screen
// to answer the back key.
TEST_F(PopupTest, TheBottomOfTheStackIsNeverPopped) {
    const platform::LogCapture log;
    EXPECT_EQ(screen->popupMono.Pop(), nullptr);
    EXPECT_EQ(screen->popupMono.Count(), 1);
    EXPECT_TRUE(log.Contains("bottom"));
}

}  // namespace
}  // namespace game::testing
