/*
 * Shows the local game service's current view as widgets in the overlay and passes button presses
 * back to the service. Sync compares what is built with what the service wants shown, then removes
 * or builds the node tree to suit. The buttons do not touch the widgets: they change the service,
 * and a later Sync acts on its new state.
 */
#include "platform/desktop/GameServiceView.h"

#include "platform/core/GameObject.h"
#include "platform/desktop/OverlayWidgets.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace platform {
namespace {

using ViewKind = LocalGameService::ViewKind;

const Color kDim(0.0f, 0.0f, 0.0f, 0.6f);
const Color kQuiet(0.75f, 0.78f, 0.86f);
constexpr int kBoxWidth = 760;
constexpr int kBoxHeight = 600;
constexpr float kRowStep = 40.0f;
// Rows step down from here: the tenth, index 9, sits at 170 - 9 * 40 = -190, still above the Close
// button at -245. A larger kMaxRows or kRowStep has to keep that room.
constexpr float kFirstRowY = 170.0f;
constexpr float kColumnLeft = -320.0f;
constexpr float kColumnRight = 320.0f;

// The service is looked up at the moment of the press, so a button holds no pointer that could
// outlive it.
void CloseView() {
    if (LocalGameService* service = GameServiceView::Service()) {
        service->CloseView();
    }
}

void AnswerSignIn(bool accept) {
    if (LocalGameService* service = GameServiceView::Service()) {
        accept ? service->AcceptSignIn() : service->CancelSignIn();
    }
}

// Being unlocked takes precedence over any step count. Otherwise 3 steps of 10 read "3 / 10", and
// 3 with a total of zero reads "3 steps".
std::string ProgressText(const GameService::Achievement& achievement) {
    if (achievement.unlocked) {
        return "Unlocked";
    }
    const std::string steps = std::to_string(achievement.currentSteps);
    return achievement.totalSteps > 0 ? steps + " / " + std::to_string(achievement.totalSteps) : steps + " steps";
}

// One line of a list: its text on the left, its value on the right.
void AddRow(Transform& box, int index, const std::string& left, const std::string& right, int depth) {
    const float y = kFirstRowY - static_cast<float>(index) * kRowStep;
    Label& name = OverlayWidgets::AddLabel(box, "Row" + std::to_string(index), left, kColumnLeft, y, 28, depth);
    // The pivots anchor each text at its outer edge, so both columns line up and longer texts grow
    // towards the middle.
    name.pivot = Pivot::Left;
    Label& value = OverlayWidgets::AddLabel(box, "Value" + std::to_string(index), right, kColumnRight, y, 28, depth);
    value.pivot = Pivot::Right;
}

}  // namespace

LocalGameService* GameServiceView::Service() {
    // The cast is made on a pointer, so another kind of service yields null instead of an
    // exception.
    return dynamic_cast<LocalGameService*>(&GameService::Current());
}

// Accepts null, which lets Sync use the service without a further check once this has returned
// true.
bool GameServiceView::Wanted(const LocalGameService* service) {
    return service != nullptr && service->GetShownView().kind != ViewKind::None;
}

void GameServiceView::Sync(Transform& root, const LocalGameService* service) {
    if (!Wanted(service)) {
        OverlayWidgets::Remove(view);
        return;
    }
    const LocalGameService::ShownView& shown = service->GetShownView();
    // Another kind of view or another leaderboard needs other widgets, so the old tree goes first.
    // The build below follows in the same call only if view tests false after Remove.
    if (view && (builtKind != shown.kind || builtBoard != shown.leaderboardId)) {
        OverlayWidgets::Remove(view);
    }
    if (!view) {
        Build(root, shown);
    }
}

void GameServiceView::Build(Transform& root, const LocalGameService::ShownView& shown) {
    // Kept for Sync to compare with; without them it could not tell that the tree no longer fits.
    builtKind = shown.kind;
    builtBoard = shown.leaderboardId;
    GameObject& node = OverlayWidgets::Node(root, std::string(kName), 0.0f, 0.0f);
    view = node;
    OverlayWidgets::AddBackdrop(node.GetTransform(), kDim, kDepth);
    const bool prompt = shown.kind == ViewKind::SignIn;
    // Depths go up from the backdrop at kDepth to the box at kDepth + 1 and its contents at kDepth
    // + 2. The prompt needs only half the height, 300.
    Transform& box = OverlayWidgets::AddSprite(node.GetTransform(), "Box", "UI_POPUP_BG", 0.0f, 0.0f, kBoxWidth,
                                               prompt ? kBoxHeight / 2 : kBoxHeight, kDepth + 1)
                         .GetTransform();
    prompt ? BuildSignIn(box, shown) : BuildList(box, shown);
}

void GameServiceView::BuildSignIn(Transform& box, const LocalGameService::ShownView& shown) {
    OverlayWidgets::AddLabel(box, "Heading", "Sign in to the game service", 0.0f, 90.0f, 36, kDepth + 2);
    OverlayWidgets::AddLabel(box, "Player", "as " + shown.playerName, 0.0f, 30.0f, 30, kDepth + 2, kQuiet);
    OverlayWidgets::AddButton(box, "SignIn", "UI_BTN_YELLOW", "Sign in", -140.0f, -70.0f, 230, 84, kDepth + 2,
                              [] { AnswerSignIn(true); });
    OverlayWidgets::AddButton(box, "Cancel", "UI_BTN_GRAY", "Cancel", 140.0f, -70.0f, 230, 84, kDepth + 2,
                              [] { AnswerSignIn(false); });
}

// Fills the box from the scores or the achievements, in the order the service gives them and cut
// off after kMaxRows. rows is both the index of the next row and the count that decides on the
// message for an empty list.
void GameServiceView::BuildList(Transform& box, const LocalGameService::ShownView& shown) {
    const bool board = shown.kind == ViewKind::Leaderboard;
    OverlayWidgets::AddLabel(box, "Heading", board ? shown.leaderboardTitle : std::string("Achievements"), 0.0f,
                             245.0f, 38, kDepth + 2);
    int rows = 0;
    if (board) {
        for (const GameService::LeaderboardScore& score : shown.scores) {
            if (rows == kMaxRows) {
                break;
            }
            AddRow(box, rows++, std::to_string(score.rank) + ". " + score.playerName, std::to_string(score.value), kDepth + 2);
        }
    } else {
        for (const GameService::Achievement& achievement : shown.achievements) {
            if (rows == kMaxRows) {
                break;
            }
            // An achievement without a name is listed by its id.
            AddRow(box, rows++, achievement.name.empty() ? achievement.id : achievement.name, ProgressText(achievement),
                   kDepth + 2);
        }
    }
    if (rows == 0) {
        OverlayWidgets::AddLabel(box, "Empty", board ? "No scores yet" : "No achievements yet", 0.0f, 40.0f, 30, kDepth + 2, kQuiet);
    }
    OverlayWidgets::AddButton(box, "Close", "UI_BTN_YELLOW", "Close", 0.0f, -245.0f, 230, 76, kDepth + 2, CloseView);
}

}  // namespace platform
