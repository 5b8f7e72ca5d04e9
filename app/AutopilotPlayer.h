#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>
#include <random>

namespace game {

class PlayerCharacter;

// Plays the game scene as a player would, through the HUD's sticks and buttons: keeps its
// distance from the enemies while aiming at the nearest, walks over drops when the way is clear,
// takes a card when an offer is up and uses the skill button whenever it is ready. The same seed
// gives the same choices.
class AutopilotPlayer {
public:
    static constexpr float kKeepDistance = 7.0f;
    static constexpr float kApproachFrom = 12.0f;
    static constexpr float kAimRange = 22.0f;
    static constexpr float kDropRange = 16.0f;
    static constexpr float kArenaHalf = 40.0f;      // beyond this the pilot heads back in
    static constexpr float kCardThinkSeconds = 0.4f; // real time before a shown offer is answered
    static constexpr float kStalemateSeconds = 45.0f; // without a kill the pilot closes in

    explicit            AutopilotPlayer(std::uint32_t seed) : random(seed) {}

    // One frame of play; does nothing outside a game scene's run.
    void                Step();
    int                 CardsTaken() const { return cardsTaken; }
    int                 SkillsUsed() const { return skillsUsed; }

private:
    void                Steer(const PlayerCharacter& body);
    platform::Vector3   MoveDirection(const platform::Vector3& at, const platform::Vector3* nearestEnemy) const;
    void                TakeOfferedCard();
    void                UseReadySkill();
    void                FlipStrafeWhenDue();
    void                UpdateBoldness();
    void                UpdateHeatRest(const PlayerCharacter& body);
    void                UpdateStuck(const platform::Vector3& at, const platform::Vector3& move);
    static platform::Vector2 ToStick(const platform::Vector3& worldDirection);

    std::mt19937        random;
    float               strafeSign = 1.0f;
    float               nextStrafeFlip = 0.0f;
    float               offerSeenAt = -1.0f;
    bool                restingWeapon = false;
    bool                bold = false;
    int                 killsSeen = 0;
    float               lastKillAt = 0.0f;
    platform::Vector3   stuckCheckFrom;
    float               stuckCheckAt = 0.0f;
    int                 cardsTaken = 0;
    int                 skillsUsed = 0;
};

}  // namespace game
