/*
 * Keeps a light listed in RenderWorld for as long as it exists and fills its values from data. The
 * type comes from the constructor first and can be replaced by name in ReadFields.
 */
#include "platform/render/Light.h"

#include "platform/assets/FieldReader.h"
#include "platform/render/RenderWorld.h"

namespace platform {
namespace {

// A name missing from this table cannot be chosen from data, so a new LightType needs an entry
// here and a larger array size.
constexpr std::array<EnumName<LightType>, 3> kLightTypeNames{{
    {"Directional", LightType::Directional},
    {"Point", LightType::Point},
    {"Spot", LightType::Spot},
}};

}  // namespace

Light::Light(LightType lightType) : type(lightType) {
    RenderWorld::Add(*this);
}

Light::~Light() {
    RenderWorld::Remove(*this);
}

void Light::ReadFields(const FieldReader& fields) {
    fields.Read("lightType", type, kLightTypeNames);    // "type" names the component
    fields.Read("color", color);
    fields.Read("intensity", intensity);
    fields.Read("range", range);
    fields.Read("spotAngle", spotAngle);
}

}  // namespace platform
