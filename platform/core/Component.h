#pragma once

#include "platform/core/Object.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class FieldReader;
class GameObject;
class Transform;

using MessageArg = std::any;
using MessageHandler = std::function<void(const MessageArg&)>;

// A piece of behaviour or data on a game object. The engine calls the lifecycle hooks in the
// order the frame loop documents (see Engine.h).
class Component : public Object {
public:
                        Component() = default;
                        ~Component() override = default;

    GameObject&         GetGameObject() const { return *owner; }
    Transform&          GetTransform() const;
    const std::string&  Name() const;
    bool                CompareTag(std::string_view tag) const;

    bool                Enabled() const { return enabled; }
    void                SetEnabled(bool value);
    bool                IsActiveAndEnabled() const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    RoutineId           StartCoroutine(Routine routine);
    void                StopCoroutine(RoutineId id);
    void                StopAllCoroutines();

    // The message names this component answers, in the order it registered them.
    std::vector<std::string_view> MessageNames() const;

    // Reads the fields a template gives this component; called before Awake.
    virtual void        ReadFields(const FieldReader& fields);
    // Which hooks this component wants each frame; the engine skips the rest.
    virtual bool        WantsUpdate() const { return true; }

protected:
    // Messages this component answers by name ("GameStart", "OnCloseMoreGame").
    void                RegisterMessage(std::string name, MessageHandler handler);
    void                RegisterMessage(std::string name, std::function<void()> handler);

    virtual void        Awake() {}
    virtual void        OnEnable() {}
    virtual void        Start() {}
    virtual void        Update() {}
    virtual void        FixedUpdate() {}
    virtual void        LateUpdate() {}
    virtual void        OnDisable() {}
    virtual void        OnDestroy() {}
    virtual void        OnApplicationPause(bool paused) { (void)paused; }
    virtual void        OnApplicationFocus(bool focused) { (void)focused; }
    virtual void        OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class Transform;

    void                RunAwake();
    void                RunEnable();
    void                RunDisable();
    void                RunStart();

    GameObject*         owner = nullptr;
    std::vector<std::pair<std::string, MessageHandler>> messages;
    std::size_t         slot = 0;          // index in the scene's component list
    bool                enabled = true;
    bool                awoken = false;
    bool                started = false;
    bool                enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool                destroyed = false;
};

}  // namespace platform
