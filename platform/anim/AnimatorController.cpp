/*
 * Turns the JSON text of an animator controller into a state machine whose parts refer to one
 * another by index, and finds those indices by name hash. Parsing runs through parameters, states,
 * the default state and then transitions, because the later stages resolve names against the
 * vectors filled earlier. An entry that is rejected is logged before it is stored, so it takes up
 * no index. Only text that is not a JSON object, or that leaves no usable state, makes the whole
 * load fail.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/anim/AnimatorHash.h"
#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kAnyStateName = "Any State";

// A missing key and a value of the wrong JSON type both give the fallback, with no log line; the
// number and bool readers follow the same rule. A "length" written as the string "2" therefore
// reads as the fallback 1.
std::string StringField(const Json& object, const char* key, std::string fallback = {}) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

float FloatField(const Json& object, const char* key, float fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<float>() : fallback;
}

bool BoolField(const Json& object, const char* key, bool fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

// Returns a reference so callers can loop over the entries without copying them. The static empty
// array outlives the call, so a missing key gives a loop with no rounds instead of a dangling
// reference.
const Json& ArrayField(const Json& object, const char* key) {
    static const Json kEmpty = Json::array();
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : kEmpty;
}

// Matching is exact, case included: "Float" is accepted, while "float" gives nullopt and makes the
// caller skip the parameter.
std::optional<AnimatorParameterType> ParseParameterType(const std::string& text) {
    if (text == "Trigger") return AnimatorParameterType::Trigger;
    if (text == "Bool") return AnimatorParameterType::Bool;
    if (text == "Int") return AnimatorParameterType::Int;
    if (text == "Float") return AnimatorParameterType::Float;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ParseMode(const std::string& text) {
    if (text == "If") return AnimatorConditionMode::If;
    if (text == "IfNot") return AnimatorConditionMode::IfNot;
    if (text == "Equals") return AnimatorConditionMode::Equals;
    if (text == "NotEquals") return AnimatorConditionMode::NotEquals;
    if (text == "Greater") return AnimatorConditionMode::Greater;
    if (text == "Less") return AnimatorConditionMode::Less;
    return std::nullopt;
}

// Checked while loading, so a stored condition always pairs a parameter with a mode that its type
// supports. A trigger takes If alone, and a float takes no equality test.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    switch (type) {
    case AnimatorParameterType::Trigger:
        return mode == AnimatorConditionMode::If;
    case AnimatorParameterType::Bool:
        return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    case AnimatorParameterType::Int:
        return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
    case AnimatorParameterType::Float:
        return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
    }
    return false;
}

}  // namespace

// Returns the first match in a linear search. FromJson also calls it on the partly filled vector,
// to detect duplicates and to turn names into indices.
int AnimatorController::FindParameter(int hash) const {
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        if (parameters[index].hash == hash) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// Either hash matches, so "Idle" and "Base Layer.Idle" lead to the same state, also where the JSON
// names a default state or a transition's ends.
int AnimatorController::FindState(int hash) const {
    for (std::size_t index = 0; index < states.size(); ++index) {
        if (states[index].nameHash == hash || states[index].fullPathHash == hash) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text, std::string name) {
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // turns into a null result.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Errorf("Animator controller '{}' is not a JSON object", name);
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    // A "name" in the JSON wins over the argument, which serves only as the fallback.
    controller->name = StringField(root, "name", name);
    const std::string& label = controller->name;

    for (const Json& entry : ArrayField(root, "parameters")) {
        Parameter parameter;
        parameter.name = entry.is_object() ? StringField(entry, "name") : std::string{};
        const std::optional<AnimatorParameterType> type =
            entry.is_object() ? ParseParameterType(StringField(entry, "type")) : std::nullopt;
        if (parameter.name.empty() || !type) {
            Log::Errorf("Animator controller '{}': parameter {} has no name or an unknown type; skipped", label, entry.dump());
            continue;
        }
        parameter.hash = AnimatorHash(parameter.name);
        parameter.type = *type;
        // "default" is read as a number and as a bool independently. For example, 2.7 gives float
        // 2.7, int 2 and bool false, while true gives 0, 0 and true.
        parameter.defaultFloat = FloatField(entry, "default", 0.0f);
        parameter.defaultInt = static_cast<int>(parameter.defaultFloat);
        parameter.defaultBool = BoolField(entry, "default", false);
        if (controller->FindParameter(parameter.hash) >= 0) {
            Log::Errorf("Animator controller '{}': parameter '{}' declared twice; the first kept", label, parameter.name);
            continue;
        }
        controller->parameters.push_back(std::move(parameter));
    }

    for (const Json& entry : ArrayField(root, "states")) {
        State state;
        state.name = entry.is_object() ? StringField(entry, "name") : std::string{};
        // The Any State name is reserved: a transition's "from" with this text means the wildcard,
        // so a real state of that name could not be told apart from it.
        if (state.name.empty() || state.name == kAnyStateName) {
            Log::Errorf("Animator controller '{}': state {} has no usable name; skipped", label, entry.dump());
            continue;
        }
        state.nameHash = AnimatorHash(state.name);
        state.fullPathHash = AnimatorHash("Base Layer." + state.name);
        state.tag = StringField(entry, "tag");
        state.tagHash = AnimatorHash(state.tag);
        state.length = FloatField(entry, "length", 1.0f);
        // Zero and negative lengths are replaced, so every stored state has a length above 0.
        if (!(state.length > 0.0f)) {
            Log::Errorf("Animator controller '{}': state '{}' has length {}; 1 s used", label, state.name, state.length);
            state.length = 1.0f;
        }
        state.loop = BoolField(entry, "loop", false);
        state.speed = FloatField(entry, "speed", 1.0f);
        if (const std::string speedName = StringField(entry, "speedParameter"); !speedName.empty()) {
            // Stored as an index, which stays valid because the parameter list is complete by now
            // and no longer changes.
            state.speedParameter = controller->FindParameter(AnimatorHash(speedName));
            if (state.speedParameter < 0 ||
                controller->parameters[static_cast<std::size_t>(state.speedParameter)].type != AnimatorParameterType::Float) {
                Log::Errorf("Animator controller '{}': state '{}' speed parameter '{}' is not a float parameter; ignored",
                            label, state.name, speedName);
                state.speedParameter = -1;
            }
        }
        for (const Json& eventEntry : ArrayField(entry, "events")) {
            Event event;
            event.functionName = eventEntry.is_object() ? StringField(eventEntry, "function") : std::string{};
            if (event.functionName.empty()) {
                Log::Errorf("Animator controller '{}': event {} in '{}' has no function; skipped", label, eventEntry.dump(), state.name);
                continue;
            }
            // Clamped into the state's normalised range: a time of 1.2 becomes 1.0 and -0.5
            // becomes 0.
            event.normalizedTime = std::clamp(FloatField(eventEntry, "time", 0.0f), 0.0f, 1.0f);
            event.intParameter = static_cast<int>(FloatField(eventEntry, "int", 0.0f));
            state.events.push_back(std::move(event));
        }
        // The stable sort keeps file order among events with equal times: A at 0.5, B at 0.2 and C
        // at 0.5 become B, A, C.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const Event& a, const Event& b) { return a.normalizedTime < b.normalizedTime; });
        // A repeated state is dropped whole, events included; nothing is merged into the first
        // one.
        if (controller->FindState(state.nameHash) >= 0) {
            Log::Errorf("Animator controller '{}': state '{}' declared twice; the first kept", label, state.name);
            continue;
        }
        controller->states.push_back(std::move(state));
    }
    if (controller->states.empty()) {
        Log::Errorf("Animator controller '{}' has no states", label);
        return nullptr;
    }
    if (const std::string defaultName = StringField(root, "defaultState"); !defaultName.empty()) {
        const int found = controller->FindState(AnimatorHash(defaultName));
        if (found < 0) {
            Log::Errorf("Animator controller '{}': default state '{}' does not exist; '{}' used", label, defaultName,
                        controller->states.front().name);
        }
        // A failed search gives -1, which max turns into 0, the first stored state. That index
        // exists because an empty state list has already returned null.
        controller->defaultState = std::max(found, 0);
    }

    // Holds the transitions with a named source state until the loop ends, while Any State ones go
    // straight into the controller.
    std::vector<Transition> fromStates;
    for (const Json& entry : ArrayField(root, "transitions")) {
        if (!entry.is_object()) {
            Log::Errorf("Animator controller '{}': transition {} is not an object; skipped", label, entry.dump());
            continue;
        }
        Transition transition;
        const std::string fromName = StringField(entry, "from");
        const std::string toName = StringField(entry, "to");
        transition.from = fromName == kAnyStateName ? kAnyState : controller->FindState(AnimatorHash(fromName));
        transition.to = controller->FindState(AnimatorHash(toName));
        // kAnyState has the same value, -1, as a failed search, so a negative "from" counts as
        // missing only when the text was not the Any State name.
        if ((fromName != kAnyStateName && transition.from < 0) || transition.to < 0) {
            Log::Errorf("Animator controller '{}': transition '{}' -> '{}' names a missing state; skipped", label, fromName, toName);
            continue;
        }
        transition.hasExitTime = BoolField(entry, "hasExitTime", false);
        transition.exitTime = std::max(0.0f, FloatField(entry, "exitTime", 1.0f));
        transition.duration = std::max(0.0f, FloatField(entry, "duration", 0.0f));
        transition.canTransitionToSelf = BoolField(entry, "canTransitionToSelf", true);
        bool usable = true;
        // One bad condition rejects the whole transition. Dropping just that condition would leave
        // a transition with fewer requirements than the file states.
        for (const Json& conditionEntry : ArrayField(entry, "conditions")) {
            const std::string parameterName = conditionEntry.is_object() ? StringField(conditionEntry, "parameter") : std::string{};
            const int parameter = controller->FindParameter(AnimatorHash(parameterName));
            const std::optional<AnimatorConditionMode> mode =
                conditionEntry.is_object() ? ParseMode(StringField(conditionEntry, "mode", "If")) : std::nullopt;
            if (parameter < 0 || !mode ||
                !ModeFits(controller->parameters[static_cast<std::size_t>(parameter)].type, *mode)) {
                Log::Errorf("Animator controller '{}': condition {} of '{}' -> '{}' is unusable; transition skipped", label,
                            conditionEntry.dump(), fromName, toName);
                usable = false;
                break;
            }
            transition.conditions.push_back({parameter, *mode, FloatField(conditionEntry, "threshold", 0.0f)});
        }
        // Without a condition or an exit time, nothing would say when to leave the source state.
        if (usable && transition.conditions.empty() && !transition.hasExitTime) {
            Log::Errorf("Animator controller '{}': transition '{}' -> '{}' has neither conditions nor exit time; skipped",
                        label, fromName, toName);
            usable = false;
        }
        if (!usable) {
            continue;
        }
        (transition.from == kAnyState ? controller->transitions : fromStates).push_back(std::move(transition));
    }
    // Appending here puts Any State transitions first while each group keeps its file order: A ->
    // B, Any State -> Hit, B -> A is stored as Any State -> Hit, A -> B, B -> A.
    controller->transitions.insert(controller->transitions.end(), std::make_move_iterator(fromStates.begin()),
                                   std::make_move_iterator(fromStates.end()));
    return controller;
}

}  // namespace platform
