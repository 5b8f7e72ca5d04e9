#include "lobby/LobbyComponents.h"

#include "lobby/GameQuit.h"
#include "lobby/ItemShop.h"
#include "lobby/LobbyEventButton.h"
#include "lobby/LobbyMain.h"
#include "lobby/SelectionItem.h"
#include "lobby/SelectionPet.h"
#include "lobby/SelectionSkill.h"
#include "lobby/ShopItem.h"
#include "lobby/ShopTopGroup.h"
#include "lobby/UIInventorySlot.h"
#include "lobby/options/LanguageButton.h"
#include "lobby/options/LanguagePopup.h"
#include "lobby/options/LobbyOption.h"
#include "lobby/options/UIGameLevel.h"
#include "platform/assets/ComponentRegistry.h"

namespace game {

void RegisterLobbyComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<LobbyMain>("LobbyMain");
    ComponentRegistry::Register<LobbyEventButton>("LobbyEventButton");
    ComponentRegistry::Register<ItemShop>("ItemShop");
    ComponentRegistry::Register<ShopItem>("ShopItem");
    ComponentRegistry::Register<ShopTopGroup>("ShopTopGroup");
    ComponentRegistry::Register<SelectionItem>("SelectionItem");
    ComponentRegistry::Register<SelectionSkill>("SelectionSkill");
    ComponentRegistry::Register<SelectionPet>("SelectionPet");
    ComponentRegistry::Register<GameQuit>("GameQuit");
    ComponentRegistry::Register<UIInventorySlot>("UIInventorySlot");
    ComponentRegistry::Register<LobbyOption>("LobbyOption");
    ComponentRegistry::Register<LanguagePopup>("LanguagePopup");
    ComponentRegistry::Register<LanguageButton>("LanguageButton");
    ComponentRegistry::Register<UIGameLevel>("UIGameLevel");
}

}  // namespace game
