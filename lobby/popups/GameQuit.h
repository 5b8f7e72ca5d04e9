#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace game {

// The quit panel the back key toggles at the bottom of the lobby's popup stack. Its other
// buttons (close, more games) belong to the lobby.
class GameQuit : public platform::Component {
public:
    platform::Ref<platform::GameObject> callshop;
    platform::Ref<platform::Label>      lbQuit;
    platform::Ref<platform::Label>      lbQuit_new;
    platform::Ref<platform::Label>      quitNoLabel;
    platform::Ref<platform::Label>      quitYesLabel;
    bool                isStart = false;

    void                ClickQuitAccept();
    // Saves everything first, so leaving never loses what the player bought or earned; then
    // the purchase manager ends the app.
    void                KillProcess();

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    void                OnEnable() override;
};

}  // namespace game
