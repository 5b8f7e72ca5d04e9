#pragma once

#include "foundation/table/ShopTypes.h"
#include "foundation/ui/LobbyMono.h"
#include "lobby/ShopItem.h"
#include "platform/assets/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/DragCamera.h"
#include "platform/ui/DraggableCamera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LobbyMain;
class SelectionItem;
class SelectionSkill;
class ShopTopGroup;
struct ShopBuyInfo;

// The lobby's equipment shop: a panel that slides in with five tabs of tiles. Weapons, skins and
// pets are bought once and then equipped; run items (three at most) and one skill are paid for
// each run. Tiles, prices, ownership and the run selection all live here; money goes through
// the lobby's Gold and Crystal, which write the profile.
class ItemShop : public LobbyMono {
public:
    enum Tab { kWeaponTab = 0, kCharacterTab = 1, kPetTab = 2, kItemTab = 3, kSkillTab = 4, kTabCount = 5 };
    static constexpr int kPermanentTabs = 3;
    static constexpr std::size_t kItemLimit = 3;
    static constexpr std::size_t kSkillLimit = 1;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr std::string_view kFirstItem = "item008";
    static constexpr std::string_view kDefaultSkinRow = "shop2001";
    static constexpr std::string_view kOneRunKey = "shAR";

    // The pending purchase.
    struct SelectionInfo {
        platform::Ref<ShopItem> shopItem;
        ShopModel       itemType = ShopModel::Weapon;
        GoodsType       goodsType = GoodsType::Gold;
        int             goodsValue = 0;
    };

    platform::PrefabRef                     baseItem;
    platform::Ref<LobbyMain>                lobbyMian;
    std::string                             characterDefaultAnim;
    platform::Ref<platform::GameObject>     shopList;
    platform::Ref<ShopTopGroup>             shopTopGroup;
    platform::Ref<SelectionItem>            selectionItem;
    platform::Ref<SelectionSkill>           selectionSkill;
    platform::Ref<platform::Transform>      tfDragCamera;
    platform::Ref<platform::DragCamera>     dragCamera;
    platform::Ref<platform::Transform>      tfItemListTap;
    std::vector<platform::Ref<platform::Transform>> tfLists;
    platform::Vector3                       rotationsPerSecond{0.0f, 0.1f, 0.0f};
    platform::Ref<platform::Toggle>         itemShopButton;
    platform::Ref<platform::Toggle>         skillShopButton;
    platform::Ref<platform::GameObject>     equipAlarmItemObject;
    platform::Ref<platform::Transform>      equipAlarmItemModel;
    platform::Ref<platform::Sprite>         equipAlarmItemSprite;
    platform::Ref<platform::Transform>      centerAnchor;
    platform::Quaternion                    objectRotationOffset = platform::Quaternion::Identity();
    platform::Ref<platform::GameObject>     tweenObject;
    platform::Ref<platform::DraggableCamera> uiDraggableCamera;
    platform::Ref<platform::Label>          equipLabel;
    platform::Ref<platform::GameObject>     equipLabelLock;
    platform::Ref<platform::Transform>      myTransform;
    platform::Ref<platform::DraggableCamera> draggableCamera;
    int                                     currentList = 0;
    float                                   showTapValue = 210.0f;
    float                                   showListValue = 500.0f;
    float                                   itemInterval = 184.0f;
    bool                                    isShopShow = true;
    bool                                    isShowMove = false;
    std::vector<platform::Ref<platform::BoxCollider2D>> listColliders;
    std::vector<platform::Ref<ShopItem>>    currentTapSelectionCheck;
    std::vector<platform::Ref<ShopItem>>    listSelectionItems;
    std::vector<platform::Ref<ShopItem>>    listSelectionSkills;
    std::vector<platform::Ref<ShopItem>>    equipItems;
    platform::Vector3                       itemCameraResetPos;
    SelectionInfo                           selectionInfo;
    std::map<std::string, platform::Ref<ShopItem>, std::less<>> characterItems;
    bool                                    isGaudeCashShop = false;
    platform::Vector3                       canCancelEquipAlarmItemToPosition;

