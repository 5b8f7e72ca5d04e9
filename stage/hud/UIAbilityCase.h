#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <string_view>

namespace game {

struct AbilityBind;

// One card of the level-up offer: the ability's icon, its name with the level the choice would
// reach, what it does, and the value it would give.
class UIAbilityCase : public platform::Component {
public:
    platform::Ref<platform::Sprite>     icon;
    platform::Ref<platform::Sprite>     iconBackground;
    platform::Ref<platform::Label>      abilityName;
    platform::Ref<platform::Label>      explanation;
    platform::Ref<platform::Label>      abilityValue;
    platform::Ref<platform::BoxCollider2D> collider;
    std::string         id;

    void                SetCase(const AbilityBind& ability);

    // The value text for a value of the next level: unchanged without a numbered placeholder;
    // otherwise the caption up to the first colon black and the rest coloured, then formatted.
    static std::string  ValueText(std::string_view text, float value);

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }
};

}  // namespace game
