/*
 * Carries one run of the game scene from its setup through the player's death to the way back to a
 * lobby. The death callback handed over in Start leads to PlayerDead, which opens the revival
 * popup or the result according to the revivals left. ShowResult latches the static isResult,
 * which also shuts the save gate set up by ChainIngameSavers. ResetFadeIn drops the run and gives
 * the fade the message name that Awake bound to LoadLobby. Awake has to come before Start, which
 * hides the screens that FindScreens looked up.
 */
#include "stage/session/IngameMgr.h"

#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyMono.h"
#include "foundation/ui/UIFadeInOut.h"
#include "foundation/ui/UILoading.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/QualitySettings.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "stage/EnemyMgr.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/screens/IngameResult.h"
#include "stage/screens/RevivalSelection.h"

namespace game {

void IngameMgr::ReadFields(const platform::FieldReader& fields) {
    fields.Read("revialSelection", revialSelection);
    fields.Read("result", result);
    fields.Read("snowParticle", snowParticle);
}

void IngameMgr::Awake() {
    _instance = this;
    RegisterMessage(std::string(kLoadLobbyMessage), [this] { LoadLobby(); });
    FindScreens();
    TableMgr::Instance().LoadTable();
    // The flag is static and outlives the scene: left set from the last run, it would keep this
    // run from being saved and make ShowResult return at once.
    isResult = false;
    if (platform::GameObject* snow = snowParticle.Get()) {
        snow->SetActive(GetGameObject().GetScene().Name() == kSnowSceneName);
    }
}

void IngameMgr::Start() {
    UILoading::EndTiming();
    GameDataMgr::currentLoadLevel = Scene::Ingame;
    platform::QualitySettings::SetAnisotropicFiltering(platform::AnisotropicFiltering::Disable);
    PlayerMgr::Instance().SetIngameCharacter([this](Character& character) { PlayerDead(character); });
    ChainIngameSavers();
    if (RevivalSelection* popup = revialSelection.Get()) {
        popup->GetGameObject().SetActive(false);
    }
    if (IngameResult* screen = result.Get()) {
        screen->GetGameObject().SetActive(false);
    }
}

// The screens wait hidden in the scene until the session opens them.
void IngameMgr::FindScreens() {
    const platform::Scene& scene = GetGameObject().GetScene();
    // A reference read from the fields wins over the search. Either one may still be empty
    // afterwards, so each use checks it.
    if (!revialSelection) {
        revialSelection = scene.FindObjectOfType<RevivalSelection>(true);
    }
    if (!result) {
        result = scene.FindObjectOfType<IngameResult>(true);
    }
}

void IngameMgr::OnDestroy() {
    // The savers die with the scene; a save in the lobby must not find them or the gate.
    GameDataMgr::ingameSaveCallback.clear();
    GameDataMgr::ingameSaveGate = nullptr;
    // If another instance has already registered itself in its own Awake, that registration stays.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void IngameMgr::ChainIngameSavers() {
    PlayerMgr& playerMgr = PlayerMgr::Instance();
    GameDataMgr::AddIngameSaveCallback(playerMgr, [&playerMgr](bool pause) { playerMgr.SaveData(pause); });
    EnemyMgr& enemyMgr = EnemyMgr::Instance();
    GameDataMgr::AddIngameSaveCallback(enemyMgr, [&enemyMgr](bool pause) { enemyMgr.SaveData(pause); });
    PlayerAbilityMgr& abilityMgr = PlayerAbilityMgr::Instance();
    GameDataMgr::AddIngameSaveCallback(abilityMgr, [&abilityMgr](bool pause) { abilityMgr.SaveData(pause); });
    // A dead player or an open result keeps the stored snapshot as it was before the death.
    GameDataMgr::ingameSaveGate = [] {
        const PlayerMgr* players = PlayerMgr::_instance.Get();
        const PlayerCharacter* player = players != nullptr ? players->playerCharacter.Get() : nullptr;
        return !isResult && (player == nullptr || !player->isDead);
    };
}

// With one revival left the popup opens and the count falls to 0, so the next death goes straight
// to the result.
void IngameMgr::PlayerDead(Character&) {
    if (GameDataMgr::ingameData.playerInfo.revaivalCount <= 0) {
        ShowResult();
    } else {
        ShowRevivalSelection();
    }
}

void IngameMgr::ShowRevivalSelection() {
    RevivalSelection* popup = revialSelection.Get();
    if (popup == nullptr) {
        platform::Log::Error("IngameMgr: the scene has no revival popup; the run ends");
        ShowResult();
        return;
    }
    popup->GetGameObject().SetActive(true);
    int& revivalsLeft = GameDataMgr::ingameData.playerInfo.revaivalCount;
    // The label is set before the decrement: with 2 left it shows 2 while 1 is stored. Opening the
    // popup spends the revival, whatever is then chosen.
    SetRevivalCountLabel(*popup, revivalsLeft);
    --revivalsLeft;
    popup->ShowRevivalSelection();
    if (IngameUIMgr* hud = IngameUIMgr::Instance()) {
        hud->popupMono.Push(*popup);
    }
}

void IngameMgr::SetRevivalCountLabel(RevivalSelection& popup, int revivalsLeft) {
    if (platform::Label* label = popup.lbCount.Get()) {
        label->SetText(platform::TextFormat::Format("{0} : {1}", TableMgr::LocalizeString(kRevivalCountKey), revivalsLeft));
    }
}

void IngameMgr::ShowResult() {
    if (isResult) {
        return;
    }
    // Set before the managers are told, so a ShowResult reached from inside their GameEnd returns
    // early.
    isResult = true;
    if (EnemyMgr* director = EnemyMgr::_instance.Get()) {
        director->GameEnd();
    }
    PlayerMgr::Instance().GameEnd();
    if (PlayerAbilityMgr* abilities = PlayerAbilityMgr::_instance.Get()) {
        abilities->GameEnd();
    }
    // A run can end while time is slowed or stopped; the result screen needs it at full speed.
    CustomMathf::SetTimeScale(1.0f);
    if (IngameResult* screen = result.Get()) {
        screen->GetGameObject().SetActive(true);
        screen->ShowResult();
    } else {
        platform::Log::Error("IngameMgr: the scene has no result screen");
    }
}

void IngameMgr::ResetFadeIn() {
    GameDataMgr::CancelIngameData();
    UIFadeInOut::FadeIn(&GetGameObject(), kLoadLobbyMessage, kFadeSeconds, kFadeSeconds, true, true);
}

void IngameMgr::LoadLobby() {
    CustomMathf::SetTimeScale(1.0f);
    UILoading::StartTiming(kTimingCategory, kTimingName);
    // The same number serves as enum value and scene index, so the lobbies must follow
    // Scene::Lobby in both orders.
    const int lobby = platform::Random::Range(0, 2) + static_cast<int>(Scene::Lobby);
    GameDataMgr::currentLoadLevel = static_cast<Scene>(lobby);
    platform::Engine::Current().LoadScene(lobby);
}

}  // namespace game
