#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace platform {

// Internal to platform/physics: the pairs of colliders that are touching, and what changed
// between steps. Colliders are named by a serial that is never reused; the lower serial is
// always side A, so the order of pairs (and of callbacks) is fixed.
enum class PairKind : std::uint8_t { Trigger, Contact };

struct TrackedPair {
    std::uint64_t       key = 0;
    int                 slotA = -1;
    int                 slotB = -1;
    PairKind            kind = PairKind::Trigger;

    static std::uint64_t Key(std::uint32_t serialA, std::uint32_t serialB) {
                            return serialA < serialB ? (std::uint64_t{serialA} << 32) | serialB
                                                     : (std::uint64_t{serialB} << 32) | serialA;
                        }
    std::uint32_t       SerialA() const { return static_cast<std::uint32_t>(key >> 32); }
    std::uint32_t       SerialB() const { return static_cast<std::uint32_t>(key & 0xffffffffu); }
};

// A pair seen touching in this step, with a contact on it.
struct SeenPair {
    TrackedPair         pair;
    Vector3             point;
    Vector3             normal;        // from B toward A
    float               depth = 0.0f;  // penetration, positive when deeper
};

struct PairEvent {
    enum class Type : std::uint8_t { Enter, Stay, Exit };
    Type                type = Type::Enter;
    SeenPair            seen;
};

class PairTracker {
public:
    // Sorts seen by key, keeping the deepest contact of each pair.
    static void         Normalize(std::vector<SeenPair>& seen);
    // Events turning the tracked set into seen (sorted and unique): exits first, then enters
    // and stays in key order. The set itself is not changed.
    void                Diff(const std::vector<SeenPair>& seen, std::vector<PairEvent>& events) const;

    bool                Contains(std::uint64_t key) const;
    // False when the pair was already tracked.
    bool                Insert(const TrackedPair& pair);
    // False when the pair was not tracked.
    bool                Remove(std::uint64_t key);
    // Moves every pair with the collider into out.
    void                TakePairsOf(std::uint32_t serial, std::vector<TrackedPair>& out);
    int                 Count() const { return static_cast<int>(pairs.size()); }
    const std::vector<TrackedPair>& Pairs() const { return pairs; }

private:
    std::vector<TrackedPair> pairs;   // sorted by key
};

}  // namespace platform
