/*
 * Fills one tile and answers its click. SetItem has to run before a click can lead anywhere: it
 * stores the package whose id OnClickItem later reads. The backdrop and badge pictures come from
 * MoreGameManager and are shared by the tiles, while the game's picture comes from the package.
 */
#include "services/moregame/MoreGameItemContainer.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/DeviceInfo.h"
#include "services/device/PlatformToolsManager.h"
#include "platform/ui/Texture.h"
#include "services/moregame/MoreGameCatalogue.h"
#include "services/moregame/MoreGameManager.h"

namespace game {
namespace {

void Show(const platform::Ref<platform::Texture>& widget, const MoreGameImage& image) {
    if (platform::Texture* texture = widget.Get(); texture != nullptr) {
        texture->textureName = image.name;
    }
}

}  // namespace

void MoreGameItemContainer::Awake() {
    RegisterMessage("OnClickItem", [this] { OnClickItem(); });
}

void MoreGameItemContainer::ReadFields(const platform::FieldReader& fields) {
    fields.Read("backBGTexture", backBGTexture);
    fields.Read("ItemBGTexture", ItemBGTexture);
    fields.Read("GotItTexture", GotItTexture);
    fields.Read("gotItButton", gotItButton);
}

void MoreGameItemContainer::SetItem(const MoreGamePackage& package, platform::Ref<platform::GameObject> listener,
                                    std::string functionName) {
    // A copy, so the tile doesn't depend on the manager's list staying unchanged.
    moreGamePackage = package;
    eventListenerObject = listener;
    listenerFuncName = std::move(functionName);
    const MoreGameManager& manager = MoreGameManager::Instance();
    Show(backBGTexture, manager.itemBackBGTexture);
    Show(ItemBGTexture, package.itemBGTexture);
    Show(GotItTexture, manager.gotItTexture);
    if (platform::GameObject* badge = gotItButton.Get(); badge != nullptr) {
        // IsAppInstalled also gives false when the question fails, so the badge is then hidden.
        badge->SetActive(PlatformToolsManager::Instance().IsAppInstalled(package.aosPackage));
    }
}

// A tile that was never filled has no valid id and stops at this check.
void MoreGameItemContainer::OnClickItem() {
    // Checked again here: the id goes into an address that the device's store app opens.
    if (!MoreGameCatalogue::IsValidPackageId(moreGamePackage.aosPackage)) {
        platform::Log::Errorf("MoreGameItemContainer: refused the package id '{}'", moreGamePackage.aosPackage);
        return;
    }
    platform::DeviceInfo::Current().OpenInStore(std::string(kStorePrefix) + moreGamePackage.aosPackage);
}

}  // namespace game
