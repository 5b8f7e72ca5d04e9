/*
 * Keeps the fill fraction between 0 and 1 and sizes the sprite from SpriteTable, looked up by
 * atlas and sprite name. The table must hold the sprite before MakePixelPerfect is called;
 * otherwise the dimensions stay as they are and a warning is logged.
 */
#include "platform/ui/Sprite.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/math/Mathf.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/SpriteTable.h"

namespace platform {

void Sprite::SetFillAmount(float value) {
    fillAmount = Mathf::Clamp01(value);
}

void Sprite::MakePixelPerfect() {
    // Comes before the type check, so sliced and tiled sprites are snapped too.
    SnapPosition();
    if (type == Type::Sliced || type == Type::Tiled) {
        return;
    }
    if (const std::optional<Vector2> size = SpriteTable::Find(atlasName, spriteName)) {
        SetDimensions(Mathf::RoundToInt(size->x), Mathf::RoundToInt(size->y));
    } else {
        Log::Warningf("Sprite '{}' of atlas '{}' has no size in the sprite table", spriteName, atlasName);
    }
}

void Sprite::ReadFields(const FieldReader& fields) {
    Widget::ReadFields(fields);
    fields.Read("spriteName", spriteName);
    fields.Read("atlasName", atlasName);
    // "type" names the component in a template, so the sprite type is "spriteType".
    ReadEnumField(fields, "spriteType", type, {"Simple", "Sliced", "Tiled", "Filled"});
    ReadEnumField(fields, "fillDirection", fillDirection, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    fields.Read("invert", invert);
    // Passes through SetFillAmount so that a template value of 1.5 is stored as 1.
    float amount = fillAmount;
    fields.Read("fillAmount", amount);
    SetFillAmount(amount);
}

}  // namespace platform
