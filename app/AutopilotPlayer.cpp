/*
 * Plays the game frame by frame through the on-screen controls. Each step finds the living player
 * through the joystick hub, answers a card offer, presses the skill button when it is ready,
 * updates the timers that shape movement, and then steers. Steering picks the nearest living
 * enemy, turns the wishes to keep away, circle, collect and stay central into one world direction,
 * and maps that onto the two sticks. Strafe side, boldness, weapon rest and the stuck check
 * persist between steps, so a step depends on earlier ones. Cards and strafe times draw from one
 * seeded generator, so the order of draws matters.
 */
#include "app/AutopilotPlayer.h"

#include "combat/drop/DropItem.h"
#include "combat/input/JoystickController.h"
#include "combat/input/ScriptedStickInput.h"
#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "platform/core/Engine.h"
#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/UiTestDriver.h"
#include "stage/EnemyMgr.h"
#include "stage/NpcCharacter.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/hud/UISkillButton.h"

#include <fmt/format.h>

#include <limits>

namespace game {
namespace {

using platform::Vector3;

constexpr const char* kSkillButton = "UI Root/HUD/SkillButton";
constexpr float kStrafeSecondsMin = 1.5f;
constexpr float kStrafeSecondsMax = 4.0f;
constexpr float kCentreFree = 20.0f;
constexpr float kHeatRestFrom = 0.85f;
constexpr float kHeatFireAgain = 0.3f;
constexpr float kStuckDistance = 1.0f;
constexpr float kStuckCheckSeconds = 1.0f;

// Drops the height, so distances and directions are measured along the ground and a raised drop or
// enemy counts as no further away.
Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

ScriptedStickInput* Sticks() {
    return platform::Engine::Current().GetSystem<ScriptedStickInput>();
}

}  // namespace

// The strafe side and boldness are updated before steering because MoveDirection reads both. With
// no player or a dead one nothing runs, so the sticks keep their last state and the timers stand
// still.
void AutopilotPlayer::Step() {
    JoystickController* hub = JoystickController::Instance();
    const PlayerCharacter* body = hub != nullptr ? hub->playerCharacter.Get() : nullptr;
    if (body == nullptr || body->isDead) {
        return;
    }
    TakeOfferedCard();
    UseReadySkill();
    FlipStrafeWhenDue();
    UpdateBoldness();
    Steer(*body);
}

// Both sticks must exist before either is touched. The move stick is held while there is a
// direction to go, the aim stick while an enemy is in range and the weapon is not resting.
void AutopilotPlayer::Steer(const PlayerCharacter& body) {
    JoystickController* hub = JoystickController::Instance();
    ScriptedStickInput* sticks = Sticks();
    if (hub == nullptr || sticks == nullptr || !hub->moveJoystick || !hub->directionJoystick) {
        return;
    }
    const Vector3 at = Flat(body.GetTransform().Position());
    const NpcCharacter* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const platform::Ref<NpcCharacter>& enemy : EnemyMgr::enemyList) {
        const NpcCharacter* candidate = enemy.Get();
        if (candidate == nullptr || candidate->isDead) {
            continue;
        }
        const float distance = Vector3::Distance(at, Flat(candidate->GetTransform().Position()));
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    Vector3 enemyAt;
    if (nearest != nullptr) {
        enemyAt = Flat(nearest->GetTransform().Position());
    }
    // A null enemy pointer tells MoveDirection that nobody is left alive, which leaves only drops
    // and the pull to the middle.
    const Vector3 move = MoveDirection(at, nearest != nullptr ? &enemyAt : nullptr);
    if (move.SqrMagnitude() > 0.0f) {
        sticks->Hold(*hub->moveJoystick, ToStick(move));
    } else {
        sticks->Release(*hub->moveJoystick);
    }
    // The heat state has to be current before the aim stick is decided below. The stuck check may
    // turn the strafe side, but this frame's move is already fixed, so the turn shows from the
    // next step.
    UpdateHeatRest(body);
    UpdateStuck(at, move);
    if (nearest != nullptr && nearestDistance <= kAimRange && !restingWeapon) {
        sticks->Hold(*hub->directionJoystick, ToStick(enemyAt - at));
    } else {
        sticks->Release(*hub->directionJoystick);
    }
}

// Away from a close enemy, toward a far one, round it in between (straight at it once nothing
// has died for a long while: shields that block every shot from afar are met up close), toward a drop with nobody
// near it, and back toward the middle near the walls.
Vector3 AutopilotPlayer::MoveDirection(const Vector3& at, const Vector3* nearestEnemy) const {
    Vector3 wish;
    if (nearestEnemy != nullptr) {
        const Vector3 away = (at - *nearestEnemy).Normalized();
        // The away vector turned a quarter circle on the ground: away (1, 0, 0) with strafeSign 1
        // gives (0, 0, 1), and with -1 the opposite side.
        const Vector3 round{-away.z * strafeSign, 0.0f, away.x * strafeSign};
        const float distance = Vector3::Distance(at, *nearestEnemy);
        if (bold) {
            wish = round * 0.3f - away;
        } else {
            // At distance 5 it backs off with some sideways drift, at 9 it circles, and at 15 it
            // closes in on a slight curve. Exactly 7 and exactly 12 both count as circling.
            wish = distance < kKeepDistance    ? away * 1.5f + round * 0.5f
                   : distance > kApproachFrom ? round * 0.3f - away
                                              : round;
        }
    }
    const DropItem* closestDrop = nullptr;
    // Starting at the range limit rather than infinity means a drop 16 or more units away is never
    // chosen.
    float dropDistance = kDropRange;
    for (const DropItem* drop : platform::Engine::Current().ActiveScene().FindObjectsOfType<DropItem>()) {
        if (drop->IsPicked()) {
            continue;
        }
        const Vector3 dropAt = Flat(drop->GetTransform().Position());
        const float distance = Vector3::Distance(at, dropAt);
        const bool guarded = nearestEnemy != nullptr && Vector3::Distance(dropAt, *nearestEnemy) < kKeepDistance;
        if (distance < dropDistance && !guarded) {
            closestDrop = drop;
            dropDistance = distance;
        }
    }
    if (closestDrop != nullptr) {
        // The weight of 1.2 outweighs plain circling (1.0) and the approach (about 1.04), but not
        // the retreat from a close enemy (about 1.58).
        wish = wish + (Flat(closestDrop->GetTransform().Position()) - at).Normalized() * 1.2f;
    }
    // The further out, the harder the pull back toward the middle, so the pilot is not cornered.
    const float out = Flat(at).Magnitude();
    if (out > kCentreFree) {
        // The pull grows linearly from nothing at 20 units out: at 30 it is 10 / 20 * 2 = 1.0, and
        // at 40 it is 2.0, stronger than any single wish above.
        wish = wish + (Vector3() - at).Normalized() * ((out - kCentreFree) / (kArenaHalf - kCentreFree) * 2.0f);
    }
    // Opposing wishes can cancel out, and a vector that short has no useful direction to
    // normalise.
    return wish.SqrMagnitude() > 1e-6f ? wish.Normalized() : wish;
}

void AutopilotPlayer::UpdateBoldness() {
    const EnemyMgr* director = EnemyMgr::_instance.Get();
    const int kills = director != nullptr ? director->enemyCount : 0;
    const float now = platform::Time::GameTime();
    // Any change in the count restarts the stalemate clock, a fall as well as a rise, so a counter
    // that starts over also counts as news.
    if (kills != killsSeen) {
        killsSeen = kills;
        lastKillAt = now;
    }
    bold = now - lastKillAt > kStalemateSeconds;
}

// A player lets the gun cool before it locks, and fires again once it has cooled.
void AutopilotPlayer::UpdateHeatRest(const PlayerCharacter& body) {
    // A maximum of zero is read as a cold weapon, which avoids dividing by it.
    const float heat = body.OverheatMax > 0.0f ? body.Overheat() / body.OverheatMax : 0.0f;
    // The two thresholds keep the trigger from flickering. Between 0.3 and 0.85 the earlier state
    // stands: at 0.6 a heating gun goes on firing, while a cooling one goes on resting.
    if (!body.isAttackPossibility || heat >= kHeatRestFrom) {
        restingWeapon = true;
    } else if (heat <= kHeatFireAgain) {
        restingWeapon = false;
    }
}

// Pressed against something for a while: go round the other way.
void AutopilotPlayer::UpdateStuck(const Vector3& at, const Vector3& move) {
    const float now = platform::Time::GameTime();
    if (now < stuckCheckAt) {
        return;
    }
    // Less than one unit gained since the last check, at least a second ago, counts as stuck, but
    // only if the pilot wants to move now.
    if (move.SqrMagnitude() > 0.0f && Vector3::Distance(at, stuckCheckFrom) < kStuckDistance) {
        strafeSign = -strafeSign;
    }
    stuckCheckFrom = at;
    stuckCheckAt = now + kStuckCheckSeconds;
}

// The stick's x and y are the camera's ground right and forward.
platform::Vector2 AutopilotPlayer::ToStick(const Vector3& worldDirection) {
    const platform::Camera* camera = platform::Camera::Main();
    Vector3 forward = camera != nullptr ? Flat(camera->GetTransform().Forward()) : Vector3::Forward();
    // A camera looking straight down has no ground direction, so world forward stands in, as it
    // does when there is no camera.
    forward = forward.SqrMagnitude() > 1e-6f ? forward.Normalized() : Vector3::Forward();
    const Vector3 right{forward.z, 0.0f, -forward.x};
    const Vector3 direction = Flat(worldDirection).Normalized();
    // With the camera facing (1, 0, 0), right is (0, 0, -1), so a world direction of (1, 0, 0)
    // becomes (0, 1): stick straight up.
    return {Vector3::Dot(direction, right), Vector3::Dot(direction, forward)};
}

void AutopilotPlayer::TakeOfferedCard() {
    const PlayerAbilityMgr* offers = PlayerAbilityMgr::_instance.Get();
    if (offers == nullptr || !offers->isSelectShow || offers->listShowCase.empty()) {
        // A negative time means no offer is being timed, so the next offer gets its full thinking
        // time.
        offerSeenAt = -1.0f;
        return;
    }
    const float now = platform::Time::RealtimeSinceStartup();
    if (offerSeenAt < 0.0f) {
        offerSeenAt = now;
    }
    if (now - offerSeenAt < kCardThinkSeconds) {
        return;
    }
    // Both bounds are inclusive and the cases count from 1, so three cards give Case1 to Case3.
    // The empty list was ruled out above, as a range of 1 to 0 is not valid.
    std::uniform_int_distribution<int> pick(1, static_cast<int>(offers->listShowCase.size()));
    if (platform::UiTestDriver::PressButton(fmt::format("UI Root/HUD/AbilitySelection/Case{}", pick(random)))) {
        ++cardsTaken;
    }
    // Cleared even if the press failed, so another try waits the thinking time again.
    offerSeenAt = -1.0f;
}

void AutopilotPlayer::UseReadySkill() {
    const IngameUIMgr* hud = IngameUIMgr::Instance();
    const UISkillButton* button = hud != nullptr ? hud->skillButton.Get() : nullptr;
    if (button == nullptr || !button->GetGameObject().ActiveInHierarchy() || !button->IsReady()) {
        return;
    }
    // Only a press that went through is counted.
    if (platform::UiTestDriver::PressButton(kSkillButton)) {
        ++skillsUsed;
    }
}

// Circling one way for a few seconds, then the other, as a player weaves.
void AutopilotPlayer::FlipStrafeWhenDue() {
    const float now = platform::Time::GameTime();
    // The due time starts at 0, so the first step already flips the side and takes a draw from the
    // generator.
    if (now >= nextStrafeFlip) {
        std::uniform_real_distribution<float> wait(kStrafeSecondsMin, kStrafeSecondsMax);
        nextStrafeFlip = now + wait(random);
        strafeSign = -strafeSign;
    }
}

}  // namespace game
