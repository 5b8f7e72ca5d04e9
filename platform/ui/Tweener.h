#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Ease.h"
#include "platform/ui/UIEvent.h"

namespace platform {

// Base of the value tweens: runs a factor from 0 to 1 (forward) or 1 to 0 (reverse) over
// `duration` seconds after `delay`, eased by `method`, on game time or, with ignoreTimeScale,
// on real time. A tween plays while it is enabled; a one-shot tween switches itself off at the
// end and then runs onFinished. Subclasses write the eased factor into their value.
class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    EaseMethod          method = EaseMethod::Linear;
    Style               style = Style::Once;
    float               duration = 1.0f;
    float               delay = 0.0f;
    bool                ignoreTimeScale = false;
    int                 tweenGroup = 0;
    UIEvent             onFinished;

    float               TweenFactor() const { return factor; }
    void                SetTweenFactor(float value);
    bool                IsForward() const { return direction > 0.0f; }

    void                Play(bool forward);
    void                PlayForward() { Play(true); }
    void                PlayReverse() { Play(false); }
    void                Toggle() { Play(!IsForward()); }
    // Back to the start of the current direction (and the delay starts again), value written.
    void                ResetToBeginning();
    // Writes the value for a factor without moving the tween's own clock.
    void                Sample(float at, bool isFinished);

    // The tween whose finished handlers are running.
    static Tweener*     Current();
    // The object's tween of type T (added if missing), restarted forward from 0 as a one-shot.
    template <typename T>
    static T&           Begin(GameObject& object, float newDuration) {
                            T* tween = object.GetComponent<T>();
                            if (tween == nullptr) {
                                tween = &object.AddComponent<T>();
                            }
                            static_cast<Tweener*>(tween)->Restart(newDuration);
                            return *tween;
                        }

    void                ReadFields(const FieldReader& fields) override;

protected:
    virtual void        OnUpdate(float easedFactor, bool isFinished) = 0;
    void                Start() override;
    void                Update() override;
    // Restarts the tween from factor 0 going forward; the Begin helpers of the subclasses use it.
    void                Restart(float newDuration);

private:
    void                Advance(float deltaTime);
    void                Finish();

    float               factor = 0.0f;
    float               direction = 1.0f;
    float               delayLeft = 0.0f;
    bool                delayStarted = false;
};

}  // namespace platform
