#include "services/RegisterServicesComponents.h"

#include "platform/assets/ComponentRegistry.h"
#include "services/ads/ADCheckPopUp.h"
#include "services/store/TarvoleGoogleIAB.h"
#include "services/store/TarvoleIABManager.h"

namespace game {

void RegisterServicesComponents() {
    platform::ComponentRegistry::Register<ADCheckPopUp>("ADCheckPopUp");
    platform::ComponentRegistry::Register<TarvoleGoogleIAB>("TarvoleGoogleIAB");
    platform::ComponentRegistry::Register<TarvoleIABManager>("TarvoleIABManager");
}

}  // namespace game
