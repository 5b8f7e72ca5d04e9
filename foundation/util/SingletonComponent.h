#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace game {

// Find-or-create base of the scene managers: one instance per type. It does not keep the object
// across scene loads; managers that must survive call DontDestroyOnLoad themselves.
template <typename T>
class SingletonComponent : public platform::Component {
public:
    // The instance, or nothing; read directly where a caller must not create the manager.
    static inline platform::Ref<T> _instance;

    static T&           Instance();
    // The type's own name ("GameDataMgr"), which names the object a fresh instance lives on.
    static std::string  TypeName();
};

template <typename T>
T& SingletonComponent<T>::Instance() {
    if (T* existing = _instance.Get(); existing != nullptr) {
        return *existing;
    }
    platform::Engine& engine = platform::Engine::Current();
    T* found = engine.ActiveScene().template FindObjectOfType<T>();
    if (found == nullptr) {
        found = engine.PersistentScene().template FindObjectOfType<T>();
    }
    if (found == nullptr) {
        platform::GameObject& holder = engine.ActiveScene().CreateObject(TypeName());
        // Assign before AddComponent returns: its Awake may already ask for the instance.
        found = &holder.AddComponent<T>();
    }
    _instance = platform::Ref<T>(found);
    return *found;
}

template <typename T>
std::string SingletonComponent<T>::TypeName() {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace game
