#pragma once

#include "foundation/table/ShopTypes.h"
#include "foundation/ui/LobbyMono.h"
#include "foundation/ui/PopupStack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UICamera.h"
#include "stage/hud/PauseRequests.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class PlayerAbilityMgr;
class UIAbilityCase;
struct AbilityBind;
class PlayerCharacter;
class RadarController;
class UISkillButton;

// The game scene's interface: health, experience and heat bars, level, play time, wave and kill
// counters, the wave's progress, the active-skill button and the in-game popup stack the back key
// works on, with the HUD at its bottom. It opens the pause panel and stops game time while that
// is up.
//
// Panels built elsewhere are scene objects its fields name: the pause panel (`option`), the cash
// shop (sent "SetShop" with a GoodsType, as the lobby does). Every static entry
// does nothing while no HUD exists.
class IngameUIMgr : public LobbyMono {
public:
    static constexpr int kDefaultHealth = 100;
    static constexpr std::string_view kWaveKey = "uiWV";   // "Wave {0}" in the player's language
    static constexpr float kRadarMoveModifier = 1.0f;

    // The scene's HUD, found on first use; nullptr when the scene has none.
    static IngameUIMgr* Instance();

    platform::Ref<platform::UICamera>   uiCamera;
    platform::Ref<platform::GameObject> option;
    platform::Ref<platform::ProgressBar> healthGauge;
    platform::Ref<platform::ProgressBar> expGauge;
    platform::Ref<platform::ProgressBar> overheatGauge;
    platform::Ref<platform::Label>      Health;
    platform::Ref<platform::Label>      level;
    platform::Ref<platform::Label>      timer;
    platform::Ref<platform::Label>      kill;
    platform::Ref<platform::Label>      BulletCount;
    platform::Ref<platform::Label>      wave;
    platform::Ref<platform::GameObject> playerDamageLayer;
    platform::Ref<platform::GameObject> congWaveUpObject;
    platform::Ref<platform::ProgressBar> remainEnemyCountGauge;
    platform::Ref<platform::Label>      remainEnemyCountLabel;
    platform::Ref<RadarController>      radarController;
    platform::Ref<UISkillButton>        skillButton;
    PopupStack                          popupMono;
    bool                isOptionState = false;
    platform::Ref<platform::GameObject> cashShop;
    platform::Ref<PlayerCharacter>      playerCharacter;
    platform::Ref<PlayerAbilityMgr>     playerAbility;
    float               healthVelocity = 0.0f;
    float               expVelocity = 0.0f;
    // The player's starting maximum health, once the player is known: the health bar has its
    // laid-out width at that maximum, and grows with a raised one up to healthBarRoom units.
    int                 defaultHealth = kDefaultHealth;
    int                 defaulthealthWidth = 0;
    int                 healthBarRoom = 0;      // 0: no room to grow beyond the laid-out width
    float               currentTimeScale = 1.0f;
    int                 waveClearReward = 0;
    bool                isOverHeatCoroutin = false;
    bool                isOverHeatFadein = false;
    int                 maxRemainWaveCnt = 0;
    int                 postRemainWaveCurrentCnt = 0;
    bool                bPaused = false;

    // Counters fed by the player, the ability manager and the wave director.
    static void         SetLevel(int level);
    static void         EnemyKill(int count);
    static void         Weave(int count);
    static void         SetHealth(int val);
    static void         SetBulletCount(int count, int remain);

    void                SetRemainWaveInfo(int maxCount, int currentCount);
    void                UpdateRemainWaveInfo(int currentCount);

    // The pause panel.
    void                ClickOptionShow();
    void                ClickOptionHide();
    PopupStack*         OwnedPopupStack() override { return &popupMono; }
    // The HUD at the bottom of the stack: toggles the pause panel.
    void                Close(PopupStack& stack) override;

    // The active skill and its paid cooldown reset.
    void                ClickSkill1();
    void                ClickSkill2();
    void                EndUsedSkill();
    void                OnClickBuyInitTimeSkill();
    void                OnReSetTimeScale();

    void                ClickUserLoadButton();

    // Card index of the level-up offer shows the bind; none hides the card.
    void                SetCase(int index, const AbilityBind* bind);
    // Game time is held stopped by the pause panel or the not-enough-goods box.
    bool                IsTimeHeld() const { return pause.IsHeld(); }

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;
    void                OnDestroy() override;
    void                OnApplicationPause(bool paused) override;

private:
    void                RegisterEntries();
    void                FindPlayer();
    // defaultHealth, taken from the player's character when there is one.
    int                 StartingMaxHealth();
    // The health bar's length for that maximum health; false without a bar or a reference.
    bool                SizeHealthBar(int maxHealth);
    void                FindPauseOption();
    bool                CanPause() const;
    static float        HealthShare(const PlayerCharacter& player);
    static void         SmoothBar(const platform::Ref<platform::ProgressBar>& gauge, float target, float& velocity);
    static void         SetBarValue(const platform::Ref<platform::ProgressBar>& gauge, float value);
    void                UpdateHeat(const PlayerCharacter& player);
    void                ShowHeat(const PlayerCharacter& player);
    void                SetHeatAlpha(float alpha);
    float               HeatAlpha() const;
    platform::Routine   coOverHeat();
    void                WatchCashShop();
    void                HideClosedOffer();
    void                UseSkill(void (PlayerCharacter::*skill)(std::function<void()>));
    void                OfferCashShop(GoodsType page);
    void                OpenCashShop(GoodsType page);

    // The pause panel and the not-enough-goods box each hold game time stopped.
    PauseRequests       pause;
    bool                cashShopHold = false;   // the not-enough-goods box or its shop holds time
    bool                cashShopOpen = false;
    std::uint64_t       seenBackReleases = 0;
    std::vector<platform::Ref<UIAbilityCase>> abilityCases;   // the offer's cards, in order
};

}  // namespace game
