/*
 * Sets up a material's shader, name and starting colour, and loads them from data into the same
 * property block that the getters read.
 */
#include "platform/render/Material.h"

#include "platform/assets/FieldReader.h"

namespace platform {

Material::Material(std::string shader, std::string materialName) : shaderName(std::move(shader)), name(std::move(materialName)) {
    // Without this GetColor would return clear, the block's answer for a missing value.
    properties.SetColor(kColor, Color::White());
}

void Material::ReadFields(const FieldReader& fields) {
    fields.Read("shader", shaderName);
    fields.Read("name", name);
    // Starts from the current colour, so if Read leaves it untouched the same colour is stored
    // back.
    Color color = GetColor();
    fields.Read("color", color);
    SetColor(color);
    // Runs last, so a "_Color" entry under "colors" overrides the "color" field.
    properties.ReadFields(fields);
}

}  // namespace platform
