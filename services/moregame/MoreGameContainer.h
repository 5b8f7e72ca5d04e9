#pragma once

#include "platform/assets/Prefab.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Grid;
class Texture;
class UIAnchor;
}

namespace game {

// The more-games panel of the lobby: up to kMaxTiles games of the catalogue, chosen at random,
// as tiles in a grid. Closing it tells the listener by message.
class MoreGameContainer : public platform::Component {
public:
    static constexpr int kMaxTiles = 12;
    static constexpr float kWideCellWidth = 235.0f;
    static constexpr float kNotchOffset = 200.0f;
    // What a listener that opens the panel by message ("SetMoreGame") is told when it closes.
    static constexpr std::string_view kCloseListener = "OnCloseMoreGame";

    platform::PrefabRef itemPrefab;
    platform::Ref<platform::Texture> mainBGTexture;
    platform::Ref<platform::Texture> closeBGTexture;
    platform::Ref<platform::Texture> moreBGTexture;
    platform::Ref<platform::Texture> startBGTexture;
    platform::Ref<platform::Grid> itemGrid;
    platform::Ref<platform::UIAnchor> leftAnchor;
    platform::Ref<platform::UIAnchor> topAnchor;
    platform::Ref<platform::UIAnchor> rightAnchor;
    platform::Ref<platform::GameObject> eventListenerObject;
    std::string         listenerFuncName;

    // Fills and shows the panel.
    void                SetMoreGame(platform::Ref<platform::GameObject> listener, std::string functionName);
    // "OnClose": hides the panel, drops its tiles and notifies the listener.
    void                OnClose();
    // "OnClickMore": the maker's page in the store.
    void                OnClickMore();

    // count distinct indices below count, at most kMaxTiles of them, in random order.
    static std::vector<int> ChooseIndices(int count);
    static bool         IsFourByThree();

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
};

}  // namespace game