    // Opening and closing.
    void                ClickShop();
    void                Close(PopupStack& popupMono) override;
    // Opens the shop on the run-item ("item") or skill ("skill") tab.
    void                OnClickMainLobbySlot(std::string_view tabName);
    void                ShowMoveFinish();
    // A skin drawn by the gacha; false when it was owned already.
    bool                UnlockCharacter(std::string_view skinId);

    // Tabs.
    void                ClickListTap(platform::Toggle& tab);
    void                ShopActive(bool active);
    platform::Vector3   SetItemCameraPosition(int tileIndex);
    void                ResetTepList();

    // Tiles and the top bar.
    void                ClickItem_Weapon(ShopItem& tile);
    void                ClickItem_Character(ShopItem& tile);
    void                ClickItem_Pet(ShopItem& tile);
    void                ClickItem_Item(ShopItem& tile);
    void                ClickItem_Skill(ShopItem& tile);
    void                ClickItemBuy();
    void                ClickBuyAccept();
    void                ClickBuyCancel();
    // True when the player cannot pay the pending purchase (the box offering the cash shop shows).
    bool                CheckGoods();

    // The flying icon between a tile and the selection slots.
    void                SetEquipAlarmItemObject(const platform::Vector3& position, std::string_view modelName,
                                                std::string_view type, bool isLocalPosition, std::string_view iconName);
    platform::Routine   EquipAlarmItemObject(platform::Vector3 toPosition, std::string type);
    platform::Routine   CancelEquipAlarmItemObject(platform::Vector3 toPosition, std::string type);

    // Queries.
    ShopItem*           TileOf(int tab, std::string_view targetId) const;
    std::vector<ShopItem*> Tiles(int tab) const;
    // The tab a toggle stands for, by its name.
    static int          TabOf(std::string_view toggleName);
    static BuyType      BuyTypeOf(int tab);
    // The price as the buy button shows it: at most 7 significant digits, no trailing zeros.
    static std::string  PriceText(float value);

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;
    void                OnEnable() override;
    void                OnDisable() override;
    void                Update() override;

private:
    platform::Routine   StartRoutine();
    platform::Routine   OpenTabLater(platform::Ref<platform::Toggle> tab);
    // The open/close steps shared by the shop button and the lobby's slots.
    bool                Slide();
    void                FillTab(int tab);
    void                FillPermanentTab(int tab);
    void                FillItemTab();
    void                FillSkillTab();
    ShopItem*           CreateTile(int tab, const ShopBuyInfo& row, int tileIndex);
    void                SetCallback(ShopItem& tile, int tab);
    void                ShowOnlyList(int tab) const;
    void                SetDragDirection(int tab) const;
    void                SetEquipLabel(const ShopItem& tile, int tab);
    std::string         EquipText(const ShopItem& tile, int tab) const;
    // The preview text again in the player's language after a switch in the options.
    void                RelocalizePreview();
    static std::string  SkinText(const ShopBuyInfo& row);
    void                ClickPermanentItem(ShopItem& tile, int tab);
    void                Equip(ShopItem& tile, int tab, const ShopBuyInfo& row);
    void                ClickConsumable(ShopItem& tile, int tab);
    void                BuyConsumable(ShopItem& tile);
    void                RefillItemSlots();
    void                ShowSelectedSkill();
    void                AddGold(int amount) const;
    int                 Gold() const;
    int                 Crystal() const;
    void                SetGold(int value) const;
    void                SetCrystal(int value) const;
    const ShopBuyInfo*  RowOf(const ShopItem& tile, int tab) const;
    static int          Price(const ShopBuyInfo& row);
    std::string         ModelNameOf(const ShopItem& tile, int tab) const;
    platform::Vector3   FlightTarget(const platform::Vector3& toPosition, std::string_view type) const;
    void                PlayFlight(const platform::Vector3& from, const platform::Vector3& to, const platform::Vector3& scaleFrom,
                                   const platform::Vector3& scaleTo);
    static void         PlaySound(std::string_view name);

    platform::Ref<ShopItem> previewTile;        // what the preview text describes
    int                 previewTab = 0;
    int                 previewLanguage = -1;   // TableMgr::LocalizeVersion when it was written
};

}  // namespace game
