/*
 * Compares the pairs touching now with the tracked ones and turns the difference into enter, stay
 * and exit events. Diff expects a list that went through Normalize and leaves the tracked set
 * alone; Insert, Remove and TakePairsOf change it. They keep pairs sorted by key, which the merge
 * in Diff and the binary searches depend on.
 */
#include "platform/physics/PairTracker.h"

#include <algorithm>

namespace platform {
namespace {

bool KeyLess(const TrackedPair& pair, std::uint64_t key) {
    return pair.key < key;
}

}  // namespace

void PairTracker::Normalize(std::vector<SeenPair>& seen) {
    std::sort(seen.begin(), seen.end(), [](const SeenPair& a, const SeenPair& b) {
        // Deepest first within a key, because unique keeps the first of each run: depths 0.1 and
        // 0.3 for one pair leave 0.3.
        return a.pair.key != b.pair.key ? a.pair.key < b.pair.key : a.depth > b.depth;
    });
    const auto last = std::unique(seen.begin(), seen.end(),
                                  [](const SeenPair& a, const SeenPair& b) { return a.pair.key == b.pair.key; });
    seen.erase(last, seen.end());
}

void PairTracker::Diff(const std::vector<SeenPair>& seen, std::vector<PairEvent>& events) const {
    events.clear();
    std::size_t next = 0;
    // Both lists ascend, so next never has to go back. Tracked keys 1, 3, 5 against seen 3, 4 give
    // exits for 1 and 5, then stay for 3 and enter for 4.
    for (const TrackedPair& tracked : pairs) {
        while (next < seen.size() && seen[next].pair.key < tracked.key) {
            ++next;
        }
        if (next == seen.size() || seen[next].pair.key != tracked.key) {
            events.push_back(PairEvent{PairEvent::Type::Exit, SeenPair{tracked, {}, {}, 0.0f}});
        }
    }
    std::size_t held = 0;
    for (const SeenPair& current : seen) {
        while (held < pairs.size() && pairs[held].key < current.pair.key) {
            ++held;
        }
        const bool tracked = held < pairs.size() && pairs[held].key == current.pair.key;
        events.push_back(PairEvent{tracked ? PairEvent::Type::Stay : PairEvent::Type::Enter, current});
    }
}

bool PairTracker::Contains(std::uint64_t key) const {
    const auto found = std::lower_bound(pairs.begin(), pairs.end(), key, KeyLess);
    return found != pairs.end() && found->key == key;
}

bool PairTracker::Insert(const TrackedPair& pair) {
    const auto found = std::lower_bound(pairs.begin(), pairs.end(), pair.key, KeyLess);
    if (found != pairs.end() && found->key == pair.key) {
        return false;
    }
    // found is the first key above the new one, so inserting there keeps the order.
    pairs.insert(found, pair);
    return true;
}

bool PairTracker::Remove(std::uint64_t key) {
    const auto found = std::lower_bound(pairs.begin(), pairs.end(), key, KeyLess);
    if (found == pairs.end() || found->key != key) {
        return false;
    }
    pairs.erase(found);
    return true;
}

void PairTracker::TakePairsOf(std::uint32_t serial, std::vector<TrackedPair>& out) {
    // The partition must be stable, or the remaining pairs would lose their key order. The moved
    // pairs are appended to whatever out already holds.
    const auto moved = std::stable_partition(pairs.begin(), pairs.end(), [serial](const TrackedPair& pair) {
        return pair.SerialA() != serial && pair.SerialB() != serial;
    });
    out.insert(out.end(), moved, pairs.end());
    pairs.erase(moved, pairs.end());
}

}  // namespace platform
