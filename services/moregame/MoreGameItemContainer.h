#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "services/moregame/MoreGamePackage.h"

#include <string>

namespace platform {
class Texture;
}

namespace game {

// One tile of the more-games panel: the game's picture on the backdrop, with the installed
// badge when the game is already on the device. A click opens the game's store page.
class MoreGameItemContainer : public platform::Component {
public:
    static constexpr std::string_view kStorePrefix = "market://details?id=";

    platform::Ref<platform::Texture> backBGTexture;
    platform::Ref<platform::Texture> ItemBGTexture;
    platform::Ref<platform::Texture> GotItTexture;
    platform::Ref<platform::GameObject> gotItButton;
    MoreGamePackage     moreGamePackage;
    platform::Ref<platform::GameObject> eventListenerObject;
    std::string         listenerFuncName;

    void                SetItem(const MoreGamePackage& package, platform::Ref<platform::GameObject> listener,
                                std::string functionName);
    // "OnClickItem".
    void                OnClickItem();

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
};

}  // namespace game
