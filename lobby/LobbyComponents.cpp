/*
 * Ties the component names used in lobby data to the C++ classes behind them. A single function
 * makes a flat run of Register calls, each pairing a class, given as the template argument, with a
 * text name. It creates no component and keeps no state of its own; the table lives in
 * ComponentRegistry. The includes supply the class definitions those template calls need, so the
 * include list and the call list have to grow together.
 */
#include "lobby/LobbyComponents.h"

#include "lobby/ItemShop.h"
#include "lobby/LobbyEventButton.h"
#include "lobby/LobbyMain.h"
#include "lobby/SelectionItem.h"
#include "lobby/SelectionPet.h"
#include "lobby/SelectionSkill.h"
#include "lobby/ShopItem.h"
#include "lobby/ShopTopGroup.h"
#include "lobby/UIInventorySlot.h"
#include "lobby/authoring/DeleteAnimation.h"
#include "lobby/authoring/Editor_TargetPoint.h"
#include "lobby/authoring/Gui_Layout.h"
#include "lobby/authoring/Manager.h"
#include "lobby/authoring/SceneMove.h"
#include "lobby/authoring/SetMaterial.h"
#include "lobby/authoring/SetSound.h"
#include "lobby/authoring/TestCamera.h"
#include "lobby/cashshop/CashItem.h"
#include "lobby/cashshop/CashShop.h"
#include "lobby/gacha/RandomMachine.h"
#include "lobby/options/LabelFontChanger.h"
#include "lobby/options/LanguageButton.h"
#include "lobby/options/LanguagePopup.h"
#include "lobby/options/LobbyOption.h"
#include "lobby/options/UIGameLevel.h"
#include "lobby/popups/CouponPopup.h"
#include "lobby/popups/GameQuit.h"
#include "lobby/popups/Indemnification.h"
#include "lobby/ranking/Ranking.h"
#include "lobby/ranking/RankingItem.h"
#include "platform/assets/ComponentRegistry.h"

namespace game {

// These are ordinary calls and not static initialisers, so none of the names is bound until this
// function runs. It has to run before lobby data that names these components is loaded.
void RegisterLobbyComponents() {
    using platform::ComponentRegistry;
    // The name is a separate literal, not derived from the type. Renaming a class in C++ leaves
    // its lookup name as it was, while changing the literal cuts off data that still uses the old
    // text. The compiler cannot notice a mismatch between the two.
    ComponentRegistry::Register<LobbyMain>("LobbyMain");
    ComponentRegistry::Register<LobbyEventButton>("LobbyEventButton");
    ComponentRegistry::Register<ItemShop>("ItemShop");
    ComponentRegistry::Register<ShopItem>("ShopItem");
    ComponentRegistry::Register<ShopTopGroup>("ShopTopGroup");
    ComponentRegistry::Register<SelectionItem>("SelectionItem");
    ComponentRegistry::Register<SelectionSkill>("SelectionSkill");
    ComponentRegistry::Register<SelectionPet>("SelectionPet");
    ComponentRegistry::Register<UIInventorySlot>("UIInventorySlot");
    ComponentRegistry::Register<LobbyOption>("LobbyOption");
    ComponentRegistry::Register<LanguagePopup>("LanguagePopup");
    ComponentRegistry::Register<LanguageButton>("LanguageButton");
    ComponentRegistry::Register<UIGameLevel>("UIGameLevel");
    ComponentRegistry::Register<LabelFontChanger>("LabelFontChanger");

    ComponentRegistry::Register<GameQuit>("GameQuit");
    ComponentRegistry::Register<CouponPopup>("CouponPopup");
    ComponentRegistry::Register<Indemnification>("Indemnification");

    // The classes from lobby/authoring are bound like the others, so data that names them resolves
    // to a class as well.
    ComponentRegistry::Register<DeleteAnimation>("DeleteAnimation");
    ComponentRegistry::Register<SetMaterial>("SetMaterial");
    ComponentRegistry::Register<SetSound>("SetSound");
    ComponentRegistry::Register<Editor_TargetPoint>("Editor_TargetPoint");
    ComponentRegistry::Register<SceneMove>("SceneMove");
    ComponentRegistry::Register<Manager>("Manager");
    ComponentRegistry::Register<Gui_Layout>("Gui_Layout");
    ComponentRegistry::Register<TestCamera>("TestCamera");

    ComponentRegistry::Register<CashShop>("CashShop");
    ComponentRegistry::Register<CashItem>("CashItem");
    ComponentRegistry::Register<RandomMachine>("RandomMachine");
    ComponentRegistry::Register<Ranking>("Ranking");
    ComponentRegistry::Register<RankingItem>("RankingItem");
}

}  // namespace game
