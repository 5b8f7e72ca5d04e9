#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <type_traits>

namespace platform {

// A handle that knows when its target is gone. Hold these, never raw pointers, to anything that
// can be destroyed while you still hold it.
template <typename T>
class Ref {
public:
                        Ref() = default;
                        Ref(std::nullptr_t) {}
                        Ref(T* target) : ptr(target) {
                            if (target != nullptr) {
                                life = static_cast<const Object*>(target)->Life();
                            }
                        }
                        Ref(T& target) : Ref(&target) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
                        Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or null once it has been destroyed.
    T*                  Get() const { return life.expired() ? nullptr : ptr; }
    // False once destroyed, and also once Destroy was asked for.
    bool                IsAlive() const {
                            const std::shared_ptr<ObjectLife> alive = life.lock();
                            return alive && !alive->destroyRequested;
                        }
    explicit            operator bool() const { return Get() != nullptr; }
    T*                  operator->() const { return Get(); }
    T&                  operator*() const { return *Get(); }
    bool                operator==(const Ref& other) const { return Get() == other.Get(); }
    bool                operator==(const T* other) const { return Get() == other; }
    void                Reset() { ptr = nullptr; life.reset(); }

private:
    T*                  ptr = nullptr;
    std::weak_ptr<ObjectLife> life;
};

}  // namespace platform
