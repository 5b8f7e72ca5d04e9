#include "services/RegisterServicesComponents.h"

#include "platform/assets/ComponentRegistry.h"
#include "services/ads/ADCheckPopUp.h"

namespace game {

void RegisterServicesComponents() {
    platform::ComponentRegistry::Register<ADCheckPopUp>("ADCheckPopUp");
}

}  // namespace game
