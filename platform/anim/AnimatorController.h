#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

// Trigger and bool conditions use If / IfNot; int conditions Equals, NotEquals, Greater, Less;
// float conditions Greater and Less.
enum class AnimatorConditionMode { If, IfNot, Equals, NotEquals, Greater, Less };

// A state machine description shared by every Animator that plays it. Loaded from JSON text:
//
//   { "parameters":  [ {"name": "Move", "type": "Int", "default": 0}, ... ],
//     "defaultState": "Idle",
//     "states":      [ {"name": "Idle", "tag": "", "length": 1.0, "loop": true, "speed": 1.0,
//                       "speedParameter": "MoveSpeed",
//                       "events": [ {"time": 0.5, "function": "AttackEventEnter", "int": 0} ]} ],
//     "transitions": [ {"from": "Any State", "to": "Hit", "duration": 0.1,
//                       "hasExitTime": false, "exitTime": 0.9, "canTransitionToSelf": true,
//                       "conditions": [ {"parameter": "Hit", "mode": "If"},
//                                       {"parameter": "Move", "mode": "Greater", "threshold": 0} ]} ] }
//
// Event times are normalised (0..1 of the state's length). A broken entry is logged and left out.
class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    struct Parameter {
        std::string     name;
        int             hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float           defaultFloat = 0.0f;
        int             defaultInt = 0;
        bool            defaultBool = false;
    };
    struct Condition {
        int             parameter = 0;          // index into Parameters()
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float           threshold = 0.0f;
    };
    struct Transition {
        int             from = kAnyState;       // state index, or kAnyState
        int             to = 0;
        std::vector<Condition> conditions;
        bool            hasExitTime = false;
        float           exitTime = 1.0f;        // normalised; below 1 it repeats every loop
        float           duration = 0.0f;        // seconds of cross-fade
        bool            canTransitionToSelf = true;
    };
    struct Event {
        float           normalizedTime = 0.0f;
        std::string     functionName;
        int             intParameter = 0;
    };
    struct State {
        std::string     name;
        int             nameHash = 0;
        int             fullPathHash = 0;       // "Base Layer.<name>"
        std::string     tag;
        int             tagHash = 0;
        float           length = 1.0f;          // seconds at speed 1
        bool            loop = false;
        float           speed = 1.0f;
        int             speedParameter = -1;    // float parameter multiplying speed, or -1
        std::vector<Event> events;              // sorted by time
    };

    // Null (and a log line) when the text is not a usable controller.
    static std::shared_ptr<const AnimatorController> FromJson(std::string_view text, std::string name = {});

    const std::string&  Name() const { return name; }
    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::vector<State>& States() const { return states; }
    const std::vector<Transition>& Transitions() const { return transitions; }
    int                 DefaultState() const { return defaultState; }
    // Index of the parameter with that hash, or -1.
    int                 FindParameter(int hash) const;
    // Index of the state with that short-name or full-path hash, or -1.
    int                 FindState(int hash) const;

private:
    std::string         name;
    std::vector<Parameter> parameters;
    std::vector<State>  states;
    std::vector<Transition> transitions;        // Any State ones first, then in file order
    int                 defaultState = 0;
};

}  // namespace platform
