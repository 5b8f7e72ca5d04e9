/*
 * Runs the lobby shop panel: it builds one tile list per tab from the shop tables and the player's
 * profile, slides the panel in and out, and turns tile presses into equipping, buying or giving
 * back. A press goes through the callback set in SetCallback to ClickPermanentItem (weapons,
 * skins, pets) or ClickConsumable (run items, skills), which record the tile in selectionInfo and
 * currentTapSelectionCheck. The buy and cancel handlers work from that record, change the profile,
 * save it, then run the tile's own button handlers again so that the tile and the top bar show the
 * new state. For this to work they must first clear the tab's entry in currentTapSelectionCheck,
 * because a tile still recorded there counts as already handled.
 */
#include "lobby/ItemShop.h"

#include "combat/run/PlayerMgr.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/PopupStack.h"
#include "foundation/ui/UIHelper.h"
#include "lobby/CashShopOffer.h"
#include "lobby/LobbyMain.h"
#include "lobby/RunItemIcon.h"
#include "lobby/SelectionItem.h"
#include "lobby/SelectionSkill.h"
#include "lobby/ShopModelLook.h"
#include "lobby/ShopProfileCheck.h"
#include "lobby/ShopTopGroup.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/UISoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/Grid.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Table.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "services/analytics/AnalyticsEvents.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

using platform::Vector3;

// Cut from the object name of an owned skin's tile; the grid's sort order depends on it.
constexpr std::string_view kShopPrefix = "shop";
constexpr std::string_view kWeaponPrefix = "Weapon_";
// These two words choose the tab in OnClickMainLobbySlot and also decide whether the flying icon
// is a sprite or a model.
constexpr std::string_view kTypeItem = "item";
constexpr std::string_view kTypeSkill = "skill";
// Local x of the tab strip while the shop is closed. Slide moves the strip by an offset from where
// it stands, so Awake has to put it at a known place first.
constexpr float kTabStripX = -140.0f;
constexpr float kItemFlightCorrection = 100.0f;

// Erases each match and searches on from the same position, so "shop12" without "shop" gives "12".
// `cut` must not be empty: an empty string is found at every position and erases nothing, so the
// loop would not end.
std::string WithoutEvery(std::string_view text, std::string_view cut) {
    std::string result(text);
    for (std::size_t at = result.find(cut); at != std::string::npos; at = result.find(cut, at)) {
        result.erase(at, cut.size());
    }
    return result;
}

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Compares identity, not ids. The null test comes first because a reference whose tile is gone
// also yields null and would otherwise count as a match.
bool Contains(const std::vector<platform::Ref<ShopItem>>& tiles, const ShopItem* tile) {
    return tile != nullptr &&
           std::any_of(tiles.begin(), tiles.end(), [tile](const platform::Ref<ShopItem>& t) { return t.Get() == tile; });
}

// Keeps the order of the remaining tiles, which matters because position in the list is both the
// slot number and the age of the choice.
void Remove(std::vector<platform::Ref<ShopItem>>& tiles, const ShopItem* tile) {
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(), [tile](const platform::Ref<ShopItem>& t) { return t.Get() == tile; }),
                tiles.end());
}

// A missing object is skipped, so callers can pass optional scene references without testing them.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

void SetText(const platform::Ref<platform::Label>& label, std::string text) {
    if (platform::Label* target = label.Get()) {
        target->SetText(std::move(text));
    }
}

const std::string& Localize(std::string_view key) {
    return TableMgr::LocalizeString(key);
}

// Lays a tab's tiles out now, or on the next frame.
template <typename Layout>
bool Reposition(const platform::Transform& list, bool now) {
    // The result tells whether the list has this kind of layout at all, which lets RepositionList
    // try the next kind.
    Layout* layout = list.GetGameObject().GetComponent<Layout>();
    if (layout == nullptr) {
        return false;
    }
    if (now) {
        layout->Reposition();
    } else {
        layout->repositionNow = true;
    }
    return true;
}

// A grid takes precedence; a table is tried only when there is no grid. A list with neither keeps
// its tiles where they are.
void RepositionList(const platform::Transform& list, bool now) {
    if (!Reposition<platform::Grid>(list, now)) {
        Reposition<platform::Table>(list, now);
    }
}

}  // namespace

// ---- creation and the start routine ----

void ItemShop::Awake() {
    if (platform::Transform* strip = tfItemListTap.Get()) {
        strip->SetLocalPosition(Vector3(kTabStripX, 0.0f, 0.0f));
    }
    // The tables have to be loaded before the tabs are filled below, since every tile comes from a
    // table row.
    if (!TableMgr::isLoad()) {
        TableMgr::Instance().LoadTable();
    }
    objectRotationOffset = platform::Quaternion::Identity();
    if (platform::GameObject* panel = tweenObject.Get()) {
        myTransform = platform::Ref<platform::Transform>(panel->GetTransform());
        // The panel gets its tween here, disabled, so that the finish handler can be attached
        // before the first slide. ShowMoveFinish depends on it to end each slide.
        platform::TweenPosition* slide = panel->GetComponent<platform::TweenPosition>();
        if (slide == nullptr) {
            slide = &panel->AddComponent<platform::TweenPosition>();
            slide->SetEnabled(false);
        }
        // The handler holds a checked reference instead of `this`, so a tween that ends after the
        // shop is gone does nothing.
        const platform::Ref<ItemShop> self(this);
        slide->onFinished.Add([self] {
            if (self) {
                self->ShowMoveFinish();
            }
        });
    }
    // This collider joins those of the tiles in listColliders, so ShopActive switches them all
    // together.
    if (platform::DragCamera* handle = dragCamera.Get()) {
        if (platform::BoxCollider2D* collider = handle->GetComponent<platform::BoxCollider2D>()) {
            listColliders.emplace_back(*collider);
        }
    }
    // Must be found before the tabs are filled: SetCallback hands this camera to every tile it
    // prepares.
    if (platform::Transform* camera = tfDragCamera.Get()) {
        draggableCamera = camera->GetGameObject().GetComponent<platform::DraggableCamera>();
    }
    // The profile is loaded and repaired before any tile exists, because the fill methods read the
    // owned, equipped and chosen ids from it. It is written back only when Repair reports a
    // change.
    ResourceMgr::LoadLobbyData();
    GameDataMgr::LoadData();
    if (ShopProfileCheck::Repair(GameDataMgr::playerData)) {
        GameDataMgr::SaveProfile();
    }

    // Each tab is filled alone, so the tiles of one radio group never switch another tab's off.
    for (const platform::Ref<platform::Transform>& list : tfLists) {
        if (list) {
            list->GetGameObject().SetActive(false);
        }
    }
    // The equipItems entry is added before FillTab, which writes to it by tab index. Only the
    // permanent tabs get one, so each later use of equipItems must first check the tab against
    // kPermanentTabs; currentTapSelectionCheck has an entry for every tab.
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (tab < kPermanentTabs) {
            equipItems.emplace_back();
        }
        FillTab(tab);
        currentTapSelectionCheck.emplace_back();
    }

    RegisterMessage("ClickShop", [this] { ClickShop(); });
    RegisterMessage("ClickItemBuy", [this] { ClickItemBuy(); });
    RegisterMessage("ClickBuyCancel", [this] { ClickBuyCancel(); });
    RegisterMessage("ShowMoveFinish", [this] { ShowMoveFinish(); });
    RegisterMessage("ClickListTap", [this](const platform::MessageArg& arg) {
        // The pointer form of any_cast gives null for a message with another type of argument, so
        // a wrong type, an empty reference and an object without a toggle all end in the same
        // error.
        const auto* object = std::any_cast<platform::Ref<platform::GameObject>>(&arg);
        platform::Toggle* tab = object != nullptr && *object ? (*object)->GetComponent<platform::Toggle>() : nullptr;
        if (tab == nullptr) {
            platform::Log::Error("ItemShop: ClickListTap needs the tab's toggle object");
            return;
        }
        ClickListTap(*tab);
    });
}

