#pragma once

#include "foundation/ui/LobbyMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <functional>
#include <string_view>

namespace game {

// The review prompt's box, in an accept-and-cancel and an accept-only variant. It sits on its
// screen's popup stack while shown; without a box in the scene every call does nothing.
class ReviewPopup : public LobbyMono {
public:
    using Handler = std::function<void()>;

    static inline platform::Ref<ReviewPopup> instance;

    platform::Ref<LobbyMono>        lobbyMain;
    platform::Ref<LobbyMono>        ingameUIMgr;
    platform::Ref<platform::GameObject> goPopup;
    platform::Ref<platform::GameObject> goChoose;
    platform::Ref<platform::GameObject> goAccept;
    platform::Ref<platform::Button> btChooseAccept;
    platform::Ref<platform::Button> btChooseCancel;
    platform::Ref<platform::Button> btAccept;
    platform::Ref<platform::Label>  lbContent;
    bool                            isShow = false;

    static void         SetChoosePopup(std::string_view content, Handler cbAccept, Handler cbCancel);
    static void         SetAcceptPopup(std::string_view content, Handler cbAccept);
    static void         Hide();

    // The back key: accepts the accept-only variant, cancels the choose variant.
    void                Close(PopupStack& popupMono) override;
    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    void                Start() override;

private:
    void                Show(const platform::Ref<platform::GameObject>& variant, std::string_view content);
    void                HideBox();
    PopupStack*         Stack() const;
};

}  // namespace game
