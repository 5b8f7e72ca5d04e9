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

namespace game {

class PlayerCharacter;
struct ObjectInfo;

// The run's experience, level and ability offers; applies the chosen cards, the pre-run items
// and the skin's bonus, starts or resumes the run and writes its part of the run snapshot.
//
// Level-ups queue: an offer waits until the one before it has closed, so each offer owns the time
// scale alone from its opening easing to the end of its closing one.
class PlayerAbilityMgr : public SingletonComponent<PlayerAbilityMgr> {
public:
    static constexpr int   kCaseCount = 3;
    static constexpr float kOfferDelay = 2.0f;
    static constexpr float kFadeOutDelay = 0.1f;
    static constexpr float kGameStartDelay = 3.0f;
    static constexpr float kClipLength = 0.5f;  // the panel's show and hide clips
    static constexpr int   kDefaultLevelExp = 100;
    static constexpr int   kPlayerWaitFrames = 2;     // the opening waits this long for the run's player

    // The wave director's start signal (EnemyMgr.GameStart), installed by the stage.
    static inline std::function<void()> gameStart;

    std::map<std::string, int> abilityRandomList;
    std::map<std::string, AbilityBind> dicAbility;
    std::vector<std::string> listShowCase;
    std::vector<int>    LevelExp{30, 45, 60, 80, 100, 125, 150, 180, 210, 250};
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
    // Offers waiting behind the one on screen (or about to open).
    int                 PendingOffers() const { return pendingOffers; }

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

    // The offer pool from the equipped weapon, character, pet and first skill.
    void                BuildPool();
    // The level-up step of one frame.
    void                CheckExperience();

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;
    void                OnDestroy() override;

private:
    void                AddToPool(const std::vector<std::string>& valueIds);
    void                ValidateLevelExp();
    // Sets a bind's level (clamped to its values), sends it on and drops it from the pool at
    // its last level.
    void                ApplyLevel(AbilityBind& bind, int level);
    std::vector<std::string> PickOffer() const;
    void                RestoreRun();
    void                ApplyItemSwitches();
    void                InstallLinks();
    void                StartOffers(bool startsShown);
    platform::Routine   OpeningProcess();
    platform::Routine   OfferProcess(bool startsShown);
    platform::Routine   Ease(float from, float to, float endTime, bool stopsWhenClosed);

    int                 pendingOffers = 0;
    bool                offerRunning = false;
};

}  // namespace game
