#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

#include <functional>
#include <string_view>

namespace game {

// The lobby's one-button notice for ad messages ("nwCH", "adCH"). It hides itself when created;
// OK runs the given callback once, ClosePopup (the back key) never does.
class ADCheckPopUp : public platform::Component {
public:
    using Callback = std::function<void()>;

    static inline platform::Ref<ADCheckPopUp> instance;

    platform::Ref<platform::Label> descLebel;
    Callback            callback;

    void                showPopup(std::string_view desc, Callback onOk = nullptr);
    // The OK button.
    void                OnClick();
    void                ClosePopup();
    bool                IsShown() const;

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
};

}  // namespace game
