#include "platform/render/Light.h"

#include "platform/render/RenderWorld.h"

namespace platform {

Light::Light(LightType lightType) : type(lightType) {
    RenderWorld::Add(*this);
}

Light::~Light() {
    RenderWorld::Remove(*this);
}

}  // namespace platform