void ItemShop::Start() {
    StartCoroutine(StartRoutine());
}

platform::Routine ItemShop::StartRoutine() {
    SetText(equipLabel, {});
    isShopShow = false;
    // Lowers the panel by the distance that Slide later raises it, so the first opening brings it
    // to the place it has in the scene.
    if (platform::Transform* panel = myTransform.Get()) {
        panel->SetLocalPosition(panel->LocalPosition() + Vector3(0.0f, -showListValue, 0.0f));
    }
    if (ShopTopGroup* top = shopTopGroup.Get()) {
        top->HideAll();
    }
    // The weapon is set after the character is created, the same order Equip uses when the skin
    // changes.
    if (PlayerMgr* preview = PlayerMgr::_instance.Get()) {
        const PlayerData& profile = GameDataMgr::playerData;
        preview->CreateCharcter(profile.equipCharacterSkin, true);
        preview->SetWeapon(profile.equipWeaponID);
        preview->CreatePet(profile.equipPet, true);
    }
    co_await platform::EndOfFrame{};

    ShowOnlyList(currentList);
    SetDragDirection(currentList);
    // The preview text's cover belongs to the consumable tabs, as a tab switch has it.
    SetActive(equipLabelLock, currentList >= kPermanentTabs);
    // A permanent tab can still have no equipped tile, for example when the player has no pet; the
    // preview text then stays empty.
    if (currentList < kPermanentTabs) {
        if (const ShopItem* equipped = equipItems[static_cast<std::size_t>(currentList)].Get()) {
            SetEquipLabel(*equipped, currentList);
        }
    }
    // With isShopShow false this only switches the colliders off; the part that works out a camera
    // position is skipped.
    ShopActive(false);
    if (platform::Transform* camera = tfDragCamera.Get()) {
        camera->SetLocalPosition(itemCameraResetPos);
    }
}

void ItemShop::OnEnable() {
    // The list's visibility follows the shop's state when the lobby comes back. The flying icon is
    // hidden as well, in case it was left on when the shop was disabled.
    SetActive(shopList, isShopShow);
    if (platform::GameObject* icon = equipAlarmItemObject.Get(); icon != nullptr && icon->ActiveSelf()) {
        icon->SetActive(false);
    }
}

void ItemShop::OnDisable() {
    SetActive(shopList, false);
}

void ItemShop::Update() {
    // Checked every frame, but it costs only a version comparison until the language changes.
    RelocalizePreview();
    // The field counts full turns per second, hence the factor 360: half a turn per second over a
    // 0.02 s frame adds 3.6 degrees.
    const Vector3 degrees = rotationsPerSecond * (platform::Time::DeltaTime() * 360.0f);
    objectRotationOffset = objectRotationOffset * platform::Quaternion::Euler(degrees);
}

// ---- filling the tabs ----

BuyType ItemShop::BuyTypeOf(int tab) {
    // Any index that is not one of the four named tabs is treated as skills, so callers must pass
    // a valid tab.
    switch (tab) {
    case kWeaponTab: return BuyType::Weapon;
    case kCharacterTab: return BuyType::Character;
    case kPetTab: return BuyType::Pet;
    case kItemTab: return BuyType::Item;
    default: return BuyType::Skill;
    }
}

int ItemShop::TabOf(std::string_view toggleName) {
    // Tabs are recognised by the exact name of their toggle object. Renaming one in the scene
    // sends it to the skill tab, the result for every unknown name.
    if (toggleName == "Gun") {
        return kWeaponTab;
    }
    if (toggleName == "Character") {
        return kCharacterTab;
    }
    if (toggleName == "Pet") {
        return kPetTab;
    }
    if (toggleName == "Item") {
        return kItemTab;
    }
    return kSkillTab;
}

void ItemShop::FillTab(int tab) {
    // tfLists comes from the scene and may be shorter than the number of tabs. Such a tab is
    // logged and stays empty while the others are still filled.
    platform::Transform* list = tab < static_cast<int>(tfLists.size()) ? tfLists[static_cast<std::size_t>(tab)].Get() : nullptr;
    if (list == nullptr || !baseItem) {
        platform::Log::Errorf("ItemShop: tab {} has no list or no tile template", tab);
        return;
    }
    list->GetGameObject().SetActive(true);
    if (tab < kPermanentTabs) {
        FillPermanentTab(tab);
    } else if (tab == kItemTab) {
        FillItemTab();
    } else {
        FillSkillTab();
    }
    // The layout is only requested here, not run at once. The list goes off again afterwards, and
    // ShowOnlyList later switches on the one for the open tab.
    RepositionList(*list, false);
    list->GetGameObject().SetActive(false);
}

// FillTab has already checked that the tab's list exists. A null result means the template itself
// could not be used, so the fill methods stop there instead of trying the next row.
ShopItem* ItemShop::CreateTile(int tab, const ShopBuyInfo& row, int tileIndex) {
    platform::Transform& list = *tfLists[static_cast<std::size_t>(tab)];
    platform::GameObject* object = ShopModelLook::Place(baseItem, list, ShopModelLook::Fitting::Character, "a shop tile");
    ShopItem* tile = object != nullptr ? object->GetComponent<ShopItem>() : nullptr;
    if (tile == nullptr) {
        platform::Log::Error("ItemShop: the tile template has no ShopItem");
        return nullptr;
    }
    // The object name is what the grid sorts by. The tile keeps the row's Id as shopID, while
    // table lookups elsewhere use the tile's `value`.
    object->SetName(row.Id);
    tile->SetShopID(row.Id);
    tile->index = tileIndex;
    return tile;
}

void ItemShop::FillPermanentTab(int tab) {
    const PlayerData& profile = GameDataMgr::playerData;
    const BuyType type = BuyTypeOf(tab);
    // Counts tiles made, not rows read: if the third row is skipped, the fourth gets index 2. The
    // camera position is worked out from this index, so gaps would shift it.
    int tileIndex = 0;
    for (const std::string& id : TableMgr::GetShopBuyInfos(type)) {
        const ShopBuyInfo* row = TableMgr::GetShopBuyInfoForName(type, id);
        const WeaponInfo* weapon = tab == kWeaponTab ? TableMgr::GetWeaponInfo(id) : nullptr;
        // A weapon also needs its own record, which supplies the model name, and a pet must be in
        // the pet list. A row that fails is left out without stopping the tab.
        const bool known = row != nullptr && (tab != kWeaponTab || weapon != nullptr) &&
                           (tab != kPetTab || Contains(TableMgr::GetPets(), id));
        if (!known) {
            platform::Log::Errorf("ItemShop: shop row for '{}' has no record; its tile is left out", id);
            continue;
        }
        ShopItem* tile = CreateTile(tab, *row, tileIndex);
        if (tile == nullptr) {
            return;
        }
        bool selected = false;
        if (tab == kWeaponTab) {
            selected = id == profile.equipWeaponID;
            tile->SetWeapon(*this, tileIndex, weapon->modelName, id, !Contains(profile.possessWeapon, id), selected);
        } else if (tab == kCharacterTab) {
            const bool owned = Contains(profile.possessCharacterSkin, id);
            selected = id == profile.equipCharacterSkin;
            tile->SetCharacter(*this, tileIndex, id, !owned, selected);
            // Kept by skin id so that UnlockCharacter can find the tile without searching the
            // list.
            characterItems[id] = platform::Ref<ShopItem>(tile);
            // The grid sorts by name: owned skins, named by digits, come first.
            if (owned) {
                tile->GetGameObject().SetName(WithoutEvery(row->Id, kShopPrefix));
            }
        } else {
            selected = id == profile.equipPet;
            tile->SetPet(*this, tileIndex, id, !Contains(profile.possessPet, id), selected);
        }
        // If the equipped id has no tile, the entry stays empty; every reader of equipItems tests
        // for that.
        if (selected) {
            equipItems[static_cast<std::size_t>(tab)] = platform::Ref<ShopItem>(tile);
        }
        SetCallback(*tile, tab);
        ++tileIndex;
    }
}

