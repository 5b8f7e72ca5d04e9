#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/MaterialPropertyBlock.h"

#include <string>
#include <string_view>

namespace platform {

class FieldReader;

// A shader by name and its named values. A plain value: copying a Material copies its values,
// which is how a renderer makes its own instance.
class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    // Starts with "_Color" white, as the game's shaders do.
    explicit            Material(std::string shaderName = "Standard", std::string name = {});

    // From data: {"shader": "Custom/Hit", "name": "Body", "color": "#ff8080", "floats": {...},
    // "colors": {...}, "textures": {...}, "textureOffsets": {...}}; "color" is "_Color".
    void                ReadFields(const FieldReader& fields);

    const std::string&  Name() const { return name; }
    void                SetName(std::string value) { name = std::move(value); }
    const std::string&  ShaderName() const { return shaderName; }
    void                SetShaderName(std::string value) { shaderName = std::move(value); }

    Color               GetColor() const { return properties.GetColor(kColor); }
    void                SetColor(const Color& value) { properties.SetColor(kColor, value); }
    Vector2             MainTextureOffset() const { return properties.GetTextureOffset(kMainTexture); }
    void                SetMainTextureOffset(const Vector2& value) { properties.SetTextureOffset(kMainTexture, value); }

    Color               GetColor(std::string_view property) const { return properties.GetColor(property); }
    void                SetColor(std::string_view property, const Color& value) { properties.SetColor(property, value); }
    float               GetFloat(std::string_view property) const { return properties.GetFloat(property); }
    void                SetFloat(std::string_view property, float value) { properties.SetFloat(property, value); }
    Vector2             GetTextureOffset(std::string_view property) const { return properties.GetTextureOffset(property); }
    void                SetTextureOffset(std::string_view property, const Vector2& value) { properties.SetTextureOffset(property, value); }
    std::string         GetTexture(std::string_view property) const { return properties.GetTexture(property); }
    void                SetTexture(std::string_view property, std::string texture) { properties.SetTexture(property, std::move(texture)); }
    bool                HasProperty(std::string_view property) const { return properties.HasProperty(property); }
    const MaterialPropertyBlock& Properties() const { return properties; }

private:
    std::string         shaderName;
    std::string         name;
    MaterialPropertyBlock properties;
};

}  // namespace platform
