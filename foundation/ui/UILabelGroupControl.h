#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

#include <string>
#include <vector>

namespace game {

// One text shown on several labels at once (a text with its shadow and outline copies).
class UILabelGroupControl : public platform::Component {
public:
    std::string         mText;
    int                 mMaxLine = 0;     // 0 = off; otherwise the first label shrinks from this length on
    std::vector<platform::Ref<platform::Label>> labels;

    const std::string&  text() const { return mText; }
    void                SetText(std::string value);

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
};

}  // namespace game