void ItemShop::FillItemTab() {
    const std::vector<std::string>& chosen = GameDataMgr::playerData.selectItem;
    // Used only to match the profile's ids to tiles further down, once both passes have made them.
    std::vector<ShopItem*> made;
    int tileIndex = 0;
    // "item008" always leads the tab, wherever the table has it.
    for (const bool firstPass : {true, false}) {
        for (const std::string& id : TableMgr::GetShopBuyInfos(BuyType::Item)) {
            // In the first pass this skips everything except kFirstItem, and in the second it
            // skips only kFirstItem, so each row is taken once.
            if ((id == kFirstItem) != firstPass) {
                continue;
            }
            const ShopBuyInfo* row = TableMgr::GetShopBuyInfoForName(BuyType::Item, id);
            const ShopItemInfo* item = TableMgr::GetItemInfo(EItemType::Shop, id);
            if (row == nullptr || item == nullptr) {
                platform::Log::Errorf("ItemShop: shop row for run item '{}' has no record; its tile is left out", id);
                continue;
            }
            ShopItem* tile = CreateTile(kItemTab, *row, tileIndex);
            if (tile == nullptr) {
                return;
            }
            tile->SetItem(*this, tileIndex, item->modelName, id);
            if (platform::Toggle* toggle = tile->toggle.Get()) {
                toggle->SetEnabled(false);   // the shop switches run-item tiles itself
                toggle->Set(Contains(chosen, id), false);
            }
            SetCallback(*tile, kItemTab);
            made.push_back(tile);
            ++tileIndex;
        }
    }
    // Walks the profile's order, not the tab's, because the front of listSelectionItems is the
    // oldest choice and the first to be dropped. An id without a tile is left out here, and
    // disappears from the profile the next time RefillItemSlots rewrites it.
    for (const std::string& id : chosen) {
        const auto tile = std::find_if(made.begin(), made.end(), [&id](const ShopItem* t) { return t->value == id; });
        if (tile != made.end()) {
            listSelectionItems.emplace_back(**tile);
        }
    }
    for (std::size_t slot = 0; slot < listSelectionItems.size(); ++slot) {
        if (SelectionItem* slots = selectionItem.Get()) {
            slots->SetItemSprite(RunItemIcon::SpriteOf(listSelectionItems[slot]->value), static_cast<int>(slot));
        }
    }
}

void ItemShop::FillSkillTab() {
    const std::vector<std::string>& chosen = GameDataMgr::playerData.selectSkills;
    int tileIndex = 0;
    for (const std::string& id : TableMgr::GetShopBuyInfos(BuyType::Skill)) {
        const ShopBuyInfo* row = TableMgr::GetShopBuyInfoForName(BuyType::Skill, id);
        const SkillInfo* skill = TableMgr::GetSkillInfo(id);
        if (row == nullptr || skill == nullptr) {
            platform::Log::Errorf("ItemShop: shop row for skill '{}' has no record; its tile is left out", id);
            continue;
        }
        ShopItem* tile = CreateTile(kSkillTab, *row, tileIndex);
        if (tile == nullptr) {
            return;
        }
        tile->SetSkill(*this, tileIndex, skill->modelName, id);
        // Unlike run items, the skill toggles stay enabled, so their own group switches them on a
        // press.
        const bool isChosen = Contains(chosen, id);
        if (platform::Toggle* toggle = tile->toggle.Get()) {
            toggle->Set(isChosen, false);
        }
        if (isChosen) {
            listSelectionSkills.emplace_back(*tile);
            if (SelectionSkill* slot = selectionSkill.Get()) {
                slot->SetSkill(skill->modelName);
            }
        }
        SetCallback(*tile, kSkillTab);
        ++tileIndex;
    }
}

void ItemShop::SetCallback(ShopItem& tile, int tab) {
    platform::GameObject& object = tile.GetGameObject();
    // The tile covers part of the drag area, so it gets its own forwarder to the list camera;
    // without it a drag that starts on a tile would not reach the camera.
    platform::DragCamera& forwarder = object.AddComponent<platform::DragCamera>();
    forwarder.draggableCamera = draggableCamera;
    if (platform::BoxCollider2D* collider = object.GetComponent<platform::BoxCollider2D>()) {
        listColliders.emplace_back(*collider);
    }
    platform::Button* button = tile.button.Get();
    if (button == nullptr) {
        platform::Log::Errorf("ItemShop: tile '{}' has no button", tile.shopID);
        return;
    }
    // Both sides are held as checked references because the button may be pressed after either is
    // gone. The tab is copied into the handler, so a tile always acts for the tab it was built in.
    const platform::Ref<ItemShop> self(this);
    const platform::Ref<ShopItem> pressed(tile);
    button->onClick.Add([self, pressed, tab] {
        ItemShop* shop = self.Get();
        ShopItem* target = pressed.Get();
        if (shop == nullptr || target == nullptr) {
            return;
        }
        switch (tab) {
        case kWeaponTab: shop->ClickItem_Weapon(*target); break;
        case kCharacterTab: shop->ClickItem_Character(*target); break;
        case kPetTab: shop->ClickItem_Pet(*target); break;
        case kItemTab: shop->ClickItem_Item(*target); break;
        default: shop->ClickItem_Skill(*target); break;
        }
    });
}

// ---- opening, closing and tabs ----

bool ItemShop::Slide() {
    // A second slide must not start during the first, because targets are offsets from the current
    // position. With an offset of 300, a panel rising from -300 to 0 and reversed at -150 would
    // head for -450 and stay out of place from then on.
    if (isShowMove) {
        return false;
    }
    LobbyMain* lobby = lobbyMian.Get();
    // Everything down to the flip below sees the old state. ShopActive needs isShopShow still true
    // to store the camera position for the close, and the lobby is told whether the shop was open
    // before this press.
    if (isShopShow) {
        ShopActive(false);
        if (ShopTopGroup* top = shopTopGroup.Get()) {
            top->HideAll();
        }
    } else if (lobby != nullptr) {
        lobby->popupMono.Push(*this);
    }
    if (lobby != nullptr) {
        lobby->ClickShop(isShopShow);
    }
    // From here on the flag holds the state the slide is heading for; ShowMoveFinish reads it to
    // know which way the panel went.
    isShopShow = !isShopShow;
    const float direction = isShopShow ? 1.0f : -1.0f;
    if (platform::GameObject* panel = tweenObject.Get()) {
        const Vector3 to = panel->GetTransform().LocalPosition() + Vector3(0.0f, showListValue * direction, 0.0f);
        platform::TweenPosition::Begin(*panel, kSlideSeconds, to).method = platform::EaseMethod::EaseInOut;
    }
    if (platform::Transform* strip = tfItemListTap.Get()) {
        const Vector3 to = strip->LocalPosition() + Vector3(showTapValue * direction, 0.0f, 0.0f);
        platform::TweenPosition::Begin(strip->GetGameObject(), kSlideSeconds, to).method = platform::EaseMethod::EaseInOut;
    }
    // Stays set until ShowMoveFinish runs, and every further press is refused until then.
    isShowMove = true;
    return true;
}

void ItemShop::ClickShop() {
    Slide();
}

void ItemShop::Close(PopupStack&) {
    // The shop leaves the popup stack only when the slide has ended, in ShowMoveFinish. During a
    // slide this call has no effect.
    ClickShop();
}

