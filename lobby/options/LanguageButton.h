#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace game {

// One entry of the language list: its button, the check that marks the language in use, its
// name and the language code it chooses.
class LanguageButton : public platform::Component {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Toggle> toggle;
    platform::Ref<platform::Label>  lbLanguage;

    int                 languageCode() const { return code; }
    void                languageCode(int value) { code = value; }

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

private:
    int                 code = 0;
};

}  // namespace game
