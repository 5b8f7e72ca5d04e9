#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class FieldReader;

// Named shader values ("_Color", "_Hit", "_TintColor", "_EffectAmount", "_MainTex" offsets):
// the store inside a Material, and the per-renderer overrides a Renderer can hold. A name may
// carry one value of each kind; a getter of a missing value returns zero (colour: clear).
class MaterialPropertyBlock {
public:
    struct TextureOffset {
        Vector2         offset;
        bool            operator==(const TextureOffset&) const = default;
    };
    struct TextureName {
        std::string     name;
        bool            operator==(const TextureName&) const = default;
    };
    using Value = std::variant<Color, float, TextureOffset, TextureName>;
    struct Property {
        std::string     name;
        Value           value;
    };

    void                SetColor(std::string_view name, const Color& value) { Set(name, Value(value)); }
    Color               GetColor(std::string_view name) const;
    void                SetFloat(std::string_view name, float value) { Set(name, Value(value)); }
    float               GetFloat(std::string_view name) const;
    void                SetTextureOffset(std::string_view name, const Vector2& value) { Set(name, Value(TextureOffset{value})); }
    Vector2             GetTextureOffset(std::string_view name) const;
    void                SetTexture(std::string_view name, std::string texture) { Set(name, Value(TextureName{std::move(texture)})); }
    std::string         GetTexture(std::string_view name) const;

    // From data: {"floats": {"_Hit": 0}, "colors": {"_TintColor": [1, 1, 1, 0.5]},
    //             "textures": {"_MainTex": "Texture/Body"}, "textureOffsets": {"_MainTex": [0, 0.5]}}
    void                ReadFields(const FieldReader& fields);

    bool                HasProperty(std::string_view name) const;
    bool                IsEmpty() const { return properties.empty(); }
    void                Clear() { properties.clear(); }
    // For a front end that applies every value.
    const std::vector<Property>& Properties() const { return properties; }

private:
    void                Set(std::string_view name, Value value);
    template <typename T> const T* Find(std::string_view name) const;

    std::vector<Property> properties;
};

}  // namespace platform
