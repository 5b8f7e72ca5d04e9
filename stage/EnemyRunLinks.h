#pragma once

#include "platform/math/Vector3.h"

#include <functional>
#include <string_view>

namespace platform {
class GameObject;
}

namespace game {

class NpcCharacter;

// What the enemies and the wave director reach in the run's screens: the HUD with its radar and
// floating numbers. Each slot is filled by its
// owner while it exists; an empty slot does nothing (or gives nothing).
struct EnemyRunLinks {
    // HUD labels: the kill count, the wave announcement (1-based wave number), the wave's
    // progress (cumulative kill target and kills when the wave began; then the kills), and the
    // wave-clear banner.
    static inline std::function<void(int count)> enemyKill;
    static inline std::function<void(int wave)> weave;
    static inline std::function<void(int maxCount, int currentCount)> setRemainWaveInfo;
    static inline std::function<void(int currentCount)> updateRemainWaveInfo;
    static inline std::function<void()> showWaveClear;

    // Floating damage numbers at a world point.
    static inline std::function<void(const platform::Vector3& position, int damage)> enemyHit;
    static inline std::function<void(const platform::Vector3& position, int damage)> enemyCritical;

    // Radar: a pooled dot per live enemy, handed back at its death.
    static inline std::function<platform::GameObject*()> getRadarDot;
    static inline std::function<void(platform::GameObject& dot)> releaseRadarDot;
    // Binds a fresh off-screen position icon to its enemy.
    static inline std::function<void(platform::GameObject& icon, NpcCharacter& enemy, std::string_view id)> setIconTarget;

    // Empties every slot (tests, scene teardown).
    static void         Clear();
};

}  // namespace game