void ItemShop::OnClickMainLobbySlot(std::string_view tabName) {
    // Slide toggles, so a press while the shop is open closes it, and then no tab is to be chosen.
    // The same goes for a press refused during a slide.
    if (!Slide() || !isShopShow) {
        return;
    }
    // Every name other than "item" leads to the skill tab.
    const platform::Ref<platform::Toggle> tab = tabName == kTypeItem ? itemShopButton : skillShopButton;
    StartCoroutine(OpenTabLater(tab));
}

platform::Routine ItemShop::OpenTabLater(platform::Ref<platform::Toggle> tab) {
    // Waits as long as the slide lasts, so the tab changes on an open panel. The toggle is passed
    // by value because the routine outlives the call that started it.
    co_await platform::WaitForSeconds{kSlideSeconds};
    if (platform::Toggle* toggle = tab.Get()) {
        // The toggle must be on first, as ClickListTap ignores one that is off. If switching it on
        // has already changed the tab, the second call finds the same tab and stops.
        toggle->SetValue(true);
        ClickListTap(*toggle);
    }
}

void ItemShop::ShowMoveFinish() {
    // Tiles become pressable only once the panel has arrived; on closing, ShopActive has already
    // switched them off at the start of the slide.
    if (isShopShow) {
        ShopActive(true);
    } else {
        if (LobbyMain* lobby = lobbyMian.Get()) {
            lobby->popupMono.Remove(*this);
        }
        // Has to come before the selection is cleared, because ResetTepList reads selectionInfo to
        // find a pressed pet that was not bought.
        ResetTepList();
        selectionInfo.shopItem.Reset();
        if (platform::Transform* camera = tfDragCamera.Get()) {
            camera->SetLocalPosition(itemCameraResetPos);
        }
    }
    // Cleared last, so a new slide can start only after the state of the old one is settled.
    isShowMove = false;
}

void ItemShop::ShopActive(bool active) {
    // Only a close of an open shop gets here. The equipped tile is switched back on, so a tile
    // that was pressed but not bought does not look selected at the next opening.
    if (!active && isShopShow) {
        int tileIndex = 0;
        if (currentList < kPermanentTabs) {
            if (ShopItem* equipped = equipItems[static_cast<std::size_t>(currentList)].Get()) {
                equipped->SetToggle(true);
                tileIndex = equipped->index;
            }
        }
        // The bounded position can only be found by really moving the camera. It is moved, the
        // result stored in itemCameraResetPos, and the old place restored in the same call;
        // ShowMoveFinish applies the stored value when the panel is out of sight.
        if (platform::Transform* camera = tfDragCamera.Get()) {
            const Vector3 now = camera->LocalPosition();
            itemCameraResetPos = SetItemCameraPosition(tileIndex);
            camera->SetLocalPosition(now);   // the jump waits until the close has finished
        }
    }
    for (const platform::Ref<platform::BoxCollider2D>& collider : listColliders) {
        if (collider) {
            collider->SetEnabled(active);
        }
    }
}

Vector3 ItemShop::SetItemCameraPosition(int tileIndex) {
    platform::Transform* camera = tfDragCamera.Get();
    if (camera == nullptr) {
        return Vector3::Zero();
    }
    // Ends a drag in progress and drops its momentum, which would otherwise carry the camera away
    // from the position set next.
    if (platform::DraggableCamera* dragged = draggableCamera.Get()) {
        dragged->Press(true);
        dragged->Press(false);
        dragged->SetCurrentMomentum(Vector3::Zero());
    }
    // Aims two tiles before the wanted one. With an interval of 200, index 5 gives x = 600 and
    // index 0 gives -400; the bounds check that follows corrects values outside the list, so the
    // returned position can differ from this formula.
    camera->SetLocalPosition(Vector3(itemInterval * static_cast<float>(tileIndex - 2), 0.0f, 0.0f));
    if (platform::DraggableCamera* dragged = draggableCamera.Get()) {
        dragged->ConstrainToBounds(true);
    }
    return camera->LocalPosition();
}

void ItemShop::ShowOnlyList(int tab) const {
    // At most one list is on afterwards; a tab without a list leaves them all off.
    for (std::size_t list = 0; list < tfLists.size(); ++list) {
        if (tfLists[list]) {
            tfLists[list]->GetGameObject().SetActive(static_cast<int>(list) == tab);
        }
    }
}

void ItemShop::SetDragDirection(int tab) const {
    // A camera assigned in the scene takes precedence over the one found in Awake. The comparison
    // relies on the weapon and character tabs having the lowest indices; for the later tabs both
    // axes get a scale of zero.
    platform::DraggableCamera* camera = uiDraggableCamera ? uiDraggableCamera.Get() : draggableCamera.Get();
    if (camera != nullptr) {
        camera->scale = tab <= kCharacterTab ? platform::Vector2(0.0f, 1.0f) : platform::Vector2(0.0f, 0.0f);
    }
}

void ItemShop::ClickListTap(platform::Toggle& tab) {
    SetText(equipLabel, {});
    // A toggle that has just been switched off is ignored; only the one switched on changes the
    // tab.
    if (!tab.Value()) {
        return;
    }
    const int next = TabOf(tab.GetGameObject().Name());
    if (next == currentList) {
        return;
    }
    // A spring still running for the old tab would pull the camera away from the position set
    // below.
    if (platform::Transform* camera = tfDragCamera.Get()) {
        if (platform::SpringPosition* spring = camera->GetGameObject().GetComponent<platform::SpringPosition>()) {
            spring->SetEnabled(false);
        }
    }
    // Runs while selectionInfo still holds the old tab's tile, which it needs; the selection is
    // cleared further down.
    ResetTepList();
    objectRotationOffset = platform::Quaternion::Identity();
    currentList = next;
    ShowOnlyList(next);
    SetDragDirection(next);
    int tileIndex = 0;
    if (next < kPermanentTabs) {
        SetActive(equipLabelLock, false);
        if (ShopItem* equipped = equipItems[static_cast<std::size_t>(next)].Get()) {
            equipped->SetToggle(true);
            tileIndex = equipped->index;
            SetEquipLabel(*equipped, next);
        }
    } else {
        SetActive(equipLabelLock, true);
        SetText(equipLabel, {});
    }
    SetItemCameraPosition(tileIndex);
    // With no tile selected, the buy button does nothing until a tile of the new tab is pressed.
    selectionInfo.shopItem.Reset();
    if (ShopTopGroup* top = shopTopGroup.Get()) {
        top->HideAll();
    }
}

void ItemShop::ResetTepList() {
    // The pressed tile goes off first and the chosen ones back on afterwards. If the pressed tile
    // is itself chosen, the loop restores it, so the order matters.
    if (ShopItem* pending = currentTapSelectionCheck[kItemTab].Get()) {
        pending->SetToggle(false);
        currentTapSelectionCheck[kItemTab].Reset();
        for (const platform::Ref<ShopItem>& chosen : listSelectionItems) {
            if (chosen) {
                chosen->SetToggle(true);
            }
        }
    }
    ShopItem* pressedPet = selectionInfo.shopItem.Get();
    if (!equipItems[kPetTab] && pressedPet != nullptr && selectionInfo.itemType == ShopModel::Pet &&
        GameDataMgr::playerData.equipPet.empty()) {
        // The pet group may be left with none on: the player owns no pet.
        if (platform::Toggle* toggle = pressedPet->toggle.Get()) {
            toggle->Set(false, true);
        }
    }
    if (ShopItem* pending = currentTapSelectionCheck[kSkillTab].Get()) {
        pending->SetToggle(false);
        currentTapSelectionCheck[kSkillTab].Reset();
        for (const platform::Ref<ShopItem>& chosen : listSelectionSkills) {
            if (chosen) {
                chosen->SetToggle(true);
            }
        }
    }
    // With every entry empty, the next press on any tile counts as a first press again.
    for (platform::Ref<ShopItem>& pending : currentTapSelectionCheck) {
        pending.Reset();
    }
}

