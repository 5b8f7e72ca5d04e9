#pragma once

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

#include <string_view>

namespace game {

// The older driver of the consent scene: a native popup of the phone asks the two consents and
// answers by messages to this object ("agreedPersonSuccess", "agreedUseSuccess", "quitApp").
// Once both are given the logo scene follows, 3 s later when the more-games wait is on. No
// bootstrap, logo fade, language choice or privacy check; the game's consent scene runs
// AgreedTarvoleNew.
class AgreedTarvole : public platform::Component {
public:
    static constexpr std::string_view kNativePopupClass = "com.tarvole.agreed.Agree";
    static constexpr int   kLogoScene = 1;
    static constexpr float kMoreGamesWait = 3.0f;

    bool                isLoadMoregames = false;
    bool                agreedPerson = false;
    bool                agreedUse = false;

    // Asks the native popup for the consents.
    void                callAgreePopup();
    // The popup's answers; their text is not read.
    void                agreedPersonSuccess(std::string_view message);
    void                agreedUseSuccess(std::string_view message);
    void                quitApp();
    // The logo scene after the wait, or at once.
    void                nextSceneStart();
    void                nextScene();

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    void                Start() override;

private:
    void                MoveOnOnceBothAgreed();
    platform::Routine   NextSceneAfterWait();
};

}  // namespace game
