/*
 * Drives the panel from opening to closing. Awake registers the messages and fits the layout to
 * the screen; SetMoreGame takes the pictures and packages from MoreGameManager as they stand at
 * that moment, makes a tile for each chosen package and activates the panel; OnClose notifies the
 * listener, destroys the tiles and deactivates it. The manager therefore has to hold its catalogue
 * before SetMoreGame is called, as later changes there don't reach an open panel.
 */
#include "services/moregame/MoreGameContainer.h"

#include "foundation/common/Common.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Instantiate.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UIAnchor.h"
#include "services/device/PlatformToolsManager.h"
#include "services/moregame/MoreGameItemContainer.h"
#include "services/moregame/MoreGameManager.h"

#include <algorithm>
#include <any>

namespace game {
namespace {

// The widget is given a name, not the bytes; MoreGameImage::Load has registered the picture under
// it. An image that was never loaded has an empty name, which replaces the one the widget had.
void Show(const platform::Ref<platform::Texture>& widget, const MoreGameImage& image) {
    if (platform::Texture* texture = widget.Get(); texture != nullptr) {
        texture->textureName = image.name;
    }
}

// Replaces the whole offset, y included, so an offset set earlier on the anchor is lost.
void Offset(const platform::Ref<platform::UIAnchor>& anchor, float x) {
    if (platform::UIAnchor* target = anchor.Get(); target != nullptr) {
        target->pixelOffset = platform::Vector2(x, 0.0f);
    }
}

}  // namespace

void MoreGameContainer::Awake() {
    RegisterMessage("OnClose", [this] { OnClose(); });
    RegisterMessage("SetMoreGame", [this](const platform::MessageArg& arg) {
        // The pointer form of any_cast gives null on another type instead of throwing. The
        // argument has to be exactly a Ref to a GameObject; a raw pointer is refused with the log
        // line.
        if (const auto* listener = std::any_cast<platform::Ref<platform::GameObject>>(&arg)) {
            SetMoreGame(*listener, std::string(kCloseListener));
        } else {
            platform::Log::Error("MoreGameContainer: SetMoreGame needs the listener's object");
        }
    });
    RegisterMessage("OnClickMore", [this] { OnClickMore(); });
    if (PlatformToolsManager::Instance().isiPhoneXDevice) {
        Offset(leftAnchor, kNotchOffset);
        Offset(topAnchor, -kNotchOffset);
        Offset(rightAnchor, -kNotchOffset);
    }
    // Goes with the 1.2 horizontal tile scale in SetMoreGame: both apply on screens that are not
    // 4:3, so change them together.
    if (platform::Grid* grid = itemGrid.Get(); grid != nullptr && !IsFourByThree()) {
        grid->cellWidth = kWideCellWidth;
    }
}

// The quoted names are keys into the stored fields, so renaming a member alone does not change
// what is read.
void MoreGameContainer::ReadFields(const platform::FieldReader& fields) {
    fields.Read("itemPrefab", itemPrefab);
    fields.Read("mainBGTexture", mainBGTexture);
    fields.Read("closeBGTexture", closeBGTexture);
    fields.Read("moreBGTexture", moreBGTexture);
    fields.Read("startBGTexture", startBGTexture);
    fields.Read("itemGrid", itemGrid);
    fields.Read("leftAnchor", leftAnchor);
    fields.Read("topAnchor", topAnchor);
    fields.Read("rightAnchor", rightAnchor);
}

bool MoreGameContainer::IsFourByThree() {
    const int height = platform::Screen::Height();
    // Exact comparison works because equal ratios round to the same float: 1024 by 768 matches,
    // while 1366 by 1024 and the upright 768 by 1024 do not. A height of 0 gives false and so
    // counts as wide.
    return height > 0 && static_cast<float>(platform::Screen::Width()) / static_cast<float>(height) == 4.0f / 3.0f;
}

// Draws again whenever an index is already taken. This ends because slots never exceeds count, so
// an unused index is left for each slot. A count of 5 gives all five in random order, 20 gives
// twelve of them, 0 gives none.
std::vector<int> MoreGameContainer::ChooseIndices(int count) {
    const int slots = std::min(count, kMaxTiles);
    std::vector<int> chosen;
    chosen.reserve(slots);
    for (int slot = 0; slot < slots; ++slot) {
        int index = platform::Random::Range(0, count);
        while (std::find(chosen.begin(), chosen.end(), index) != chosen.end()) {
            index = platform::Random::Range(0, count);
        }
        chosen.push_back(index);
    }
    return chosen;
}

// Adds tiles to whatever the grid already holds; OnClose is what empties it. Without a grid or
// template the panel still opens, with its backgrounds but no tiles.
void MoreGameContainer::SetMoreGame(platform::Ref<platform::GameObject> listener, std::string functionName) {
    eventListenerObject = listener;
    listenerFuncName = std::move(functionName);
    const MoreGameManager& manager = MoreGameManager::Instance();
    Show(mainBGTexture, manager.mainBGTexture);
    Show(closeBGTexture, manager.closeBGTexture);
    Show(moreBGTexture, manager.moreBGTexture);
    Show(startBGTexture, manager.startBGTexture);

    platform::Grid* grid = itemGrid.Get();
    if (grid == nullptr || !itemPrefab) {
        platform::Log::Error("MoreGameContainer: no grid or tile template");
    } else {
        const bool wide = !IsFourByThree();
        for (const int index : ChooseIndices(static_cast<int>(manager.moreGamePackages.size()))) {
            platform::GameObject* tile = platform::Instantiate(*itemPrefab, &grid->GetTransform());
            if (tile == nullptr) {
                continue;
            }
            if (wide) {
                tile->GetTransform().SetLocalScale(platform::Vector3(1.2f, 1.0f, 1.0f));
            }
            if (MoreGameItemContainer* item = tile->GetComponent<MoreGameItemContainer>(); item != nullptr) {
                item->SetItem(manager.moreGamePackages[static_cast<std::size_t>(index)],
                              platform::Ref<platform::GameObject>(&GetGameObject()), "OnClose");
            }
        }
        // Once, after the loop, so that the layout covers all the new tiles.
        grid->Reposition();
    }
    GetGameObject().SetActive(true);
}

void MoreGameContainer::OnClose() {
    Common::isFirstShowMoreGame = true;
    // The message goes out before the tiles are destroyed and the panel is hidden. A listener that
    // no longer exists, or an empty function name, skips the message but not the clean-up.
    if (platform::GameObject* listener = eventListenerObject.Get(); listener != nullptr && !listenerFuncName.empty()) {
        listener->SendMessage(listenerFuncName);
    }
    if (platform::Grid* grid = itemGrid.Get(); grid != nullptr) {
        for (platform::Transform* child : grid->GetTransform().Children()) {
            platform::Object::Destroy(&child->GetGameObject());
        }
    }
    GetGameObject().SetActive(false);
}

void MoreGameContainer::OnClickMore() {
    PlatformToolsManager::Instance().OpenMoregame();
}

}  // namespace game
