#pragma once

#include <cstdint>

namespace game {

// How a rewarded-video request ended; only Rewarded earns the reward.
enum class AdsResult : std::int32_t { LoadFail = 0, Rewarded = 1, Closed = 2 };

}  // namespace game