// Gives a skin without payment and without equipping it. The result is true only when something
// changed: an unknown id, a lost tile or a skin already owned returns false and leaves the profile
// unsaved.
bool ItemShop::UnlockCharacter(std::string_view skinId) {
    const auto found = characterItems.find(skinId);
    ShopItem* tile = found != characterItems.end() ? found->second.Get() : nullptr;
    if (tile == nullptr || !tile->isLock) {
        return false;
    }
    tile->SetLock(false);
    GameDataMgr::AddItem(ShopModel::Character, skinId);
    GameDataMgr::SaveProfile();
    return true;
}

// ---- texts ----

const ShopBuyInfo* ItemShop::RowOf(const ShopItem& tile, int tab) const {
    return TableMgr::GetShopBuyInfoForName(BuyTypeOf(tab), tile.value);
}

int ItemShop::Price(const ShopBuyInfo& row) {
    // Cuts off any fraction, so 99.9 costs 99. Charges and refunds both use this, which keeps them
    // equal.
    return static_cast<int>(row.value);
}

std::string ItemShop::PriceText(float value) {
    // Shows up to seven significant digits without trailing zeros: 1200.0 reads "1200" and 0.99
    // reads "0.99". From ten million upwards the format changes to exponent form, such as "1e+07".
    return fmt::format("{:.7g}", value);
}

std::string ItemShop::SkinText(const ShopBuyInfo& row) {
    // A skin with an ability shows two lines: the ability's description, then its value text with
    // the probability filled in. Without a usable ability record the row's own text is the
    // fallback.
    if (!row.skillid.empty()) {
        if (const AbilityInfo* ability = TableMgr::GetAbilityInfo(row.skillid); ability != nullptr && !ability->expId.empty()) {
            return Localize(ability->expId) + "\n" +
                   platform::TextFormat::Format(Localize(ability->valueExpId), ability->probability);
        }
    }
    return Localize(row.expId);
}

std::string ItemShop::EquipText(const ShopItem& tile, int tab) const {
    const ShopBuyInfo* row = RowOf(tile, tab);
    if (row == nullptr) {
        return {};
    }
    return tab == kCharacterTab ? SkinText(*row) : Localize(row->expId);
}

void ItemShop::SetEquipLabel(const ShopItem& tile, int tab) {
    SetText(equipLabel, EquipText(tile, tab));
    // The tile, tab and language version are remembered so that RelocalizePreview can build the
    // same text again. The cast only serves the reference type; the tile is not changed here.
    previewTile = platform::Ref<ShopItem>(const_cast<ShopItem&>(tile));
    previewTab = tab;
    previewLanguage = TableMgr::LocalizeVersion();
}

void ItemShop::RelocalizePreview() {
    const platform::Label* label = equipLabel.Get();
    // An empty label stays empty, so a change of language does not bring back a text that was
    // cleared on purpose.
    if (previewLanguage == TableMgr::LocalizeVersion() || label == nullptr || label->Text().empty()) {
        return;
    }
    if (const ShopItem* tile = previewTile.Get()) {
        SetEquipLabel(*tile, previewTab);
    }
}

std::string ItemShop::ModelNameOf(const ShopItem& tile, int tab) const {
    // Run items, skills and weapons take the model name from their table records; for skins and
    // pets the id is the model name. A missing item or skill gives an empty name, which
    // SetEquipAlarmItemObject treats as matching no model.
    if (tab == kItemTab) {
        const ShopItemInfo* item = TableMgr::GetItemInfo(EItemType::Shop, tile.value);
        return item != nullptr ? item->modelName : std::string();
    }
    if (tab == kSkillTab) {
        const SkillInfo* skill = TableMgr::GetSkillInfo(tile.value);
        return skill != nullptr ? skill->modelName : std::string();
    }
    const WeaponInfo* weapon = tab == kWeaponTab ? TableMgr::GetWeaponInfo(tile.value) : nullptr;
    return weapon != nullptr ? weapon->modelName : tile.value;
}

// ---- money ----

int ItemShop::Gold() const {
    // The lobby's balance is used when there is a lobby, otherwise the profile's. The getters and
    // setters must follow the same rule, or a purchase would read one balance and write the other.
    const LobbyMain* lobby = lobbyMian.Get();
    return lobby != nullptr ? lobby->Gold() : GameDataMgr::playerData.gold;
}

int ItemShop::Crystal() const {
    const LobbyMain* lobby = lobbyMian.Get();
    return lobby != nullptr ? lobby->Crystal() : GameDataMgr::playerData.crystal;
}

void ItemShop::SetGold(int value) const {
    if (LobbyMain* lobby = lobbyMian.Get()) {
        lobby->SetGold(value);
    } else {
        // Without a lobby nobody else stores the new balance, so the profile is saved here.
        GameDataMgr::playerData.gold = value;
        GameDataMgr::SaveProfile();
    }
}

void ItemShop::SetCrystal(int value) const {
    if (LobbyMain* lobby = lobbyMian.Get()) {
        lobby->SetCrystal(value);
    } else {
        GameDataMgr::playerData.crystal = value;
        GameDataMgr::SaveProfile();
    }
}

void ItemShop::AddGold(int amount) const {
    SetGold(Gold() + amount);
}

// Returns true when the player can NOT pay. On false the price has already been taken, so call it
// once per purchase and only after all other checks. With a price of 500, a balance of 500 is
// accepted and becomes 0, while 499 opens the cash shop offer and stays untouched.
bool ItemShop::CheckGoods() {
    const int price = selectionInfo.goodsValue;
    if (selectionInfo.goodsType == GoodsType::Crystal) {
        if (Crystal() >= price) {
            SetCrystal(Crystal() - price);
            // Any currency other than crystal is charged as gold.
            return false;
        }
    } else if (Gold() >= price) {
        SetGold(Gold() - price);
        return false;
    }
    if (LobbyMain* lobby = lobbyMian.Get()) {
        CashShopOffer::Show(selectionInfo.goodsType, *this, isGaudeCashShop, *lobby);
    }
    return true;
}

// ---- tiles ----

void ItemShop::ClickItem_Weapon(ShopItem& tile) {
    ClickPermanentItem(tile, kWeaponTab);
}

void ItemShop::ClickItem_Character(ShopItem& tile) {
    ClickPermanentItem(tile, kCharacterTab);
}

void ItemShop::ClickItem_Pet(ShopItem& tile) {
    ClickPermanentItem(tile, kPetTab);
}

void ItemShop::ClickItem_Item(ShopItem& tile) {
    ClickConsumable(tile, kItemTab);
}

void ItemShop::ClickItem_Skill(ShopItem& tile) {
    ClickConsumable(tile, kSkillTab);
}

void ItemShop::Equip(ShopItem& tile, int tab, const ShopBuyInfo& row) {
    PlayerData& profile = GameDataMgr::playerData;
    PlayerMgr* preview = PlayerMgr::_instance.Get();
    if (tab == kWeaponTab) {
        // The preview figure is optional; the profile is changed whether or not it is there.
        if (preview != nullptr) {
            preview->SetWeapon(tile.value);
        }
        profile.equipWeaponID = tile.value;
    } else if (tab == kCharacterTab) {
        if (preview != nullptr) {
            preview->CreateCharcter(tile.value, true);
            // A new figure has been created, so the equipped weapon is given to it again.
            preview->SetWeapon(profile.equipWeaponID);
        }
        profile.equipCharacterSkin = tile.value;
        // Two fields describe the skin and must change together: the tile's value goes into
        // equipCharacterSkin, the row's Id into equipCharacterID, with the default skin's row
        // replaced by the default character id.
        profile.equipCharacterID = row.Id == kDefaultSkinRow ? std::string(PlayerData::kDefaultCharacterID) : row.Id;
    } else {
        if (preview != nullptr) {
            preview->CreatePet(tile.value, true);
        }
        profile.equipPet = tile.value;
    }
    // Must stay in step with the profile, since closing the shop and changing tabs return to this
    // tile.
    equipItems[static_cast<std::size_t>(tab)] = platform::Ref<ShopItem>(tile);
    GameDataMgr::SaveProfile();
}

