#pragma once

#include <cstdint>
#include <functional>

namespace game {

// What is left of an older ad integration. Nothing here shows a video; the live path is
// AdMobMediationManager. ShowAD answers "no video" at once, so a screen waiting on it (the
// revival popup's free revive, the result screen's old video button) always goes on.
class AdvertisementMgr {
public:
    using ShowCallback = std::function<void(bool success)>;

    static inline bool  isInit = false;

                        AdvertisementMgr() = delete;

    static void         Init() {}
    static bool         isAvailable() { return true; }
    // Calls the callback at once with false.
    static void         ShowAD(const ShowCallback& callback);
    // The stored ad type; a negative one is first replaced by 0 or 1 at random.
    static std::int32_t currentAdType();

private:
    static inline std::int32_t adType = -1;
};

}  // namespace game
