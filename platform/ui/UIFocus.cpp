/*
 * Moves a focus over the UI controls and presses them by sending a pointer down and up at their
 * centre through UICamera. Candidates scans both engine scenes on each call and keeps a control
 * only when a raycast at its centre returns that very object. Current puts the stored focus to the
 * same test and replaces it through Default when it fails; Move, Press and ShownRect start from
 * Current, so a stale focus is repaired on use. Distances are in screen pixels with y up. The
 * focus and the shown flag are file-wide state that lasts until Reset.
 */
#include "platform/ui/UIFocus.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TouchListener.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace platform {
namespace {

// May name an object that is gone or covered by now, so it is read through Current, which checks
// it first.
Ref<GameObject> focused;
bool shown = false;

// Straight ahead counts; off to the side costs twice as much.
constexpr float kSidewaysCost = 2.0f;
// Keeps controls level with the start from counting as ahead: going Right from (100, 50), one at
// (100.5, 300) is only 0.5 ahead and is skipped.
constexpr float kAheadAtLeast = 1.0f;           // pixels

bool TakesFocus(const GameObject& object) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        // A cast across to a separate base: it gives null for components that are no listeners.
        // One active listener that wants the focus is enough.
        const auto* listener = dynamic_cast<const TouchListener*>(component.get());
        if (listener != nullptr && component->IsActiveAndEnabled() && listener->TakesFocus()) {
            return true;
        }
    }
    return false;
}

// As the touch routing orders what lies on top: camera depth, panel depth, widget depth.
std::tuple<int, int, int> Layer(const GameObject& object) {
    // An object that no active camera serves stays at the lowest depth and so ranks at the bottom.
    int cameraDepth = std::numeric_limits<int>::min();
    const int layer = object.Layer();
    for (const UICamera* camera : UICamera::All()) {
        // One mask bit per layer: layer 5 needs the bit of value 32. The range is tested first
        // because shifting by a negative or too large amount is undefined.
        const bool serves = layer >= 0 && layer < 32 && ((static_cast<unsigned>(camera->eventReceiverMask) >> layer) & 1u) != 0;
        if (camera->IsActiveAndEnabled() && serves) {
            cameraDepth = std::max(cameraDepth, camera->cameraDepth);
        }
    }
    const BoxCollider2D* collider = object.GetComponent<BoxCollider2D>();
    // Tuples compare from the left, so (1, 0, 0) lies above (0, 9, 9): a panel or widget depth
    // only decides between equals.
    return {cameraDepth, Panel::DepthOf(object), collider != nullptr ? collider->WidgetDepth() : 0};
}

bool OnScreen(const Vector2& point) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(Screen::Width()) &&
           point.y <= static_cast<float>(Screen::Height());
}

bool IsCandidate(const GameObject& object) {
    const std::optional<Vector2> centre = UIFocus::ScreenCentre(object);
    // The centre is tested first since the later terms dereference it. A control covered at its
    // centre is refused even when its edges are free.
    return centre && OnScreen(*centre) && TakesFocus(object) && UICamera::Raycast(*centre) == &object;
}

Vector2 Unit(UIFocus::Direction direction) {
    switch (direction) {
        case UIFocus::Direction::Up: return Vector2(0.0f, 1.0f);
        case UIFocus::Direction::Down: return Vector2(0.0f, -1.0f);
        case UIFocus::Direction::Left: return Vector2(-1.0f, 0.0f);
        case UIFocus::Direction::Right: return Vector2(1.0f, 0.0f);
    }
    // Reached only by a value outside the enum; with no direction nothing lies ahead, so Neighbour
    // finds none.
    return Vector2::Zero();
}

