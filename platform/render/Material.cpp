#include "platform/render/Material.h"

namespace platform {

Material::Material(std::string shader, std::string materialName) : shaderName(std::move(shader)), name(std::move(materialName)) {
    properties.SetColor(kColor, Color::White());
}

}  // namespace platform
