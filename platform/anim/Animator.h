#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorHash.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an AnimatorController on one layer: parameters, states with tags, transitions with
// cross-fade, and the states' named events, which reach this object's components through
// SendMessage with the event's int. It advances in Update with the frame's scaled time (or
// unscaled time in UnscaledTime mode). Disabling pauses it where it is.
class Animator : public Component {
public:
    static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

    // "controller" (a name for the AnimatorControllerRegistry; its default state is entered at
    // once), "speed", "updateMode" by name ("UnscaledTime").
    void                ReadFields(const FieldReader& fields) override;

    // Controller. Setting one (or null) resets the parameters and enters the default state.
    void                SetController(std::shared_ptr<const AnimatorController> value);
    // Through the engine's AnimatorControllerRegistry; false (and a log line) when not found,
    // leaving the current controller in place.
    bool                SetController(std::string_view controllerName);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }

    // Parameters, by name or by StringToHash id. Unknown names and wrong types are logged once.
    void                SetTrigger(std::string_view name);
    void                SetTrigger(int id);
    void                ResetTrigger(std::string_view name);
    void                ResetTrigger(int id);
    void                SetBool(std::string_view name, bool value);
    void                SetBool(int id, bool value);
    bool                GetBool(std::string_view name) const;
    bool                GetBool(int id) const;
    void                SetInteger(std::string_view name, int value);
    void                SetInteger(int id, int value);
    int                 GetInteger(std::string_view name) const;
    int                 GetInteger(int id) const;
    void                SetFloat(std::string_view name, float value);
    void                SetFloat(int id, float value);
    float               GetFloat(std::string_view name) const;
    float               GetFloat(int id) const;
    bool                HasParameter(int id) const { return controller && controller->FindParameter(id) >= 0; }

    // Playback.
    float               Speed() const { return speed; }
    void                SetSpeed(float value) { speed = value; }
    AnimatorUpdateMode  UpdateMode() const { return updateMode; }
    void                SetUpdateMode(AnimatorUpdateMode value) { updateMode = value; }
    // Back to the default state at its start, parameters at their defaults; speed is kept.
    void                Rebind();
    // Jumps to a state now, ending any transition.
    void                Play(std::string_view stateName, float normalizedTime = 0.0f) { Play(StringToHash(stateName), normalizedTime); }
    void                Play(int stateId, float normalizedTime = 0.0f);
    // One step of deltaTime seconds, as a frame does; events are delivered before it returns.
    void                Advance(float deltaTime);

    // Queries; only layer 0 exists.
    int                 LayerCount() const { return 1; }
    AnimatorStateInfo   GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo   GetNextAnimatorStateInfo(int layer) const;
    bool                IsInTransition(int layer) const;

protected:
    void                Update() override;

private:
    struct Value {
        float           f = 0.0f;
        int             i = 0;
        bool            b = false;
    };
    struct Playback {
        int             state = -1;
        float           normalizedTime = 0.0f;
        bool            fresh = true;           // not yet advanced: its start counts as passed
    };
    // The normalised span a playback covered in one step.
    struct Span {
        float           from = 0.0f;
        float           to = 0.0f;
        bool            inclusiveStart = false;
        bool            Contains(float point) const { return (inclusiveStart ? point >= from : point > from) && point <= to; }
    };

    // The parameter's value, or null (logged once) when missing or of another type. The name,
    // when the caller has it, only makes the log line readable.
    Value*              Resolve(int id, AnimatorParameterType type, std::string_view name = {});
    const Value*        Resolve(int id, AnimatorParameterType type, std::string_view name = {}) const;
    void                WarnOnce(int id, std::string_view name, std::string_view problem) const;
    void                ResetParameters();
    Span                AdvancePlayback(Playback& playback, float step);
    void                CollectEvents(const AnimatorController::State& state, const Span& span);
    const AnimatorController::Transition* FindTransition(const Span& span) const;
    bool                ConditionsHold(const AnimatorController::Transition& transition) const;
    static bool         ExitTimeReached(const AnimatorController::Transition& transition, const Span& span);
    void                StartTransition(const AnimatorController::Transition& transition);
    void                DeliverEvents();
    AnimatorStateInfo   MakeInfo(const Playback& playback) const;

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Value>  values;                 // one per controller parameter
    Playback            current;
    Playback            next;
    bool                inTransition = false;
    float               transitionElapsed = 0.0f;
    float               transitionDuration = 0.0f;
    float               speed = 1.0f;
    AnimatorUpdateMode  updateMode = AnimatorUpdateMode::Normal;
    std::vector<const AnimatorController::Event*> pendingEvents;  // reused every step
    bool                delivering = false;
    mutable std::vector<int> warned;            // ids already logged as unusable
};

}  // namespace platform
