#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Table.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenFloat.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIInput.h"

#include <string>
#include <vector>

// What the shipped screens offer a player, read off a loaded scene: the things that can be
// pressed and the handler lists that name messages.
namespace game::testing {

// "UI Root/Lobby/MainUI/btGameStart": the path GameObject::Find and the UI driver take.
inline std::string PathOf(const platform::GameObject& object) {
    std::string path = object.Name();
    for (const platform::Transform* node = object.GetTransform().Parent(); node != nullptr; node = node->Parent()) {
        path = node->GetGameObject().Name() + "/" + path;
    }
    return path;
}

// Every object of the scene, shown or not, top-down.
inline std::vector<platform::GameObject*> AllObjects(const platform::Scene& scene) {
    std::vector<platform::GameObject*> objects;
    for (platform::GameObject* root : scene.RootObjects()) {
        for (platform::Transform* node : root->GetComponentsInChildren<platform::Transform>(true)) {
            objects.push_back(&node->GetGameObject());
        }
    }
    return objects;
}

// A button, a toggle or a text field with a touch area: something a finger acts on.
inline bool IsPressable(const platform::GameObject& object) {
    const bool control = object.GetComponent<platform::Button>() != nullptr || object.GetComponent<platform::Toggle>() != nullptr ||
                         object.GetComponent<platform::UIInput>() != nullptr;
    return control && object.GetComponent<platform::BoxCollider2D>() != nullptr;
}

inline std::vector<std::string> PressablePaths(const platform::Scene& scene) {
    std::vector<std::string> paths;
    for (const platform::GameObject* object : AllObjects(scene)) {
        if (IsPressable(*object)) {
            paths.push_back(PathOf(*object));
        }
    }
    return paths;
}

// The handler lists a component carries, whatever widget it is.
inline std::vector<const platform::UIEvent*> EventsOf(const platform::Component& component) {
    using namespace platform;
    if (const auto* button = dynamic_cast<const Button*>(&component)) {
        return {&button->onClick};
    }
    if (const auto* toggle = dynamic_cast<const Toggle*>(&component)) {
        return {&toggle->onChange};
    }
    if (const auto* input = dynamic_cast<const UIInput*>(&component)) {
        return {&input->onChange, &input->onSubmit};
    }
    if (const auto* tweenFloat = dynamic_cast<const TweenFloat*>(&component)) {
        return {&tweenFloat->onFinished, &tweenFloat->onUpdate};
    }
    if (const auto* tween = dynamic_cast<const Tweener*>(&component)) {
        return {&tween->onFinished};
    }
    if (const auto* spring = dynamic_cast<const SpringPosition*>(&component)) {
        return {&spring->onFinished};
    }
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&component)) {
        return {&bar->onChange};
    }
    if (const auto* grid = dynamic_cast<const Grid*>(&component)) {
        return {&grid->onReposition};
    }
    if (const auto* table = dynamic_cast<const Table*>(&component)) {
        return {&table->onReposition};
    }
    return {};
}

}  // namespace game::testing
