#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

// The lobby's one-button notice for ad messages ("nwCH", "adCH"). It hides itself when created;
// OK runs the given callback once, ClosePopup (the back key) never does.
class ADCheckPopUp : public platform::Component {
public:
    using Callback = std::function<void()>;

    static inline platform::Ref<ADCheckPopUp> instance;

    Callback            callback;

    void                showPopup(std::string_view desc, Callback onOk = nullptr);
    // The OK button.
    void                OnClick();
    void                ClosePopup();

    bool                IsShown() const;
    // The message shown. The label widget (descLebel) is bound to it once the widget kit is on
    // this branch; until then the front end reads it from here.
    const std::string&  DescText() const { return descText; }

    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    std::string         descText;
};

}  // namespace game
