#include "services/RegisterServicesComponents.h"

#include "platform/assets/ComponentRegistry.h"
#include "services/ads/ADCheckPopUp.h"
#include "services/consent/GDPRController.h"
#include "services/native/HexolithNative.h"
#include "services/native/ReviewPopup.h"
#include "services/store/TarvoleGoogleIAB.h"
#include "services/store/TarvoleIABManager.h"

namespace game {

void RegisterServicesComponents() {
    platform::ComponentRegistry::Register<ADCheckPopUp>("ADCheckPopUp");
    platform::ComponentRegistry::Register<GDPRController>("GDPRController");
    platform::ComponentRegistry::Register<HexolithNative>("HexolithNative");
    platform::ComponentRegistry::Register<ReviewPopup>("ReviewPopup");
    platform::ComponentRegistry::Register<TarvoleGoogleIAB>("TarvoleGoogleIAB");
    platform::ComponentRegistry::Register<TarvoleIABManager>("TarvoleIABManager");
}

}  // namespace game
