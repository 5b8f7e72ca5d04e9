#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The store transactions whose crystals are in the saved profile but which the store may not yet
// have heard confirmed. They are written into the shared preferences store beside the profile and
// go out in the same flush as the crystals, so after a crash a purchase the store delivers again
// is either in this list (granted: only confirm it) or not (never saved: grant it).
class GrantedPurchases {
public:
    static constexpr std::string_view kPrefsKey = "InAppGrantedPurchases";

    static bool         Contains(std::string_view transactionId);
    // Into the store's cache only: the grant's own flush writes them.
    static void         Add(std::span<const std::string> transactionIds);
    // Once the store has the confirmation; flushed at once.
    static void         Remove(std::span<const std::string> transactionIds);
    static std::vector<std::string> Read();

private:
    static void         Write(const std::vector<std::string>& transactionIds);
};

}  // namespace game
