#pragma once

#include "platform/ui/Widget.h"

#include <string>

namespace platform {

// A picture from an atlas. Filled sprites show only fillAmount of themselves, swept in their
// fill direction (gauges, the loading spinner's arc).
class Sprite : public Widget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string         spriteName;
    std::string         atlasName;
    Type                type = Type::Simple;
    FillDirection       fillDirection = FillDirection::Radial360;
    bool                invert = false;       // sweep from the other end

    float               FillAmount() const { return fillAmount; }
    void                SetFillAmount(float value);
    // Takes the sprite's native size from the sprite table (sliced and tiled sprites keep theirs).
    void                MakePixelPerfect() override;

    void                ReadFields(const FieldReader& fields) override;

private:
    float               fillAmount = 1.0f;
};

}  // namespace platform
