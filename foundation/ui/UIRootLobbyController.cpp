/*
 * Chooses between fitting height and fitting width for a set of UI roots by comparing the screen's
 * aspect with kWideAspect. Awake settles the list of roots and the remembered size, Start applies
 * the first fit and the notch offsets, and OnResetScreen repeats the fit later. Update and the
 * focus callback call it only where the screen's size is followed, with defaultWidth and
 * defaultHeight as the size last handled.
 */
#include "foundation/ui/UIRootLobbyController.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"

#include <cmath>

namespace game {
namespace {

// Keeps the two flags opposite, so exactly one dimension is fitted.
void SetFitHeight(platform::UIRoot& root, bool fitHeight) {
    root.fitHeight = fitHeight;
    root.fitWidth = !fitHeight;
}

// Adds to the present offset, so each call moves the anchors further.
void Shift(const std::vector<platform::Ref<platform::UIAnchor>>& anchors, const platform::Vector2& offset) {
    for (const platform::Ref<platform::UIAnchor>& anchor : anchors) {
        if (platform::UIAnchor* target = anchor.Get()) {
            target->pixelOffset += offset;
        }
    }
}

}  // namespace

float UIRootLobbyController::AspectRatio(int width, int height) {
    // Cutting to three decimals makes 1920 x 1080 equal to kWideAspect instead of slightly above
    // it; 2340 x 1080 gives 2.166 and counts as wide.
    return std::floor(static_cast<float>(width) / static_cast<float>(height) * 1000.0f) / 1000.0f;
}

void UIRootLobbyController::Awake() {
    if (uiRoot.empty()) {
        CollectSceneRoots();
    }
    // A size given in the fields is kept. If it differs from the real screen, the first watched
    // Update sees a change and lays out again.
    if (defaultWidth == 0.0f) {
        defaultWidth = static_cast<float>(platform::Screen::Width());
    }
    if (defaultHeight == 0.0f) {
        defaultHeight = static_cast<float>(platform::Screen::Height());
    }
}

// The scene's UI roots in scene order, hidden ones too (the pause, revival and result screens
// are each a root of their own, shown only when needed).
void UIRootLobbyController::CollectSceneRoots() {
    // Looks only at the scene's top-level objects; a UIRoot nested below another object is not
    // collected.
    for (platform::GameObject* object : GetGameObject().GetScene().RootObjects()) {
        if (platform::UIRoot* root = object->GetComponent<platform::UIRoot>()) {
            uiRoot.emplace_back(*root);
        }
    }
}

void UIRootLobbyController::Start() {
    const bool notched = Ask(isiPhoneXDevice);
    // On other screens nothing is written here, and the roots keep the fit they came with.
    if (AspectRatio(platform::Screen::Width(), platform::Screen::Height()) > kWideAspect || notched) {
        for (const platform::Ref<platform::UIRoot>& root : uiRoot) {
            if (platform::UIRoot* target = root.Get()) {
                SetFitHeight(*target, true);
            }
        }
        if (notched) {
            // Done from Start alone: a second pass would take a left anchor from 100 to 200 pixels
            // inward.
            MoveNotchAnchors();
        }
    }
    if (Ask(isGalaxyfoldable)) {
        OnResetScreen();
    }
}

void UIRootLobbyController::MoveNotchAnchors() const {
    for (const auto* side : {&topLeft, &left, &bottomLeft}) {
        Shift(*side, platform::Vector2(kNotchSideOffset, 0.0f));
    }
    for (const auto* side : {&topRight, &Right, &bottomRight}) {
        Shift(*side, platform::Vector2(-kNotchSideOffset, 0.0f));
    }
    Shift(bottom, platform::Vector2(0.0f, kNotchBottomOffset));
}

void UIRootLobbyController::OnResetScreen() {
    // Stored first, so the next Update finds no difference and does not repeat the layout.
    defaultWidth = static_cast<float>(platform::Screen::Width());
    defaultHeight = static_cast<float>(platform::Screen::Height());
    const bool wide = AspectRatio(platform::Screen::Width(), platform::Screen::Height()) > kWideAspect;
    for (std::size_t index = 0; index < uiRoot.size(); ++index) {
        platform::UIRoot* root = uiRoot[index].Get();
        if (root == nullptr) {
            continue;
        }
        // The fit is set before the anchors are reset, and the sticks come last, after both.
        SetFitHeight(*root, wide);
        platform::UIAnchor::ResetAll(root->GetGameObject());
        // Whichever root holds the sticks: this game's scenes keep them on the first, not the third.
        if (resetTwinSticks) {
            resetTwinSticks(root->GetGameObject());
        }
    }
}

bool UIRootLobbyController::FollowsScreenSize() {
    return Ask(isGalaxyfoldable) || platform::Screen::IsResizable();
}

void UIRootLobbyController::Update() {
    if (!FollowsScreenSize()) {
        return;
    }
    // One positive dimension is enough to count as a remembered size.
    const bool stored = defaultWidth > 0.0f || defaultHeight > 0.0f;
    const bool changed = defaultWidth != static_cast<float>(platform::Screen::Width()) ||
                         defaultHeight != static_cast<float>(platform::Screen::Height());
    if (stored && changed) {
        OnResetScreen();
    }
}

void UIRootLobbyController::OnApplicationFocus(bool focused) {
    // Lays out on every regained focus, even if the size is unchanged.
    if (focused && FollowsScreenSize()) {
        OnResetScreen();
    }
}

void UIRootLobbyController::ReadFields(const platform::FieldReader& fields) {
    fields.Read("uiRoot", uiRoot);
    fields.Read("topLeft", topLeft);
    fields.Read("topRight", topRight);
    fields.Read("left", left);
    fields.Read("Right", Right);
    fields.Read("bottom", bottom);
    fields.Read("bottomLeft", bottomLeft);
    fields.Read("bottomRight", bottomRight);
    fields.Read("defaultWidth", defaultWidth);
    fields.Read("defaultHeight", defaultHeight);
}

}  // namespace game
