#pragma once

#include "foundation/util/SingletonComponent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace game {

class Character;
class IngameResult;
class RevivalSelection;

// The manager of the game scene: builds the run's player, chains the in-game savers onto the
// profile, offers a revival while revivals remain, ends the run with the result screen and
// takes the player back to a lobby.
//
// The revival popup and the result screen are the scene's; the session opens them and pushes the
// popup onto the HUD's stack.
class IngameMgr : public SingletonComponent<IngameMgr> {
public:
    static constexpr std::string_view kSnowSceneName = "USA_Street_new_1210";
    static constexpr std::string_view kRevivalCountKey = "IyjU";
    static constexpr std::string_view kLoadLobbyMessage = "LoadLobby";
    static constexpr std::string_view kTimingCategory = "씬로딩";
    static constexpr std::string_view kTimingName = "인게임->로비";
    static constexpr float kFadeSeconds = 0.5f;

    // Set once the result screen has opened in this scene: from then on nothing of the run is
    // saved and the pause panel is refused.
    static inline bool  isResult = false;

    platform::Ref<RevivalSelection>     revialSelection;
    platform::Ref<IngameResult>         result;
    platform::Ref<platform::GameObject> snowParticle;

    // "revialSelection", "result", "snowParticle"; without the first two, the scene's own.
    void                ReadFields(const platform::FieldReader& fields) override;

    // The player's death callback.
    void                PlayerDead(Character& character);
    void                ShowRevivalSelection();
    // Ends the run once; a second call (a death after the pause panel's exit) does nothing.
    void                ShowResult();
    // The result screen's lobby button: drops the run and fades out towards LoadLobby.
    void                ResetFadeIn();
    void                LoadLobby();

    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    void                Start() override;
    void                OnDestroy() override;

private:
    void                FindScreens();
    void                ChainIngameSavers();
    static void         SetRevivalCountLabel(RevivalSelection& popup, int revivalsLeft);
};

}  // namespace game
