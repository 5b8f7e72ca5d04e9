#pragma once

// The diagnostic grant of crystals. Test programs alone define GAME_TEST_BUILD, so no game
// build can contain it.
#if !defined(GAME_TEST_BUILD)
#error "InAppManagerDebug is for test programs only"
#endif

#include "foundation/profile/GameDataMgr.h"
#include "services/store/InAppManager.h"

#include <cstdint>

namespace game {

class InAppManagerDebug {
public:
    static constexpr std::int32_t kRecoveryCrystals = 100;

    // A restore of 100 crystals at once: granted and saved like a real one, then told to the
    // callback.
    static void         OnRecoveryStartDebug(const InAppManager::RestoreCallback& cashRestoreResult) {
                            GameDataMgr::AddReward(GoodsType::Crystal, kRecoveryCrystals);
                            if (cashRestoreResult) {
                                cashRestoreResult(kRecoveryCrystals);
                            }
                        }
};

}  // namespace game