void ItemShop::ClickPermanentItem(ShopItem& tile, int tab) {
    const ShopBuyInfo* row = RowOf(tile, tab);
    if (row == nullptr) {
        return;
    }
    ShopTopGroup* top = shopTopGroup.Get();
    // A repeated press on the same tile does nothing more than show its text. After a purchase
    // ClickBuyAccept empties this entry and runs the button again, so the tile, now unlocked,
    // passes this test and is equipped by the branch below.
    const bool acts = tile.IsToggled() && currentTapSelectionCheck[static_cast<std::size_t>(tab)].Get() != &tile;
    if (acts) {
        if (tile.isLock) {
            const ShopModel model = tab == kWeaponTab      ? ShopModel::Weapon
                                    : tab == kCharacterTab ? ShopModel::Character
                                                           : ShopModel::Pet;
            // Nothing is bought yet. This records what ClickItemBuy will charge, in the currency
            // named by the row.
            selectionInfo = SelectionInfo{platform::Ref<ShopItem>(tile), model, row->goodsType, Price(*row)};
            if (top != nullptr) {
                top->ShowButton(row->goodsType, PriceText(row->value));
            }
        } else {
            const PlayerData& profile = GameDataMgr::playerData;
            const std::string& equipped = tab == kWeaponTab      ? profile.equipWeaponID
                                          : tab == kCharacterTab ? profile.equipCharacterSkin
                                                                 : profile.equipPet;
            // Pressing the tile already equipped avoids rebuilding the preview and saving the
            // profile for nothing.
            if (equipped != tile.value) {
                Equip(tile, tab, *row);
            }
            if (top != nullptr) {
                top->HideButton();
            }
            SetEquipLabel(tile, tab);
        }
        currentTapSelectionCheck[static_cast<std::size_t>(tab)] = platform::Ref<ShopItem>(tile);
    }
    if (top == nullptr) {
        return;
    }
    if (tab != kCharacterTab) {
        if (!row->expId.empty()) {
            top->ShowExplanation(Localize(row->expId));
        }
    } else if (acts) {
        // A skin that names an ability without a usable record leaves the explanation as it is,
        // instead of showing the row's text.
        if (row->skillid.empty()) {
            top->ShowExplanation(Localize(row->expId));
        } else if (const AbilityInfo* ability = TableMgr::GetAbilityInfo(row->skillid);
                   ability != nullptr && !ability->expId.empty()) {
            top->ShowExplanation(SkinText(*row));
        }
    }
}

void ItemShop::ClickConsumable(ShopItem& tile, int tab) {
    const std::vector<platform::Ref<ShopItem>>& chosen = tab == kItemTab ? listSelectionItems : listSelectionSkills;
    const ShopBuyInfo* row = RowOf(tile, tab);
    platform::Ref<ShopItem>& pending = currentTapSelectionCheck[static_cast<std::size_t>(tab)];
    ShopTopGroup* top = shopTopGroup.Get();
    // A second press on the same tile skips the selection and only refreshes the text and the
    // icon's starting place.
    if (pending.Get() != &tile) {
        // The item toggles were disabled in FillItemTab, so the previous tile must be switched off
        // by hand, unless it is one of the chosen ones, which stay lit.
        if (tab == kItemTab) {
            if (ShopItem* previous = pending.Get(); previous != nullptr && !Contains(chosen, previous)) {
                previous->SetToggle(false);
            }
        }
        // Run items and skills are paid in gold whatever their row says.
        selectionInfo = SelectionInfo{platform::Ref<ShopItem>(tile), tab == kItemTab ? ShopModel::Item : ShopModel::Skill,
                                      GoodsType::Gold, row != nullptr ? Price(*row) : 0};
        // goodsValue was set above for a chosen tile too, because ClickBuyCancel pays back that
        // amount.
        if (Contains(chosen, &tile)) {
            if (top != nullptr) {
                top->ShowButton(GoodsType::None, {});
            }
        } else {
            tile.SetToggle(true);
            if (top != nullptr) {
                top->ShowButton(GoodsType::Gold, row != nullptr ? PriceText(row->value) : std::string());
            }
        }
        pending = platform::Ref<ShopItem>(tile);
    }
    if (top != nullptr && row != nullptr && !row->expId.empty()) {
        top->ShowExplanation(Localize(row->expId) + "\n" + Localize(kOneRunKey));
    }
    const bool isItem = tab == kItemTab;
    // Puts the hidden icon over the pressed tile in advance, so a purchase can start its flight
    // from there and a return can end there.
    SetEquipAlarmItemObject(tile.GetTransform().Position(), ModelNameOf(tile, tab), isItem ? kTypeItem : kTypeSkill, false,
                            isItem ? RunItemIcon::SpriteOf(tile.value) : std::string_view());
}

// ---- buying and giving back ----

void ItemShop::ClickItemBuy() {
    ShopItem* tile = selectionInfo.shopItem.Get();
    if (tile == nullptr) {
        return;
    }
    const ShopModel type = selectionInfo.itemType;
    // Permanent goods are bought through ClickBuyAccept, which makes its own payment check; the
    // rest of this method is for run items and skills.
    if (type == ShopModel::Weapon || type == ShopModel::Character || type == ShopModel::Pet) {
        ClickBuyAccept();
        return;
    }
    const bool isItem = type == ShopModel::Item;
    if (Contains(isItem ? listSelectionItems : listSelectionSkills, tile)) {
        return;   // chosen already: the bar shows the reset button, not the buy button
    }
    // From here on the price has been taken, so the purchase below must be completed.
    if (CheckGoods()) {
        return;
    }
    BuyConsumable(*tile);
    GameDataMgr::SaveProfile();
    // BuyConsumable has cleared the pending entry, so this acts as a first press on a chosen tile:
    // the bar changes from the price to the reset button, and the tile becomes pending again for
    // ClickBuyCancel.
    if (platform::Button* button = tile->button.Get()) {
        button->RunHandlers();
    }
    PlaySound("Ui_shop_buy");
}

void ItemShop::BuyConsumable(ShopItem& tile) {
    const bool isItem = selectionInfo.itemType == ShopModel::Item;
    const int tab = isItem ? kItemTab : kSkillTab;
    std::vector<platform::Ref<ShopItem>>& chosen = isItem ? listSelectionItems : listSelectionSkills;
    // The new choice is added before the size test, so the list briefly holds one more than its
    // limit. The caller must have made sure the tile is not in the list already.
    chosen.emplace_back(tile);
    if (chosen.size() > (isItem ? kItemLimit : kSkillLimit)) {
        // The oldest choice makes room and is paid back.
        if (ShopItem* oldest = chosen.front().Get()) {
            // The refund is the price in the oldest tile's own row, not the price of the new
            // purchase.
            if (const ShopBuyInfo* row = RowOf(*oldest, tab)) {
                AddGold(Price(*row));
            }
            if (isItem) {
                oldest->SetToggle(false);
            }
        }
        chosen.erase(chosen.begin());
    }
    // Without this, the handlers run by ClickItemBuy would take the tile as already handled and
    // leave the price on the bar.
    currentTapSelectionCheck[static_cast<std::size_t>(tab)].Reset();
    if (isItem) {
        RefillItemSlots();
        const Vector3 target = selectionItem ? selectionItem->GetTransform().Position() : Vector3::Zero();
        StartCoroutine(EquipAlarmItemObject(target, std::string(kTypeItem)));
    } else {
        ShowSelectedSkill();
        const Vector3 target = selectionSkill ? selectionSkill->GetTransform().LocalPosition() : Vector3::Zero();
        StartCoroutine(EquipAlarmItemObject(target, std::string(kTypeSkill)));
    }
}

