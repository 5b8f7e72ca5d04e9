#pragma once

#include <memory>

namespace platform {

class Engine;
class GameObject;

// Shared by an object and the handles that point at it; the object's death drops it.
struct ObjectLife {
    bool                destroyRequested = false;
};

// Base of everything a scene owns: game objects and their components.
class Object {
public:
                        Object() : life(std::make_shared<ObjectLife>()) {}
                        Object(const Object&) = delete;
    Object&             operator=(const Object&) = delete;
    virtual             ~Object() = default;

    // True once Destroy was asked for; the object itself goes at the end of the frame.
    bool                IsDestroyRequested() const { return life->destroyRequested; }
    std::weak_ptr<ObjectLife> Life() const { return life; }

    // Destroys the object at the end of the frame, or after delay seconds of game time.
    static void         Destroy(Object* object, float delay = 0.0f);
    static void         DestroyImmediate(Object* object);
    // Keeps the object (a root game object, or a component's object) across scene loads.
    static void         DontDestroyOnLoad(Object* object);

protected:
    friend class Engine;
    void                MarkDestroyRequested() { life->destroyRequested = true; }

private:
    std::shared_ptr<ObjectLife> life;
};

}  // namespace platform
