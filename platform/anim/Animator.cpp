/*
 * Runs a one-layer state machine described by a shared AnimatorController. Setters write parameter
 * values, and Advance moves the playing state, looks for a transition whose exit time and
 * conditions are met, and starts it. Animation events passed on the way are gathered during the
 * step and sent to the game object at its end, when the state is settled. The values list runs
 * parallel to the controller's parameters, so every controller change goes through Rebind.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimatorControllerRegistry.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

namespace {

constexpr std::array<EnumName<AnimatorUpdateMode>, 2> kUpdateModeNames{{
    {"Normal", AnimatorUpdateMode::Normal},
    {"UnscaledTime", AnimatorUpdateMode::UnscaledTime},
}};

}  // namespace

void Animator::ReadFields(const FieldReader& fields) {
    std::string controllerName;
    fields.Read("controller", controllerName);
    if (!controllerName.empty()) {
        SetController(controllerName);
    }
    fields.Read("speed", speed);
    fields.Read("updateMode", updateMode, kUpdateModeNames);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller = std::move(value);
    // Parameter and state ids are reported once per controller, so a new controller starts with an
    // empty list.
    warned.clear();
    Rebind();
}

bool Animator::SetController(std::string_view controllerName) {
    AnimatorControllerRegistry* registry = AnimatorControllerRegistry::Current();
    if (registry == nullptr) {
        Log::Errorf("Animator on '{}': no controller registry for '{}'", Name(), controllerName);
        return false;
    }
    std::shared_ptr<const AnimatorController> found = registry->Find(controllerName);
    // On failure the present controller and its playback stay in place.
    if (!found) {
        return false;
    }
    SetController(std::move(found));
    return true;
}

void Animator::Rebind() {
    ResetParameters();
    current = {};
    next = {};
    inTransition = false;
    transitionElapsed = 0.0f;
    transitionDuration = 0.0f;
    if (controller) {
        current.state = controller->DefaultState();
    }
}

// Jumps straight to a state, dropping a transition in progress; an unknown id changes nothing. The
// elapsed and duration fields may keep old numbers, as they are read only during a transition and
// StartTransition sets both.
void Animator::Play(int stateId, float normalizedTime) {
    const int state = controller ? controller->FindState(stateId) : -1;
    if (state < 0) {
        WarnOnce(stateId, {}, "no such state to play");
        return;
    }
    current = {state, std::max(0.0f, normalizedTime), true};
    next = {};
    inTransition = false;
}

// Creates one value per parameter in the controller's order, so an index from FindParameter or
// from a condition is valid in both lists. Each value has a float, an int and a bool, and the
// parameter's type decides which is used.
void Animator::ResetParameters() {
    values.clear();
    if (!controller) {
        return;
    }
    for (const AnimatorController::Parameter& parameter : controller->Parameters()) {
        values.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    }
}

// Keeps a call made every frame from flooding the log. The id alone is the key, so a second kind
// of problem with the same id stays silent until the controller is set again.
void Animator::WarnOnce(int id, std::string_view name, std::string_view problem) const {
    if (std::find(warned.begin(), warned.end(), id) != warned.end()) {
        return;
    }
    warned.push_back(id);
    // The conditional yields a temporary string, which the reference keeps alive until the
    // function returns.
    const std::string& controllerName = controller ? controller->Name() : std::string();
    if (name.empty()) {
        Log::Warningf("Animator on '{}' (controller '{}'): id {}: {}", Name(), controllerName, id, problem);
    } else {
        Log::Warningf("Animator on '{}' (controller '{}'): '{}': {}", Name(), controllerName, name, problem);
    }
}

// The common path of all parameter accessors. A missing controller, an unknown id or a different
// type warns once and gives null, upon which setters do nothing and getters return false or 0.
// Types are not converted: GetFloat on an Int parameter returns 0.
const Animator::Value* Animator::Resolve(int id, AnimatorParameterType type, std::string_view name) const {
    if (!controller) {
        WarnOnce(id, name, "the animator has no controller");
        return nullptr;
    }
    const int index = controller->FindParameter(id);
    if (index < 0) {
        WarnOnce(id, name, "parameter does not exist");
        return nullptr;
    }
    const AnimatorController::Parameter& parameter = controller->Parameters()[static_cast<std::size_t>(index)];
    if (parameter.type != type) {
        WarnOnce(id, parameter.name, "parameter type mismatch");
        return nullptr;
    }
    return &values[static_cast<std::size_t>(index)];
}

Animator::Value* Animator::Resolve(int id, AnimatorParameterType type, std::string_view name) {
    // The cast to const selects the other overload; without it this would call itself.
    return const_cast<Value*>(static_cast<const Animator*>(this)->Resolve(id, type, name));
}

// The trigger stays set until a transition that lists it starts or ResetTrigger clears it, so
// setting it twice before then counts once. Overloads taking a name hash it on each call; those
// taking an id skip that, but an unknown id is then logged as a number.
void Animator::SetTrigger(std::string_view name) {
    if (Value* value = Resolve(StringToHash(name), AnimatorParameterType::Trigger, name)) {
        value->b = true;
    }
}

void Animator::SetTrigger(int id) {
    if (Value* value = Resolve(id, AnimatorParameterType::Trigger)) {
        value->b = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* value = Resolve(StringToHash(name), AnimatorParameterType::Trigger, name)) {
        value->b = false;
    }
}

void Animator::ResetTrigger(int id) {
    if (Value* value = Resolve(id, AnimatorParameterType::Trigger)) {
        value->b = false;
    }
}

void Animator::SetBool(std::string_view name, bool newValue) {
    if (Value* value = Resolve(StringToHash(name), AnimatorParameterType::Bool, name)) {
        value->b = newValue;
    }
}

void Animator::SetBool(int id, bool newValue) {
    if (Value* value = Resolve(id, AnimatorParameterType::Bool)) {
        value->b = newValue;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Value* value = Resolve(StringToHash(name), AnimatorParameterType::Bool, name);
    return value != nullptr && value->b;
}

bool Animator::GetBool(int id) const {
    const Value* value = Resolve(id, AnimatorParameterType::Bool);
    return value != nullptr && value->b;
}

void Animator::SetInteger(std::string_view name, int newValue) {
    if (Value* value = Resolve(StringToHash(name), AnimatorParameterType::Int, name)) {
        value->i = newValue;
    }
}

void Animator::SetInteger(int id, int newValue) {
    if (Value* value = Resolve(id, AnimatorParameterType::Int)) {
        value->i = newValue;
    }
}

int Animator::GetInteger(std::string_view name) const {
    const Value* value = Resolve(StringToHash(name), AnimatorParameterType::Int, name);
    return value != nullptr ? value->i : 0;
}

int Animator::GetInteger(int id) const {
    const Value* value = Resolve(id, AnimatorParameterType::Int);
    return value != nullptr ? value->i : 0;
}

void Animator::SetFloat(std::string_view name, float newValue) {
    if (Value* value = Resolve(StringToHash(name), AnimatorParameterType::Float, name)) {
        value->f = newValue;
    }
}

void Animator::SetFloat(int id, float newValue) {
    if (Value* value = Resolve(id, AnimatorParameterType::Float)) {
        value->f = newValue;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const Value* value = Resolve(StringToHash(name), AnimatorParameterType::Float, name);
    return value != nullptr ? value->f : 0.0f;
}

float Animator::GetFloat(int id) const {
    const Value* value = Resolve(id, AnimatorParameterType::Float);
    return value != nullptr ? value->f : 0.0f;
}

void Animator::Update() {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// Performs one step: move playback, finish or start a transition, then deliver events. At most one
// transition starts per step, and a state entered here first moves on the next step.
void Animator::Advance(float deltaTime) {
    if (!controller || current.state < 0 || !(deltaTime > 0.0f)) {
        return;
    }
    // A nested step would clear pendingEvents while DeliverEvents is still walking through it.
    if (delivering) {
        Log::Warningf("Animator on '{}' advanced from inside one of its own events; ignored", Name());
        return;
    }
    pendingEvents.clear();
    // A speed of 0 or less freezes time, but conditions are still tested, so a transition without
    // exit time can start.
    const float step = deltaTime * std::max(0.0f, speed);
    // Both states play and collect events during a transition, and no other transition is looked
    // for until it has finished.
    if (inTransition) {
        AdvancePlayback(current, step);
        AdvancePlayback(next, step);
        transitionElapsed += step;
        if (transitionElapsed >= transitionDuration) {
            // The new state keeps the time it gathered during the transition rather than starting
            // over.
            current = next;
            next = {};
            inTransition = false;
        }
    } else {
        // Exit times are tested against the stretch just played, so a point passed in the middle
        // of a step is not missed.
        const Span span = AdvancePlayback(current, step);
        if (const Transition* transition = FindTransition(span)) {
            StartTransition(*transition);
        }
    }
    DeliverEvents();
}

// Moves one playback and returns the stretch it covered, in units of the state's length. For
// length 2, speed 1.5 and a step of 0.1 the advance is 0.075. The time is not wrapped, so its
// whole part counts finished loops. The fresh flag goes into the span and is then cleared, which
// marks just the first step of a playback.
Animator::Span Animator::AdvancePlayback(Playback& playback, float step) {
    const State& state = controller->States()[static_cast<std::size_t>(playback.state)];
    float rate = state.speed;
    if (state.speedParameter >= 0) {
        rate *= values[static_cast<std::size_t>(state.speedParameter)].f;
    }
    // Backward play is not needed by the game; a negative rate holds the state still.
    const float advance = step * std::max(0.0f, rate) / state.length;
    const Span span{playback.normalizedTime, playback.normalizedTime + advance, playback.fresh};
    CollectEvents(state, span);
    playback.normalizedTime = span.to;
    playback.fresh = false;
    return span;
}

void Animator::CollectEvents(const State& state, const Span& span) {
    if (state.events.empty()) {
        return;
    }
    // A looping state passes each event once per loop; a big step may cover several loops.
    const int firstLoop = state.loop ? std::max(0, static_cast<int>(std::floor(span.from)) - 1) : 0;
    const int lastLoop = state.loop ? static_cast<int>(std::floor(span.to)) : 0;
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimatorController::Event& event : state.events) {
            if (span.Contains(static_cast<float>(loop) + event.normalizedTime)) {
                // Points into the controller's data, so the controller must outlive the delivery.
                pendingEvents.push_back(&event);
            }
        }
    }
}

bool Animator::ExitTimeReached(const Transition& transition, const Span& span) {
    const float exitTime = transition.exitTime;
    // An exit time of 1 or more is a single point in the whole playback: 2.5 is passed once,
    // halfway through the third loop. If the conditions fail in that step, the chance does not
    // return until the state is played again.
    if (exitTime >= 1.0f) {
        return span.Contains(exitTime);
    }
    // Below 1 the exit point comes round again on every loop.
    const int firstLoop = std::max(0, static_cast<int>(std::floor(span.from)) - 1);
    const int lastLoop = static_cast<int>(std::floor(span.to));
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        if (span.Contains(static_cast<float>(loop) + exitTime)) {
            return true;
        }
    }
    return false;
}

// All conditions must hold, so a transition without conditions passes at once.
bool Animator::ConditionsHold(const Transition& transition) const {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const Value& value = values[static_cast<std::size_t>(condition.parameter)];
        const AnimatorParameterType type = controller->Parameters()[static_cast<std::size_t>(condition.parameter)].type;
        const float number = type == AnimatorParameterType::Float ? value.f : static_cast<float>(value.i);
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If: holds = value.b; break;
        case AnimatorConditionMode::IfNot: holds = !value.b; break;
        // Whole-number comparison: the threshold loses its fraction, so 2.7 is compared as 2.
        case AnimatorConditionMode::Equals: holds = value.i == static_cast<int>(condition.threshold); break;
        case AnimatorConditionMode::NotEquals: holds = value.i != static_cast<int>(condition.threshold); break;
        case AnimatorConditionMode::Greater: holds = number > condition.threshold; break;
        case AnimatorConditionMode::Less: holds = number < condition.threshold; break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// The first match in the controller's order wins, so that order is the priority. An any-state
// transition back into the current state counts only if it allows that; otherwise it could restart
// the state on every step while its conditions hold.
const Transition* Animator::FindTransition(const Span& span) const {
    for (const Transition& transition : controller->Transitions()) {
        const bool fromHere = transition.from == current.state ||
                              (transition.from == AnimatorController::kAnyState &&
                               (transition.canTransitionToSelf || transition.to != current.state));
        if (fromHere && (!transition.hasExitTime || ExitTimeReached(transition, span)) && ConditionsHold(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

void Animator::StartTransition(const Transition& transition) {
    // A trigger is spent by the transition that used it.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        // Other parameter types keep their values, and triggers this transition does not list stay
        // set.
        if (controller->Parameters()[static_cast<std::size_t>(condition.parameter)].type == AnimatorParameterType::Trigger) {
            values[static_cast<std::size_t>(condition.parameter)].b = false;
        }
    }
    const Playback entered{transition.to, 0.0f, true};
    // Without a duration the switch is immediate and next stays unused.
    if (transition.duration <= 0.0f) {
        current = entered;
        return;
    }
    next = entered;
    inTransition = true;
    transitionElapsed = 0.0f;
    // Compared with the sum of steps, which are scaled by the animator's speed, so a faster
    // animator also blends faster.
    transitionDuration = transition.duration;
}

void Animator::DeliverEvents() {
    if (pendingEvents.empty()) {
        return;
    }
    // A receiver may swap the controller or destroy this object; keep the event data alive and
    // stop as soon as this animator is gone.
    const std::shared_ptr<const AnimatorController> keep = controller;
    const Ref<Animator> self(this);
    const std::size_t count = pendingEvents.size();
    delivering = true;
    for (std::size_t index = 0; index < count; ++index) {
        // Once the object is gone no member may be touched, so this leaves without resetting the
        // flag.
        if (!self) {
            return;
        }
        const AnimatorController::Event& event = *pendingEvents[index];
        GetGameObject().SendMessage(event.functionName, MessageArg(event.intParameter));
    }
    // The last receiver may have destroyed the animator after the check in the loop.
    if (self) {
        delivering = false;
        pendingEvents.clear();
    }
}

// Gives a default info when there is no state to describe. The speed is the state's own, without
// the speed parameter or the animator's speed, and normalizedTime is unwrapped.
AnimatorStateInfo Animator::MakeInfo(const Playback& playback) const {
    if (!controller || playback.state < 0) {
        return {};
    }
    const State& state = controller->States()[static_cast<std::size_t>(playback.state)];
    AnimatorStateInfo info;
    info.fullPathHash = state.fullPathHash;
    info.shortNameHash = state.nameHash;
    info.nameHash = state.fullPathHash;
    info.tagHash = state.tagHash;
    info.normalizedTime = playback.normalizedTime;
    info.length = state.length;
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) {
        WarnOnce(layer, {}, "invalid layer index");
        return {};
    }
    return MakeInfo(current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer != 0) {
        WarnOnce(layer, {}, "invalid layer index");
        return {};
    }
    // Outside a transition the result is a default info, without a warning.
    return inTransition ? MakeInfo(next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    // Other layers simply report false here, whereas the two info queries above warn.
    return layer == 0 && inTransition;
}

}  // namespace platform
