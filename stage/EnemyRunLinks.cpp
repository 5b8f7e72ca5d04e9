/*
 * The slots are static and outlast any scene; a slot added to the struct must be emptied here too.
 */
#include "stage/EnemyRunLinks.h"

namespace game {

void EnemyRunLinks::Clear() {
    enemyKill = nullptr;
    weave = nullptr;
    setRemainWaveInfo = nullptr;
    updateRemainWaveInfo = nullptr;
    showWaveClear = nullptr;
    enemyHit = nullptr;
    enemyCritical = nullptr;
    getRadarDot = nullptr;
    releaseRadarDot = nullptr;
    setIconTarget = nullptr;
}

}  // namespace game
