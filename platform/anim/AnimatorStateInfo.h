#pragma once

#include "platform/anim/AnimatorHash.h"

#include <string_view>

namespace platform {

// What an Animator reports about a state it plays. All zero when there is no such state (for
// the next state: when no transition is under way).
struct AnimatorStateInfo {
    int                 fullPathHash = 0;       // "Base Layer.<name>"
    int                 shortNameHash = 0;
    int                 nameHash = 0;           // the same as fullPathHash
    int                 tagHash = 0;
    float               normalizedTime = 0.0f;  // whole loops plus the fraction of the current one
    float               length = 0.0f;          // seconds
    float               speed = 0.0f;
    bool                loop = false;

    bool                IsName(std::string_view name) const {
                            const int hash = AnimatorHash(name);
                            return shortNameHash != 0 && (hash == shortNameHash || hash == fullPathHash);
                        }
    bool                IsTag(std::string_view tag) const { return shortNameHash != 0 && AnimatorHash(tag) == tagHash; }
};

}  // namespace platform
