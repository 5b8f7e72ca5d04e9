/*
 * Forwards the static lifetime calls to the current Engine, ignoring null in the two destroy
 * calls.
 */
#include "platform/core/Object.h"

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

void Object::Destroy(Object* object, float delay) {
    if (object != nullptr) {
        Engine::Current().Destroy(*object, delay);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object != nullptr) {
        Engine::Current().DestroyImmediate(*object);
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    // The engine call takes a game object, so a component is swapped for its owner first. A null
    // argument fails both casts and ends in the logged error.
    if (auto* component = dynamic_cast<Component*>(object)) {
        object = &component->GetGameObject();
    }
    auto* gameObject = dynamic_cast<GameObject*>(object);
    if (gameObject == nullptr) {
        Log::Error("DontDestroyOnLoad needs a game object or a component");
        return;
    }
    Engine::Current().DontDestroyOnLoad(*gameObject);
}

}  // namespace platform