void ItemShop::RefillItemSlots() {
    std::vector<std::string>& ids = GameDataMgr::playerData.selectItem;
    // The profile's list is rebuilt from the tiles instead of being edited, so its order is always
    // the slot order and tiles that are gone drop out. Saving is left to the caller.
    ids.clear();
    for (const platform::Ref<ShopItem>& tile : listSelectionItems) {
        if (tile) {
            ids.push_back(tile->value);
        }
    }
    SelectionItem* slots = selectionItem.Get();
    if (slots == nullptr) {
        return;
    }
    // Every slot is emptied first, because the list may have become shorter. After A is removed
    // from A, B, C, slot 0 shows B, slot 1 shows C and slot 2 stays empty.
    for (int slot = 0; slot < static_cast<int>(kItemLimit); ++slot) {
        slots->RemoveItem(slot);
        if (slot < static_cast<int>(ids.size())) {
            slots->SetItemSprite(RunItemIcon::SpriteOf(ids[static_cast<std::size_t>(slot)]), slot);
        }
    }
}

void ItemShop::ShowSelectedSkill() {
    std::vector<std::string>& ids = GameDataMgr::playerData.selectSkills;
    // The profile ends up with one skill at most, the first in the list, or none if the list is
    // empty.
    ids.clear();
    const ShopItem* skill = listSelectionSkills.empty() ? nullptr : listSelectionSkills.front().Get();
    if (skill == nullptr) {
        return;
    }
    ids.push_back(skill->value);
    if (SelectionSkill* slot = selectionSkill.Get()) {
        slot->SetSkill(ModelNameOf(*skill, kSkillTab));
    }
}

void ItemShop::ClickBuyAccept() {
    SetText(equipLabel, {});
    LobbyPopup::Hide();
    ShopItem* tile = selectionInfo.shopItem.Get();
    // Tested before CheckGoods, which would take the price a second time for something already
    // owned.
    if (tile == nullptr || !tile->isLock) {
        return;   // owned already: nothing to pay for
    }
    if (CheckGoods()) {
        return;
    }
    const ShopModel type = selectionInfo.itemType;
    const int tab = type == ShopModel::Weapon ? kWeaponTab : type == ShopModel::Character ? kCharacterTab : kPetTab;
    const ShopBuyInfo* row = RowOf(*tile, tab);
    // The goods are recorded and the tile unlocked before its handlers run at the end; a tile
    // still locked would show its price again instead of being equipped.
    GameDataMgr::AddItem(type, tile->value);
    tile->SetLock(false);
    currentTapSelectionCheck[static_cast<std::size_t>(tab)].Reset();
    std::string itemName = tile->value;
    if (type == ShopModel::Character) {
        // The shorter name moves the tile among the owned skins. The list is laid out at once
        // below, so the new order is visible immediately.
        tile->GetGameObject().SetName(WithoutEvery(tile->GetGameObject().Name(), kShopPrefix));
        if (LobbyMain* lobby = lobbyMian.Get()) {
            lobby->ShowGachaResult(tile->value);
        }
        SetEquipLabel(*tile, tab);
        if (platform::Transform* list = tfLists.size() > kCharacterTab ? tfLists[kCharacterTab].Get() : nullptr) {
            RepositionList(*list, true);
        }
    } else {
        SetText(equipLabel, row != nullptr ? Localize(row->expId) : std::string());
        // Only the name reported to analytics changes here: a weapon is reported by its model name
        // without the prefix, other goods by their id.
        if (type == ShopModel::Weapon) {
            itemName = WithoutEvery(ModelNameOf(*tile, tab), kWeaponPrefix);
        }
    }
    GameDataMgr::SaveProfile();
    AnalyticsEvents::BuyShopItem(type, itemName, static_cast<float>(selectionInfo.goodsValue));
    if (platform::Button* button = tile->button.Get()) {
        button->RunHandlers();
    }
    PlaySound("Ui_shop_buy");
}

void ItemShop::ClickBuyCancel() {
    // Only the two consumable tabs can give something back. On any other tab the method does no
    // more than play its sound.
    ShopItem* tile = currentList == kItemTab || currentList == kSkillTab
                         ? currentTapSelectionCheck[static_cast<std::size_t>(currentList)].Get()
                         : nullptr;
    const bool isItem = currentList == kItemTab;
    std::vector<platform::Ref<ShopItem>>& chosen = isItem ? listSelectionItems : listSelectionSkills;
    // Only a chosen tile is paid back.
    if (tile != nullptr && Contains(chosen, tile)) {
        Remove(chosen, tile);
        // ClickConsumable set this amount together with the pending tile, so it is the price of
        // the tile being returned.
        AddGold(selectionInfo.goodsValue);
        const std::string modelName = ModelNameOf(*tile, currentList);
        currentTapSelectionCheck[static_cast<std::size_t>(currentList)].Reset();
        Vector3 slotLocal;
        Vector3 slotWorld;
        if (isItem) {
            RefillItemSlots();
            if (const SelectionItem* slots = selectionItem.Get()) {
                slotLocal = slots->GetTransform().LocalPosition();
                slotWorld = slots->GetTransform().Position();
            }
        } else {
            // The skill slot and the profile are emptied directly, as ShowSelectedSkill does not
            // clear the slot when no skill is left.
            GameDataMgr::playerData.selectSkills.clear();
            if (SelectionSkill* slot = selectionSkill.Get()) {
                slot->RemoveSkill();
                slotLocal = slot->GetTransform().LocalPosition();
                slotWorld = slot->GetTransform().Position();
            }
        }
        GameDataMgr::SaveProfile();
        // Must run before the return flight is prepared. It handles the tile as a fresh press,
        // which shows the price again and stores the tile's place in
        // canCancelEquipAlarmItemToPosition, where the flight ends.
        if (platform::Button* button = tile->button.Get()) {
            button->RunHandlers();
        }
        const std::string_view type = isItem ? kTypeItem : kTypeSkill;
        // Moves the icon from the tile, where the handlers have just put it, to the slot. The icon
        // name is empty because the handlers have already set the right sprite.
        SetEquipAlarmItemObject(slotLocal, modelName, type, true, {});
        StartCoroutine(CancelEquipAlarmItemObject(slotWorld, std::string(type)));
    }
    PlaySound("Ui_cancel");
}

// ---- the flying icon ----

