#pragma once

#include "foundation/util/SingletonComponent.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string_view>

namespace game {

// Holds the font that Hindi text is drawn in and puts it on a label.
class LabelFontChanger : public SingletonComponent<LabelFontChanger> {
public:
    static constexpr std::string_view kHindiFontPath = "Font/NanumBarunGothicBold";

    std::shared_ptr<const platform::Font> hindiFont;

    const std::shared_ptr<const platform::Font>& GetFont() const { return hindiFont; }
    void                ChangeFont(platform::Label& label) const;

    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
};

}  // namespace game
