/*
 * Registers the shared UI component types by name, after the platform's own UI kit, and tells the
 * UI cameras how to learn of the touch lock when they wake. That hook reads
 * UIFadeInOut::isTouchLock when it is called, not when it is registered, so it follows later lock
 * changes. It is needed because TouchLock switches only the cameras it finds at the moment of the
 * call, and a scene loaded afterwards brings new ones.
 */
#include "foundation/ui/RegisterFoundationUiComponents.h"

#include "foundation/ui/AutoDeactive.h"
#include "foundation/ui/BillboardController.h"
#include "foundation/ui/LobbyMono.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/OffShadowReceive.h"
#include "foundation/ui/UIFadeInOut.h"
#include "foundation/ui/UIGropupController.h"
#include "foundation/ui/UILabelGroupControl.h"
#include "foundation/ui/UILoading.h"
#include "foundation/ui/UILocalize.h"
#include "foundation/ui/UIObjectRotate.h"
#include "foundation/ui/UIRootLobbyController.h"
#include "foundation/ui/UITargetPosition.h"
#include "foundation/ui/WidgetAnimation.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/UICamera.h"

namespace game {

void RegisterFoundationUiComponents() {
    platform::RegisterUiComponents();
    using platform::ComponentRegistry;
    // The name is given apart from the type, so renaming a class does not change the name it is
    // registered under.
    ComponentRegistry::Register<LobbyMono>("LobbyMono");
    ComponentRegistry::Register<LobbyPopup>("LobbyPopup");
    ComponentRegistry::Register<UILoading>("UILoading");
    ComponentRegistry::Register<UIFadeInOut>("UIFadeInOut");
    ComponentRegistry::Register<UIGropupController>("UIGropupController");
    ComponentRegistry::Register<UIRootLobbyController>("UIRootLobbyController");
    ComponentRegistry::Register<UILabelGroupControl>("UILabelGroupControl");
    ComponentRegistry::Register<UILocalize>("UILocalize");
    ComponentRegistry::Register<WidgetAnimation>("WidgetAnimation");
    ComponentRegistry::Register<UIObjectRotate>("UIObjectRotate");
    ComponentRegistry::Register<UITargetPosition>("UITargetPosition");
    ComponentRegistry::Register<AutoDeactive>("AutoDeactive");
    ComponentRegistry::Register<BillboardController>("BillboardController");
    ComponentRegistry::Register<OffShadowReceive>("OffShadowReceive");
    // The lock is one remembered flag; the cameras of a scene loaded under it start locked.
    platform::UICamera::SetLockedOnWake([] { return UIFadeInOut::isTouchLock; });
}

}  // namespace game
