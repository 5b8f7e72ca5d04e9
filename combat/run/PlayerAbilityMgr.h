#pragma once

#include "combat/run/AbilityBind.h"
#include "foundation/util/SingletonComponent.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Animation;
class BoxCollider2D;
class Panel;
}  // namespace platform

namespace game {

class PlayerCharacter;
struct ObjectInfo;

// The run's experience, level and ability offers; applies the chosen cards, the pre-run items
// and the skin's bonus, starts or resumes the run and writes its part of the run snapshot.
//
// Level-ups queue: an offer waits until the one before it has closed, so each offer owns the time
// scale alone from its opening easing to the end of its closing one. A dead player's offer is
// taken off the screen and comes back after the revival; the result screen ends them all.
class PlayerAbilityMgr : public SingletonComponent<PlayerAbilityMgr> {
public:
    static constexpr int   kCaseCount = 3;
    static constexpr float kOfferDelay = 2.0f;
    static constexpr float kFadeOutDelay = 0.1f;
    static constexpr float kGameStartDelay = 3.0f;
    static constexpr float kClipLength = 0.5f;  // the easing's clip time when the panel has no clips
    static constexpr int   kDefaultLevelExp = 100;
    static constexpr int   kPlayerWaitFrames = 2;     // the opening waits this long for the run's player
    static constexpr const char* kShowClip = "AbilitySelection_Show";
    static constexpr const char* kHideClip = "AbilitySelection_Hide";

    // The wave director's start signal (EnemyMgr.GameStart), installed by the stage.
    static inline std::function<void()> gameStart;

    std::map<std::string, int> abilityRandomList;
    std::map<std::string, AbilityBind> dicAbility;
    std::vector<std::string> listShowCase;
    // Experience for each level, from the scene; levels beyond it need its last entry.
    std::vector<int>    LevelExp;
    int                 currecntExp = 0;
    int                 currentLevel = 1;
    float               playTime = 0.0f;
    bool                isPause = true;
    platform::Ref<PlayerCharacter> playerCharacter;
    platform::Ref<platform::GameObject> pet;
    float               startTime = 0.0f;
    bool                isSelectShow = false;
    bool                bSetLevel = false;
    bool                bIsSetCharacterLevel = false;

    int                 nextLevelExp() const;
    float               ExpPercent() const;
    // Offers earned and not yet on the screen.
    int                 PendingOffers() const { return pendingOffers; }
    // The cards are up, or still fading out after a press.
    bool                IsOfferOnScreen() const { return isSelectShow || panelShown; }

    // An enemy's experience value, cut to an integer; nothing without a manager.
    static void         EnemyDead(float experience);
    static void         SelectionAbility(bool isLevelUp);

    void                LevelUp(int code, int level);
    int                 GetLevel(int code) const;
    void                CharacterAbility(std::string_view abilityid, int level);
    void                CheckItem();
    void                ShowCase(const std::vector<std::string>& select);
    void                SelectionCase(int index);
    void                OnClickCase1() { SelectionCase(0); }
    void                OnClickCase2() { SelectionCase(1); }
    void                OnClickCase3() { SelectionCase(2); }
    void                SaveData(bool pause);
    // The run has ended (the result screen): no offer opens again or touches the time scale.
    void                GameEnd();

    // The offer pool from the equipped weapon, character, pet and first skill.
    void                BuildPool();
    // The level-up step of one frame.
    void                CheckExperience();

    // "LevelExp".
    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;
    void                OnDestroy() override;

private:
    enum class Ease { Open, Close };

    void                AddToPool(const std::vector<std::string>& valueIds);
    void                ValidateLevelExp();
    // Sets a bind's level (clamped to its values), sends it on and drops it from the pool at
    // its last level.
    void                ApplyLevel(AbilityBind& bind, int level);
    // Raises a bind one level at a time to the wanted one, as the cards did.
    void                StepLevel(AbilityBind& bind, int level);
    std::vector<std::string> PickOffer() const;
    void                RestoreRun();
    void                RestorePendingOffers(int saved);
    void                InstallLinks();
    void                StartOffers(bool startsShown);
    // The player is dead or the run is over: no offer may be on the screen.
    bool                OfferSuspended() const;
    bool                TimeHeldElsewhere() const;
    void                OpenOffer(std::vector<std::string> picks);
    // Takes a shown offer down for a dead player, keeping its cards for the return.
    void                TakeDownOffer();
    void                HideOffer();
    void                GiveTimeScaleBack();
    float               ClipLength(std::string_view clip) const;
    void                SamplePanel(std::string_view clip, float seconds);
    // The panel at the clip's alpha, or out of sight under a screen that holds the time scale;
    // its cards take presses only while the offer waits for one.
    void                ShowPanel();
    platform::Routine   OpeningProcess();
    platform::Routine   OfferProcess(bool startsShown);
    platform::Routine   WaitToOffer();
    platform::Routine   EaseProcess(Ease ease);

    platform::Ref<platform::Animation> panelAnimation;
    platform::Ref<platform::Panel> panel;
    std::vector<platform::Ref<platform::BoxCollider2D>> cardColliders;
    float               clipAlpha = 1.0f;
    int                 pendingOffers = 0;
    // The cards of an offer taken down while the player was dead.
    std::vector<std::string> heldPicks;
    bool                offerRunning = false;
    platform::RoutineId offerProcess;
    bool                panelShown = false;
    bool                runEnded = false;
};

}  // namespace game