void ItemShop::SetEquipAlarmItemObject(const Vector3& position, std::string_view modelName, std::string_view type,
                                       bool isLocalPosition, std::string_view iconName) {
    platform::GameObject* icon = equipAlarmItemObject.Get();
    if (icon == nullptr) {
        return;
    }
    platform::Transform& placement = icon->GetTransform();
    const float anchorY = centerAnchor ? centerAnchor->LocalPosition().y : 0.0f;
    if (isLocalPosition) {
        // Takes the anchor's and the shop's own height out of the slot's position: y = 50 with the
        // anchor at -300 and the shop at 20 gives 50 + 300 - 20 = 330.
        placement.SetLocalPosition(Vector3(position.x, position.y - anchorY - GetTransform().LocalPosition().y, 0.0f));
    } else {
        // The world position is only needed to find x; local y and z are then set to zero. The
        // result is kept as the end point of a later return flight.
        placement.SetPosition(position);
        placement.SetLocalPosition(Vector3(placement.LocalPosition().x, 0.0f, 0.0f));
        canCancelEquipAlarmItemToPosition = placement.LocalPosition();
    }
    platform::Sprite* picture = equipAlarmItemSprite.Get();
    if (type == kTypeItem) {
        if (picture != nullptr) {
            picture->GetGameObject().SetActive(true);
            if (!iconName.empty()) {
                picture->spriteName = std::string(iconName);
            }
        }
    } else {
        if (picture != nullptr) {
            picture->GetGameObject().SetActive(false);
        }
        bool matched = false;
        if (platform::Transform* holder = equipAlarmItemModel.Get()) {
            for (platform::Transform* child : holder->Children()) {
                // An empty name needs its own test, because an empty string is found in every
                // child's name and would show all the models at once.
                const bool shown = !modelName.empty() && child->Name().find(modelName) != std::string::npos;
                child->GetGameObject().SetActive(shown);
                matched |= shown;
            }
            // A new model is placed only when no child under the holder matches, so models already
            // there are shown again instead of being duplicated.
            if (!matched && type == kTypeSkill) {
                if (platform::GameObject* model = ShopModelLook::Place(ResourceMgr::GetSkillShopModel(modelName), *holder,
                                                                       ShopModelLook::Fitting::Skill, modelName)) {
                    ShopModelLook::ApplyShader(*model, false);
                }
            }
        }
    }
    if (platform::TweenPosition* move = icon->GetComponent<platform::TweenPosition>()) {
        // EquipAlarmItemObject reads its starting point from here.
        move->from = placement.LocalPosition();
    }
}

Vector3 ItemShop::FlightTarget(const Vector3& toPosition, std::string_view type) const {
    // Applies the same height conversion as the local branch of SetEquipAlarmItemObject, and moves
    // run items 100 units left. For an item bound for (300, 50), with the anchor at -200 and the
    // shop at 0, the target is (200, 250).
    const float correction = type == kTypeItem ? kItemFlightCorrection : 0.0f;
    const float anchorY = centerAnchor ? centerAnchor->LocalPosition().y : 0.0f;
    const float height = -anchorY - GetTransform().LocalPosition().y;
    return Vector3(toPosition.x - correction, toPosition.y + height, 0.0f);
}

void ItemShop::PlayFlight(const Vector3& from, const Vector3& to, const Vector3& scaleFrom, const Vector3& scaleTo) {
    platform::GameObject* icon = equipAlarmItemObject.Get();
    if (icon == nullptr) {
        return;
    }
    // The tweens get their end values before the icon is switched on and they are restarted. Each
    // one is optional. The fade runs from opaque to clear in both directions of flight.
    if (platform::TweenPosition* move = icon->GetComponent<platform::TweenPosition>()) {
        move->from = from;
        move->to = to;
    }
    if (platform::TweenAlpha* fade = icon->GetComponent<platform::TweenAlpha>()) {
        fade->from = 1.0f;
        fade->to = 0.0f;
    }
    if (platform::TweenScale* scale = icon->GetComponent<platform::TweenScale>()) {
        scale->from = scaleFrom;
        scale->to = scaleTo;
    }
    icon->SetActive(true);
    UIHelper::ResetForwardTweener(icon, false);
}

// Position and type are taken by value because the routine goes on after its caller has returned.
platform::Routine ItemShop::EquipAlarmItemObject(Vector3 toPosition, std::string type) {
    platform::GameObject* icon = equipAlarmItemObject.Get();
    if (icon == nullptr) {
        co_return;
    }
    const platform::TweenPosition* move = icon->GetComponent<platform::TweenPosition>();
    // Flies from the pressed tile to the slot while shrinking to nothing.
    PlayFlight(move != nullptr ? move->from : icon->GetTransform().LocalPosition(), FlightTarget(toPosition, type),
               Vector3::One(), Vector3::Zero());
    const platform::TweenAlpha* fade = icon->GetComponent<platform::TweenAlpha>();
    co_await platform::WaitForSeconds{fade != nullptr ? fade->duration : 0.0f};
    // Goes through the checked reference again, as the icon may have been destroyed during the
    // wait and the local pointer would no longer be valid.
    SetActive(equipAlarmItemObject, false);
}

platform::Routine ItemShop::CancelEquipAlarmItemObject(Vector3 toPosition, std::string type) {
    platform::GameObject* icon = equipAlarmItemObject.Get();
    if (icon == nullptr) {
        co_return;
    }
    // The reverse of the buying flight: from the slot back to the stored place of the tile,
    // growing from nothing to full size.
    PlayFlight(FlightTarget(toPosition, type), canCancelEquipAlarmItemToPosition, Vector3::Zero(), Vector3::One());
    const platform::TweenAlpha* fade = icon->GetComponent<platform::TweenAlpha>();
    co_await platform::WaitForSeconds{fade != nullptr ? fade->duration : 0.0f};
    SetActive(equipAlarmItemObject, false);
}

// ---- queries ----

std::vector<ShopItem*> ItemShop::Tiles(int tab) const {
    std::vector<ShopItem*> tiles;
    // An unknown tab or a missing list gives an empty result, not an error. The pointers are
    // borrowed from the scene and should not be kept.
    if (tab < 0 || tab >= static_cast<int>(tfLists.size()) || !tfLists[static_cast<std::size_t>(tab)]) {
        return tiles;
    }
    for (const platform::Transform* child : tfLists[static_cast<std::size_t>(tab)]->Children()) {
        if (ShopItem* tile = child->GetGameObject().GetComponent<ShopItem>()) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

ShopItem* ItemShop::TileOf(int tab, std::string_view targetId) const {
    for (ShopItem* tile : Tiles(tab)) {
        // Matches the tile's `value`, the goods' id, and not the shop row's Id held in shopID.
        if (tile->value == targetId) {
            return tile;
        }
    }
    return nullptr;
}

void ItemShop::PlaySound(std::string_view name) {
    // A sound that cannot be found is skipped silently.
    if (const auto clip = ResourceMgr::GetSound(name)) {
        platform::UISoundPlayer::Play(clip);
    }
}

void ItemShop::ReadFields(const platform::FieldReader& fields) {
    // The base class reads its own fields first. The keys are the names under which the scene data
    // stores the values, so they must keep their exact spelling, "lobbyMian" included, even if a
    // member is renamed.
    LobbyMono::ReadFields(fields);
    fields.Read("baseItem", baseItem);
    fields.Read("lobbyMian", lobbyMian);
    fields.Read("characterDefaultAnim", characterDefaultAnim);
    fields.Read("shopList", shopList);
    fields.Read("shopTopGroup", shopTopGroup);
    fields.Read("selectionItem", selectionItem);
    fields.Read("selectionSkill", selectionSkill);
    fields.Read("tfDragCamera", tfDragCamera);
    fields.Read("dragCamera", dragCamera);
    fields.Read("tfItemListTap", tfItemListTap);
    fields.Read("tfLists", tfLists);
    fields.Read("rotationsPerSecond", rotationsPerSecond);
    fields.Read("itemShopButton", itemShopButton);
    fields.Read("skillShopButton", skillShopButton);
    fields.Read("equipAlarmItemObject", equipAlarmItemObject);
    fields.Read("equipAlarmItemModel", equipAlarmItemModel);
    fields.Read("equipAlarmItemSprite", equipAlarmItemSprite);
    fields.Read("centerAnchor", centerAnchor);
    fields.Read("tweenObject", tweenObject);
    fields.Read("uiDraggableCamera", uiDraggableCamera);
    fields.Read("equipLabel", equipLabel);
    fields.Read("equipLabelLock", equipLabelLock);
    fields.Read("showTapValue", showTapValue);
    fields.Read("showListValue", showListValue);
    fields.Read("itemInterval", itemInterval);
}

}  // namespace game