// The topmost candidate nearest the screen's middle.
GameObject* Default(const std::vector<GameObject*>& candidates) {
    const Vector2 middle(static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f);
    GameObject* best = nullptr;
    std::tuple<int, int, int> bestLayer;
    float bestDistance = 0.0f;
    for (GameObject* candidate : candidates) {
        const std::tuple<int, int, int> layer = Layer(*candidate);
        // The dereference relies on the list coming from Candidates, whose members each had a
        // centre when tested.
        const float distance = (*UIFocus::ScreenCentre(*candidate) - middle).Magnitude();
        // The layer outranks distance: a control on (0, 2, 0) 500 pixels from the middle beats one
        // on (0, 1, 0) 10 pixels away. On a full tie the earlier candidate stays.
        if (best == nullptr || layer > bestLayer || (layer == bestLayer && distance < bestDistance)) {
            best = candidate;
            bestLayer = layer;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

std::optional<Vector2> UIFocus::ScreenCentre(const GameObject& object) {
    const BoxCollider2D* collider = object.GetComponent<BoxCollider2D>();
    if (collider == nullptr || !collider->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const Vector2 centre = collider->LocalRect().Center();
    const Vector3 world = object.GetTransform().TransformPoint(Vector3(centre.x, centre.y, 0.0f));
    const UIRoot* root = UIRoot::ForObject(object);
    // With no root at all, the world x and y are taken as pixels as they stand.
    return root != nullptr ? root->WorldToScreen(world) : Vector2(world.x, world.y);
}

std::vector<GameObject*> UIFocus::Candidates() {
    std::vector<GameObject*> candidates;
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr) {
        return candidates;
    }
    // The persistent scene comes first, so its controls win ties in Default and Neighbour, which
    // replace their best only with a strictly better one.
    for (Scene* scene : {&engine->PersistentScene(), &engine->ActiveScene()}) {
        for (BoxCollider2D* collider : scene->FindObjectsOfType<BoxCollider2D>()) {
            if (IsCandidate(collider->GetGameObject())) {
                candidates.push_back(&collider->GetGameObject());
            }
        }
    }
    return candidates;
}

GameObject* UIFocus::Current() {
    if (GameObject* object = focused.Get(); object != nullptr && IsCandidate(*object)) {
        return object;
    }
    GameObject* fallback = Default(Candidates());
    // The fallback is stored, not just returned, so the focus stays there even if the former
    // control comes back. With no candidate the focus is cleared.
    focused = fallback != nullptr ? Ref<GameObject>(fallback) : Ref<GameObject>();
    return fallback;
}

GameObject* UIFocus::Neighbour(const GameObject& from, Direction direction) {
    const std::optional<Vector2> start = ScreenCentre(from);
    if (!start) {
        return nullptr;
    }
    const Vector2 ahead = Unit(direction);
    GameObject* best = nullptr;
    float bestCost = 0.0f;
    for (GameObject* candidate : Candidates()) {
        if (candidate == &from) {
            continue;
        }
        const Vector2 offset = *ScreenCentre(*candidate) - *start;
        const float along = Vector2::Dot(offset, ahead);
        if (along < kAheadAtLeast) {
            continue;
        }
        // The cross product with a unit direction gives the distance off the straight line, on
        // either side.
        const float sideways = std::fabs(offset.x * ahead.y - offset.y * ahead.x);
        // Going Right, a control 100 ahead and 40 to the side costs 100 + 2 * 40 = 180 and loses
        // to one 150 straight ahead.
        const float cost = along + kSidewaysCost * sideways;
        if (best == nullptr || cost < bestCost) {
            best = candidate;
            bestCost = cost;
        }
    }
    return best;
}

// At an edge Neighbour gives null and the focus stays where it is.
void UIFocus::Move(Direction direction) {
    if (GameObject* from = Current()) {
        if (GameObject* next = Neighbour(*from, direction)) {
            focused = Ref<GameObject>(next);
        }
    }
}

void UIFocus::Focus(GameObject& object) {
    // Stored without a test; the next Current swaps it for the default if the object is no
    // candidate.
    focused = Ref<GameObject>(&object);
}

bool UIFocus::Press() {
    GameObject* object = Current();
    const std::optional<Vector2> centre = object != nullptr ? ScreenCentre(*object) : std::nullopt;
    if (!centre) {
        return false;
    }
    // Both events share one point and one pointer id, so they form a single tap. The object is not
    // touched after this, as handlers may do away with it.
    UICamera::PointerDown(*centre, kPointerId);
    UICamera::PointerUp(*centre, kPointerId);
    return true;
}

bool UIFocus::PressIfReachable(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    if (object == nullptr || !IsCandidate(*object)) {
        return false;
    }
    // IsCandidate has just shown that there is a centre.
    const Vector2 centre = *ScreenCentre(*object);
    UICamera::PointerDown(centre, kPointerId);
    UICamera::PointerUp(centre, kPointerId);
    return true;
}

void UIFocus::SetShown(bool value) {
    shown = value;
}

bool UIFocus::Shown() {
    return shown;
}

std::optional<Rect> UIFocus::ShownRect() {
    // While hidden, Current is not called, which spares the scan and leaves the focus unchanged.
    GameObject* object = shown ? Current() : nullptr;
    const BoxCollider2D* collider = object != nullptr ? object->GetComponent<BoxCollider2D>() : nullptr;
    const UIRoot* root = object != nullptr ? UIRoot::ForObject(*object) : nullptr;
    if (collider == nullptr || root == nullptr) {
        return std::nullopt;
    }
    const Rect local = collider->LocalRect();
    const Transform& placement = object->GetTransform();
    // The bounds start inverted so that the first corner replaces both.
    Vector2 low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
    // All four corners are needed once a control is turned: for a square turned by 45 degrees, the
    // min and max corners land on one vertical line and alone would give a width of zero.
    for (const Vector2& corner : {local.Min(), local.Max(), Vector2(local.XMin(), local.YMax()), Vector2(local.XMax(), local.YMin())}) {
        const Vector2 point = root->WorldToScreen(placement.TransformPoint(Vector3(corner.x, corner.y, 0.0f)));
        low = Vector2::Min(low, point);
        high = Vector2::Max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

void UIFocus::Reset() {
    focused = Ref<GameObject>();
    shown = false;
}

}  // namespace platform
