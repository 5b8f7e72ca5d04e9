/*
 * Steers one run through its phases on top of the autopilot. After each frame, Step works out the
 * phase from the scene, the result flag and the revival popup, enters it if it is new, and does
 * that phase's own work: ending lives, answering the popup or leaving the result. It then decides
 * whether the autopilot steps too, so that the two do not answer the same screen. The random
 * choices come from one seeded generator, so their order matters for repeating a run.
 */
#include "app/SoakRun.h"

#include "app/GameScenes.h"
#include "combat/character/Debuff.h"
#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/profile/GameDataMgr.h"
#include "lobby/LobbyMain.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiTestDriver.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/screens/IngameResult.h"
#include "stage/screens/RevivalSelection.h"
#include "stage/session/IngameMgr.h"

#include <vector>

namespace game {
namespace {

using platform::UiTestDriver;

constexpr const char* kReviveForGold = "RevivalSelection/Frame/GoldOffer/btGold";
constexpr const char* kReviveForCrystals = "RevivalSelection/Frame/CrystalOffer/btCrystal";
constexpr const char* kSkipRevival = "RevivalSelection/Frame/btJump";
constexpr const char* kResultToLobby = "IngameResult/Frame/btLobby";
// The store-review prompt that every few runs stands over the result screen.
constexpr const char* kReviewLater = "UI Root/ReviewPopup/Frame/Choose/Cancel";
constexpr const char* kPauseContinue = "UI Ingame/IngameOption/Frame/btContinue";
constexpr int kLethalDamage = 1'000'000;

bool IsGameScene(int index) {
    return index == static_cast<int>(BuildIndex::Ingame) || index == static_cast<int>(BuildIndex::IngameFromXmas);
}

// The popup counts as shown only while its object is active, so one that exists but is hidden
// leaves the run in the Run phase.
const RevivalSelection* ShownRevival() {
    const IngameMgr* session = IngameMgr::_instance.Get();
    const RevivalSelection* popup = session != nullptr ? session->revialSelection.Get() : nullptr;
    return popup != nullptr && popup->GetGameObject().ActiveSelf() ? popup : nullptr;
}

PlayerCharacter* RunPlayer() {
    PlayerMgr* players = PlayerMgr::_instance.Get();
    return players != nullptr ? players->playerCharacter.Get() : nullptr;
}

}  // namespace

SoakRun::SoakRun(std::uint32_t seed, const SoakRunSettings& settings)
    : settings(settings), pilot(seed), random(seed) {
    // The moment is drawn within the length of a life, so a life of 10 seconds is interrupted
    // somewhere from 0 up to 10; without a set length, 30 stands in. This is the generator's first
    // draw: moving or skipping it changes the revival choices that follow.
    std::uniform_real_distribution<double> backgroundMoment(0.0, settings.lifeSeconds > 0.0 ? settings.lifeSeconds : 30.0);
    backgroundAt = backgroundMoment(random);
}

const char* SoakRun::PhaseName(Phase phase) {
    switch (phase) {
    case Phase::Lobby: return "lobby";
    case Phase::Run: return "run";
    case Phase::Revival: return "revival";
    case Phase::Result: return "result";
    case Phase::BackInLobby: return "lobby again";
    }
    return "?";
}

bool SoakRun::CameBack() const {
    const LobbyMain* lobby = LobbyMain::instance.Get();
    return phase == Phase::BackInLobby && pilot.Run().has_value() && lobby != nullptr && lobby->IsOpened();
}

SoakRun::Phase SoakRun::PhaseNow(platform::Engine& engine) const {
    if (!IsGameScene(engine.ActiveScene().BuildIndex())) {
        // Both lobbies lie outside the game scenes, so only a result already seen tells the second
        // from the first.
        return Saw(Phase::Result) ? Phase::BackInLobby : Phase::Lobby;
    }
    // Tested before the popup, so the result wins if both are up.
    if (IngameMgr::isResult) {
        return Phase::Result;
    }
    return ShownRevival() != nullptr ? Phase::Revival : Phase::Run;
}

void SoakRun::Enter(Phase next, platform::Engine& engine) {
    phase = next;
    seenPhases.insert(next);
    phaseStart = engine.GetTime().unscaledTime;
    framesInPhase = 0;
    // Cleared on every entry, so a second revival popup in the same run is answered as well.
    answered = false;
    if (next == Phase::Run) {
        // Coming back from a revival enters Run again and so starts the clock of a new life.
        lifeSeconds = 0.0;
    }
}

double SoakRun::InPhase(platform::Engine& engine) const {
    return engine.GetTime().unscaledTime - phaseStart;
}

void SoakRun::Step(platform::Engine& engine) {
    if (const Phase now = PhaseNow(engine); now != phase) {
        Enter(now, engine);
    } else {
        ++framesInPhase;
    }
    switch (phase) {
    case Phase::Run:
        if (PlayerCharacter* player = RunPlayer(); player != nullptr && !player->isDead) {
            PlayLife(engine, *player);
        }
        break;
    case Phase::Revival:
        if (const RevivalSelection* popup = ShownRevival(); popup != nullptr && !answered && InPhase(engine) >= kThinkSeconds) {
            // Set before the button is tried, so each popup gets one attempt even if the press
            // fails.
            answered = true;
            AnswerRevival(*popup);
        }
        break;
    case Phase::Result:
        LeaveResult(engine);
        break;
    case Phase::Lobby:
    case Phase::BackInLobby:
        break;
    }
    // The soak answers the revival itself; once the result's own button took the run to a lobby,
    // the autopilot waits for that lobby.
    if ((!leftResult && PhaseNow(engine) != Phase::Revival) || phase == Phase::BackInLobby) {
        pilot.Step(engine);
    }
}

void SoakRun::PlayLife(platform::Engine& engine, PlayerCharacter& player) {
    lifeSeconds += engine.GetTime().deltaTime;
    if (settings.backgroundOnce && !wentToBackground && lifeSeconds >= backgroundAt) {
        wentToBackground = true;
        engine.SendApplicationPause(true);
        engine.SendApplicationPause(false);
        // The life goes on in a later frame, once the pause panel has been dealt with.
        return;
    }
    if (const IngameUIMgr* hud = IngameUIMgr::Instance(); hud != nullptr && hud->isOptionState) {
        if (!UiTestDriver::PressButton(kPauseContinue)) {
            platform::Log::Error("Soak: the pause panel's continue button could not be pressed");
        }
        return;
    }
    // The hit waits while the player is invincible and is tried again each frame until it can
    // land.
    if (settings.lifeSeconds > 0.0 && lifeSeconds >= settings.lifeSeconds && !player.isInvincible) {
        player.Hit(kLethalDamage, HitType::Normal, false, false);
    }
}

SoakRun::Revival SoakRun::ChooseRevival(const RevivalSelection& popup) {
    // Skip is always on offer, so the list is never empty and size() - 1 below cannot wrap. With
    // gold for its price but too few crystals, skip and gold get an even chance each.
    std::vector<Revival> choices{Revival::Skip};
    if (GameDataMgr::playerData.gold >= popup.gold) {
        choices.push_back(Revival::Gold);
    }
    if (GameDataMgr::playerData.crystal >= popup.crystal) {
        choices.push_back(Revival::Crystal);
    }
    std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
    return choices[pick(random)];
}

void SoakRun::AnswerRevival(const RevivalSelection& popup) {
    const Revival choice = ChooseRevival(popup);
    const char* button = choice == Revival::Gold ? kReviveForGold : choice == Revival::Crystal ? kReviveForCrystals : kSkipRevival;
    if (!UiTestDriver::PressButton(button)) {
        platform::Log::Errorf("Soak: the revival button '{}' could not be pressed", button);
        return;
    }
    // Counted only once the button was pressed; a failed press has returned above.
    if (choice != Revival::Skip) {
        ++revivals;
    }
}

void SoakRun::LeaveResult(platform::Engine& engine) {
    const IngameMgr* session = IngameMgr::_instance.Get();
    if (const IngameResult* screen = session != nullptr ? session->result.Get() : nullptr) {
        // Read on every step in the phase, before the wait below, so the latest amount is kept
        // after the screen is gone.
        runGold = screen->gold;
    }
    if (resultButtonTried || InPhase(engine) < kThinkSeconds) {
        return;
    }
    resultButtonTried = true;
    UiTestDriver::PressButton(kReviewLater);   // nothing to press when it is not up
    // On failure leftResult stays false, so Step keeps running the autopilot and the run can still
    // end.
    leftResult = UiTestDriver::PressButton(kResultToLobby);
    if (!leftResult) {
        platform::Log::Error("Soak: the result's lobby button could not be pressed; the autopilot leaves");
    }
}

}  // namespace game
