/*
 * Fills static function slots so that other layers can drive the HUD without knowing its class,
 * and clears the same slots again. IngameUIMgr calls Install from its Awake and Remove from its
 * OnDestroy. The lambdas look the HUD up on each call instead of capturing a pointer, and do
 * nothing or return a neutral value when there is none. A slot added to Install needs a matching
 * line in Remove.
 */
#include "stage/hud/HudLinks.h"

#include "combat/player/PlayerRunLinks.h"
#include "combat/run/AbilityOfferView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Tweener.h"
#include "stage/EnemyRunLinks.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/hud/UIAbilityCase.h"
#include "stage/hud/UICaracterMessage.h"
#include "stage/hud/UISkillButton.h"

namespace game {
namespace {

// Shows an effect object and plays its tweens again from the start.
void Replay(platform::GameObject* effect) {
    if (effect == nullptr) {
        return;
    }
    effect->SetActive(true);
    // Inactive children are included, and each tween is rewound before it plays, so an effect
    // triggered again midway or after its end starts over.
    for (platform::Tweener* tween : effect->GetComponentsInChildren<platform::Tweener>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

IngameUIMgr* Hud() {
    return IngameUIMgr::Instance();
}

}  // namespace

void HudLinks::Install() {
    PlayerRunLinks::showHitFlash = [] {
        if (IngameUIMgr* target = Hud()) {
            Replay(target->playerDamageLayer.Get());
        }
    };
    PlayerRunLinks::showPlayerHit = UICaracterMessage::PlayerHit;
    PlayerRunLinks::showRecovery = UICaracterMessage::Recovery;
    // SetHealth takes the maximum health and resizes the bar; the current health is read from the
    // player each frame.
    PlayerRunLinks::rescaleHealthBar = IngameUIMgr::SetHealth;

    EnemyRunLinks::enemyKill = IngameUIMgr::EnemyKill;
    EnemyRunLinks::weave = IngameUIMgr::Weave;
    EnemyRunLinks::setRemainWaveInfo = [](int maxCount, int currentCount) {
        if (IngameUIMgr* target = Hud()) {
            target->SetRemainWaveInfo(maxCount, currentCount);
        }
    };
    EnemyRunLinks::updateRemainWaveInfo = [](int currentCount) {
        if (IngameUIMgr* target = Hud()) {
            target->UpdateRemainWaveInfo(currentCount);
        }
    };
    EnemyRunLinks::showWaveClear = [] {
        if (IngameUIMgr* target = Hud()) {
            Replay(target->congWaveUpObject.Get());
        }
    };
    EnemyRunLinks::enemyHit = UICaracterMessage::EnemyHit;
    EnemyRunLinks::enemyCritical = UICaracterMessage::EnemyCritical;

    AbilityOfferView::setCase = [](int index, const AbilityBind* bind) {
        if (IngameUIMgr* target = Hud()) {
            target->SetCase(index, bind);
        }
    };
    AbilityOfferView::setLevel = IngameUIMgr::SetLevel;
    // This answers for any hold on time, so it is also true while the not-enough-goods box or the
    // shop it opens is up, when the HUD's own isOptionState can be false.
    AbilityOfferView::isOptionState = [] {
        const IngameUIMgr* target = Hud();
        return target != nullptr && target->IsTimeHeld();
    };
    AbilityOfferView::skillCoolTime = [] {
        const IngameUIMgr* target = Hud();
        const UISkillButton* button = target != nullptr ? target->skillButton.Get() : nullptr;
        return button != nullptr ? button->currentTiem : 0.0f;
    };
}

void HudLinks::Remove() {
    PlayerRunLinks::showHitFlash = nullptr;
    PlayerRunLinks::showPlayerHit = nullptr;
    PlayerRunLinks::showRecovery = nullptr;
    PlayerRunLinks::rescaleHealthBar = nullptr;
    EnemyRunLinks::enemyKill = nullptr;
    EnemyRunLinks::weave = nullptr;
    EnemyRunLinks::setRemainWaveInfo = nullptr;
    EnemyRunLinks::updateRemainWaveInfo = nullptr;
    EnemyRunLinks::showWaveClear = nullptr;
    EnemyRunLinks::enemyHit = nullptr;
    EnemyRunLinks::enemyCritical = nullptr;
    AbilityOfferView::setCase = nullptr;
    AbilityOfferView::setLevel = nullptr;
    AbilityOfferView::isOptionState = nullptr;
    AbilityOfferView::skillCoolTime = nullptr;
}

}  // namespace game
