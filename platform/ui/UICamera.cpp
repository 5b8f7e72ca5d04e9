#include "platform/ui/UICamera.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Panel.h"
#include "platform/core/Screen.h"
#include "platform/ui/TouchListener.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

#include <array>
#include <tuple>

namespace platform {
namespace {

struct PointerState {
    bool                down = false;
    Ref<GameObject>     pressed;
    Ref<UICamera>       camera;           // the camera that routed the press
    Vector2             pressPosition;
    Vector2             lastPosition;
    bool                dragStarted = false;
};

std::array<PointerState, UICamera::kMaxPointers> pointers;
bool (*lockedOnWake)() = nullptr;
Ref<GameObject> hovered;
Vector2 currentPosition;

PointerState* StateFor(int pointerId) {
    if (pointerId < 0 || pointerId >= UICamera::kMaxPointers) {
        return nullptr;
    }
    return &pointers[static_cast<std::size_t>(pointerId)];
}

// Listeners on the object, taken before delivery so a handler that adds components is safe.
template <typename Call>
void Deliver(GameObject& target, Call call) {
    std::vector<TouchListener*> listeners;
    for (const std::unique_ptr<Component>& component : target.Components()) {
        if (auto* listener = dynamic_cast<TouchListener*>(component.get());
            listener != nullptr && component->IsActiveAndEnabled()) {
            listeners.push_back(listener);
        }
    }
    const Ref<GameObject> alive(target);
    for (TouchListener* listener : listeners) {
        if (!alive.IsAlive()) {
            return;
        }
        call(*listener);
    }
}

std::vector<UICamera*> EnabledCameras() {
    std::vector<UICamera*> cameras;
    for (UICamera* camera : UICamera::All()) {
        if (camera->IsActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

bool StillServed(const PointerState& state) {
    return state.pressed.IsAlive() && state.camera && state.camera->IsActiveAndEnabled();
}

}  // namespace

std::vector<UICamera*> UICamera::All() {
    std::vector<UICamera*> cameras;
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr) {
        return cameras;
    }
    for (Scene* scene : {&engine->ActiveScene(), &engine->PersistentScene()}) {
        for (UICamera* camera : scene->FindObjectsOfType<UICamera>()) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

void UICamera::SetLockedOnWake(bool (*isLocked)()) {
    lockedOnWake = isLocked;
}

void UICamera::Awake() {
    if (lockedOnWake != nullptr && lockedOnWake()) {
        SetEnabled(false);
    }
}

UICamera* UICamera::Main() {
    const std::vector<UICamera*> cameras = All();
    return cameras.empty() ? nullptr : cameras.front();
}

bool UICamera::Serves(const GameObject& object) const {
    const int layer = object.Layer();
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(eventReceiverMask) >> layer) & 1u) != 0;
}

GameObject* UICamera::Raycast(const Vector2& screen) {
    const std::vector<UICamera*> cameras = EnabledCameras();
    if (cameras.empty()) {
        return nullptr;
    }
    Engine* engine = Engine::CurrentOrNull();
    GameObject* best = nullptr;
    std::tuple<int, int, int> bestKey;
    for (Scene* scene : {&engine->PersistentScene(), &engine->ActiveScene()}) {
        for (BoxCollider2D* collider : scene->FindObjectsOfType<BoxCollider2D>()) {
            GameObject& object = collider->GetGameObject();
            if (!collider->Enabled()) {
                continue;
            }
            const UICamera* serving = nullptr;
            for (const UICamera* camera : cameras) {
                if (camera->Serves(object) && (serving == nullptr || camera->cameraDepth > serving->cameraDepth)) {
                    serving = camera;
                }
            }
            if (serving == nullptr) {
                continue;
            }
            const UIRoot* root = UIRoot::ForObject(object);
            const Vector3 world = root != nullptr ? root->ScreenToWorld(screen) : Vector3(screen.x, screen.y, 0.0f);
            if (!collider->Contains(world)) {
                continue;
            }
            if (const Panel* panel = Panel::Find(object); panel != nullptr && !panel->IsVisible(world)) {
                continue;
            }
            if (const Widget* widget = object.GetComponent<Widget>(); widget != nullptr && widget->FinalAlpha() < 0.001f) {
                continue;
            }
            const std::tuple<int, int, int> key{serving->cameraDepth, Panel::DepthOf(object), collider->WidgetDepth()};
            // Equal keys: the later one in the hierarchy is drawn on top.
            if (best == nullptr || key >= bestKey) {
                best = &object;
                bestKey = key;
            }
        }
    }
    return best;
}

void UICamera::PointerDown(const Vector2& screen, int pointerId) {
    PointerState* state = StateFor(pointerId);
    if (state == nullptr) {
        return;
    }
    *state = PointerState{};
    currentPosition = screen;
    GameObject* hit = Raycast(screen);
    // A press anywhere but on the field being typed into ends the typing.
    if (UIInput* typing = UIInput::Selection(); typing != nullptr && hit != &typing->GetGameObject()) {
        typing->SetSelected(false);
    }
    if (hit == nullptr) {
        return;
    }
    state->down = true;
    state->pressed = Ref<GameObject>(hit);
    for (UICamera* camera : EnabledCameras()) {
        if (camera->Serves(*hit) && (!state->camera || camera->cameraDepth > state->camera->cameraDepth)) {
            state->camera = Ref<UICamera>(camera);
        }
    }
    state->pressPosition = screen;
    state->lastPosition = screen;
    Deliver(*hit, [](TouchListener& listener) { listener.OnPress(true); });
}

void UICamera::PointerMove(const Vector2& screen, int pointerId) {
    PointerState* state = StateFor(pointerId);
    if (state != nullptr && pointerId == 0 && !state->down) {
        UpdateHover(screen);
        return;
    }
    if (state == nullptr || !state->down || !StillServed(*state)) {
        return;
    }
    currentPosition = screen;
    Vector2 delta = screen - state->lastPosition;
    state->lastPosition = screen;
    GameObject& target = *state->pressed;
    if (!state->dragStarted) {
        if ((screen - state->pressPosition).Magnitude() <= static_cast<float>(state->camera->touchDragThreshold)) {
            return;
        }
        state->dragStarted = true;
        delta = screen - state->pressPosition;
        Deliver(target, [](TouchListener& listener) { listener.OnDragStart(); });
        if (!StillServed(*state)) {
            return;
        }
    }
    Deliver(target, [delta](TouchListener& listener) { listener.OnDrag(delta); });
}

void UICamera::PointerUp(const Vector2& screen, int pointerId) {
    PointerState* state = StateFor(pointerId);
    if (state == nullptr || !state->down) {
        return;
    }
    const PointerState ended = *state;
    *state = PointerState{};
    if (!StillServed(ended)) {
        return;
    }
    currentPosition = screen;
    GameObject& target = *ended.pressed;
    if (ended.dragStarted) {
        Deliver(target, [](TouchListener& listener) { listener.OnDragEnd(); });
    }
    if (ended.pressed.IsAlive()) {
        Deliver(target, [](TouchListener& listener) { listener.OnPress(false); });
    }
    if (!ended.dragStarted && ended.pressed.IsAlive() && Raycast(screen) == &target) {
        Deliver(target, [](TouchListener& listener) { listener.OnClick(); });
    }
}

void UICamera::Scroll(const Vector2& screen, float delta) {
    if (GameObject* over = Raycast(screen)) {
        Deliver(*over, [delta](TouchListener& listener) { listener.OnScroll(delta); });
    }
}

void UICamera::UpdateHover(const Vector2& screen) {
    currentPosition = screen;
    GameObject* over = Raycast(screen);
    if (over == hovered.Get()) {
        return;
    }
    if (GameObject* left = hovered.Get()) {
        Deliver(*left, [](TouchListener& listener) { listener.OnHover(false); });
    }
    hovered = Ref<GameObject>(over);
    if (over != nullptr && hovered.IsAlive()) {
        Deliver(*over, [](TouchListener& listener) { listener.OnHover(true); });
    }
}

void UICamera::ResetPointers() {
    pointers.fill(PointerState{});
    hovered.Reset();
}

GameObject* UICamera::PressedObject(int pointerId) {
    const PointerState* state = StateFor(pointerId);
    return state != nullptr && state->down ? state->pressed.Get() : nullptr;
}

bool UICamera::IsDragging(int pointerId) {
    const PointerState* state = StateFor(pointerId);
    return state != nullptr && state->down && state->dragStarted;
}

Vector2 UICamera::CurrentPointerPosition() {
    return currentPosition;
}

UIRoot* UICamera::Root() const {
    return UIRoot::ForObject(GetGameObject());
}

Vector3 UICamera::ScreenToWorld(const Vector2& screen) const {
    const UIRoot* root = Root();
    return root != nullptr ? root->ScreenToWorld(screen) : Vector3(screen.x, screen.y, 0.0f);
}

Vector2 UICamera::WorldToScreen(const Vector3& world) const {
    const UIRoot* root = Root();
    return root != nullptr ? root->WorldToScreen(world) : Vector2(world.x, world.y);
}

Vector3 UICamera::ViewportToWorld(const Vector3& viewport) const {
    return ScreenToWorld(Vector2(viewport.x * static_cast<float>(Screen::Width()), viewport.y * static_cast<float>(Screen::Height())));
}

Vector3 UICamera::WorldToViewport(const Vector3& world) const {
    const Vector2 screen = WorldToScreen(world);
    return Vector3(screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()), 0.0f);
}

void UICamera::ReadFields(const FieldReader& fields) {
    fields.Read("eventReceiverMask", eventReceiverMask);
    fields.Read("touchDragThreshold", touchDragThreshold);
    fields.Read("cameraDepth", cameraDepth);
}

}  // namespace platform
