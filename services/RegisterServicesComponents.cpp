/*
 * Connects the services layer to the layers beneath it in one call. It enters its component types
 * in the platform registry, each under a string equal to its class name, and then fills two
 * function hooks on UIRootLobbyController, so that lower code can ask about the device without
 * including a services header. Both hooks look up the device manager at the moment they are
 * called, so it need not exist yet when this runs.
 */
#include "services/RegisterServicesComponents.h"

#include "foundation/ui/UIRootLobbyController.h"
#include "platform/assets/ComponentRegistry.h"
#include "services/ads/ADCheckPopUp.h"
#include "services/consent/GDPRController.h"
#include "services/device/PlatformToolsManager.h"
#include "services/moregame/MoreGameContainer.h"
#include "services/moregame/MoreGameItemContainer.h"
#include "services/moregame/MoreGameManager.h"
#include "services/native/HexolithNative.h"
#include "services/native/ReviewPopup.h"
#include "services/startup/AgreedTarvole.h"
#include "services/startup/AgreedTarvoleNew.h"
#include "services/startup/Logo.h"
#include "services/store/TarvoleGoogleIAB.h"
#include "services/store/TarvoleIABManager.h"

namespace game {

void RegisterServicesComponents() {
    // The string is the key by which templates find the type, so renaming a class must not
    // silently change it here.
    platform::ComponentRegistry::Register<ADCheckPopUp>("ADCheckPopUp");
    platform::ComponentRegistry::Register<GDPRController>("GDPRController");
    platform::ComponentRegistry::Register<MoreGameContainer>("MoreGameContainer");
    platform::ComponentRegistry::Register<MoreGameItemContainer>("MoreGameItemContainer");
    platform::ComponentRegistry::Register<MoreGameManager>("MoreGameManager");
    platform::ComponentRegistry::Register<HexolithNative>("HexolithNative");
    platform::ComponentRegistry::Register<ReviewPopup>("ReviewPopup");
    platform::ComponentRegistry::Register<AgreedTarvole>("AgreedTarvole");
    platform::ComponentRegistry::Register<AgreedTarvoleNew>("AgreedTarvoleNew");
    platform::ComponentRegistry::Register<Logo>("Logo");
    platform::ComponentRegistry::Register<TarvoleGoogleIAB>("TarvoleGoogleIAB");
    platform::ComponentRegistry::Register<TarvoleIABManager>("TarvoleIABManager");
    // The layout fixer sits below this layer; it learns the device's shape from here.
    UIRootLobbyController::isiPhoneXDevice = [] {
        // With no manager the answer is false.
        const PlatformToolsManager* device = PlatformToolsManager::Existing();
        return device != nullptr && device->isiPhoneXDevice;
    };
    UIRootLobbyController::isGalaxyfoldable = [] {
        const PlatformToolsManager* device = PlatformToolsManager::Existing();
        return device != nullptr && device->isGalaxyfoldable;
    };
}

}  // namespace game
