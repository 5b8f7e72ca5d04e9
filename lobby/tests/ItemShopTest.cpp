/*
 * Plays through the item shop by pressing tiles, tabs and buttons in an opened lobby, and checks
 * tiles, money, equipment and run selection against the profile. The profile has to be set up
 * after the data is loaded and before the lobby opens, which is what OpenWith does for most tests.
 * From there a tile press marks goods or equips owned ones, and the buy or reset button moves the
 * money. Several tests then read the profile on disk to show that a purchase was saved at once,
 * and one restarts the game to see it return.
 */
#include "lobby/tests/LobbyFixture.h"

#include "lobby/RunItemIcon.h"
#include "lobby/SelectionItem.h"
#include "lobby/SelectionSkill.h"
#include "lobby/ShopModelLook.h"
#include "lobby/ShopTopGroup.h"
#include "platform/ui/Grid.h"

#include <algorithm>
#include <vector>

namespace game::testing {
namespace {

using platform::UiTestDriver;

struct ItemShopTest : LobbyFixture {
    // A profile with money to spend, set before the lobby reads it.
    void OpenWith(int gold, int crystal = PlayerData::kDefaultCrystal) {
        GameDataMgr::LoadData();
        Profile().gold = gold;
        Profile().crystal = crystal;
        OpenLobby();
        OpenShop();
    }
    // The id must have a tile in that tab, because the pointer from TileOf is dereferenced
    // directly.
    ShopItem& Tile(int tab, std::string_view id) { return *Shop().TileOf(tab, id); }
    std::vector<std::string> Values(int tab) {
        std::vector<std::string> values;
        for (const ShopItem* tile : Shop().Tiles(tab)) {
            values.push_back(tile->value);
        }
        return values;
    }
    ShopTopGroup& Top() { return *Shop().shopTopGroup; }
    // Both buttons sit under the same group, so a button counts as shown only while the group is
    // active too.
    bool BuyShown() { return Top().goItemBuy->ActiveSelf() && Top().goBtBuy->ActiveSelf(); }
    bool ResetShown() { return Top().goItemBuy->ActiveSelf() && Top().goBtReset->ActiveSelf(); }
};

// ---- filling the tabs ----

TEST_F(ItemShopTest, EachTabHasOneTilePerShopRowOfItsKind) {
    OpenWith(800);
    const struct {
        int     tab;
        BuyType rows;
    } cases[] = {{ItemShop::kWeaponTab, BuyType::Weapon},
                 {ItemShop::kCharacterTab, BuyType::Character},
                 {ItemShop::kPetTab, BuyType::Pet},
                 {ItemShop::kItemTab, BuyType::Item},
                 {ItemShop::kSkillTab, BuyType::Skill}};
    for (const auto& c : cases) {
        std::vector<std::string> rows = TableMgr::GetShopBuyInfos(c.rows);
        std::vector<std::string> tiles = Values(c.tab);
        EXPECT_EQ(tiles.size(), rows.size()) << "tab " << c.tab;
        // Sorted on both sides because this test compares contents only; the tab order may differ
        // from the table order, as the next test shows.
        std::sort(rows.begin(), rows.end());
        std::sort(tiles.begin(), tiles.end());
        EXPECT_EQ(tiles, rows) << "tab " << c.tab;
    }
}

TEST_F(ItemShopTest, TheMagnetLeadsTheRunItemTabThoughTheTableListsItLast) {
    // A precondition: if the table did not list this item last, finding it first in the tab would
    // prove less.
    ASSERT_EQ(TableMgr::GetShopBuyInfos(BuyType::Item).back(), ItemShop::kFirstItem);
    OpenWith(800);
    const std::vector<std::string> values = Values(ItemShop::kItemTab);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), "item008");
    EXPECT_EQ(Tile(ItemShop::kItemTab, "item008").index, 0);
    EXPECT_EQ(Tile(ItemShop::kItemTab, "item001").index, 1);
}

TEST_F(ItemShopTest, OwnedSkinsComeFirstInTheCharacterGrid) {
    // OpenWith loads the data a second time, and the skins set here have to survive that for the
    // order checked below.
    GameDataMgr::LoadData();
    Profile().possessCharacterSkin = {"BusniessMan_01", "Santa_01"};
    OpenWith(800);
    OpenTab("Character");
    const platform::Grid& grid = *Shop().tfLists[ItemShop::kCharacterTab]->GetGameObject().GetComponent<platform::Grid>();
    std::vector<std::string> order;
    // The order is read from the grid's own child list, which is what decides the layout, not from
    // the shop's list of tiles.
    for (const platform::Transform* child : grid.GetChildList()) {
        order.push_back(child->GetGameObject().GetComponent<ShopItem>()->value);
    }
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order[0], "BusniessMan_01");
    EXPECT_EQ(order[1], "Santa_01");
    // An owned tile is named by its bare number while one for sale keeps the shop prefix. In plain
    // character order digits come before letters.
    EXPECT_EQ(Tile(ItemShop::kCharacterTab, "Santa_01").GetGameObject().Name(), "2006");
    EXPECT_EQ(Tile(ItemShop::kCharacterTab, "Soldier_01").GetGameObject().Name(), "shop2002");
}

TEST_F(ItemShopTest, ALockedTileIsGreyStillAndMarkedUntilItIsBought) {
    OpenWith(5000);
    ShopItem& owned = Tile(ItemShop::kWeaponTab, "y1h");
    ShopItem& locked = Tile(ItemShop::kWeaponTab, "sn7");
    // Gives the models time to turn away from their starting rotation, so that turning and
    // standing still can be told apart.
    RunSeconds(1.0);
    const struct {
        ShopItem*   tile;
        bool        locked;
    } cases[] = {{&owned, false}, {&locked, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.tile->isLock, c.locked);
        EXPECT_EQ(c.tile->lockObject->ActiveSelf(), c.locked);
        ASSERT_FALSE(c.tile->materials.empty());
        for (const auto& material : c.tile->materials) {
            EXPECT_EQ(material->ShaderName(), ShopModelLook::kShader);
            EXPECT_EQ(material->GetFloat(ShopModelLook::kEffectAmount), c.locked ? 1.0f : 0.0f);
        }
        // Unlocked models share one rotation held by the shop, so a model that turns matches it
        // exactly.
        const bool turns = c.tile->targetTransform->LocalRotation() == Shop().objectRotationOffset;
        EXPECT_EQ(turns, !c.locked) << c.tile->value;
    }
    // Guards the loop above: with the shared rotation still at identity, locked and unlocked
    // models would look the same.
    EXPECT_NE(Shop().objectRotationOffset, platform::Quaternion::Identity());
    EXPECT_EQ(locked.targetTransform->LocalRotation(), platform::Quaternion::Identity()) << "a locked model stands still";

    PressTile(ItemShop::kWeaponTab, "sn7");
    PressBuy();
    EXPECT_FALSE(locked.isLock);
    EXPECT_FALSE(locked.lockObject->ActiveSelf());
    EXPECT_EQ(locked.materials.front()->GetFloat(ShopModelLook::kEffectAmount), 0.0f);
    // The lock state changes with the purchase, but the rotation is applied by later frames.
    engine->RunFrames(3);
    EXPECT_EQ(locked.targetTransform->LocalRotation(), Shop().objectRotationOffset) << "it turns in step now";
}

TEST_F(ItemShopTest, ASkinBadgeIsGreyWhileLockedAndAbsentWithoutAnAbility) {
    OpenWith(5000);
    ShopItem& soldier = Tile(ItemShop::kCharacterTab, "Soldier_01");
    ShopItem& plain = Tile(ItemShop::kCharacterTab, "BusniessMan_01");
    EXPECT_FALSE(plain.abillityIcon->ActiveSelf());
    EXPECT_TRUE(soldier.abillityIcon->ActiveSelf());
    EXPECT_EQ(soldier.BadgeSprite(), "Icon_Skill_Damage_gray");
    // Unlocks the tile directly, without a purchase, to show that the badge follows the lock state
    // alone.
    soldier.SetLock(false);
    EXPECT_EQ(soldier.BadgeSprite(), "Icon_Skill_Damage");
}

TEST_F(ItemShopTest, APetlessProfileOpensThePetTabWithNothingChosen) {
    OpenWith(800);
    OpenTab("Pet");
    // No tile is equipped, none is toggled and the label is blank, so the tab has to cope with an
    // empty reference.
    EXPECT_FALSE(Shop().equipItems[ItemShop::kPetTab]);
    for (const ShopItem* tile : Shop().Tiles(ItemShop::kPetTab)) {
        EXPECT_FALSE(tile->IsToggled()) << tile->value;
    }
    EXPECT_EQ(Shop().equipLabel->Text(), "");
}

// ---- opening and tabs ----

TEST_F(ItemShopTest, TwoShopPressesWithinTheSlideOpenTheShopOnce) {
    GameDataMgr::LoadData();
    OpenLobby();
    // Noted before the first press, because the end position is checked relative to it.
    const float hiddenY = Shop().tweenObject->GetTransform().LocalPosition().y;
    ASSERT_TRUE(UiTestDriver::PressButton(kShopButton));
    // Stops in the middle of the slide, so that the second press arrives while isShowMove is still
    // set.
    RunSeconds(0.1);
    EXPECT_TRUE(Shop().isShowMove);
    ASSERT_TRUE(UiTestDriver::PressButton(kShopButton));   // ignored while the panel slides
    RunSeconds(0.5);
    EXPECT_TRUE(Shop().isShopShow);
    EXPECT_FALSE(Shop().isShowMove);
    // The panel has moved by one full slide; a second press taken into account would have moved it
    // further or back.
    EXPECT_FLOAT_EQ(Shop().tweenObject->GetTransform().LocalPosition().y, hiddenY + Shop().showListValue);
    // The lobby itself is one entry on the popup stack and the shop is the second, so closing the
    // shop leaves one.
    EXPECT_EQ(Lobby().popupMono.Count(), 2);
    EXPECT_EQ(Lobby().popupMono.Peek(), &Shop());
    EXPECT_TRUE(Lobby().shopBlockScreenPanel->ActiveSelf());

    UiTestDriver::BackKey();   // the back key closes the shop, not the lobby
    RunSeconds(0.5);
    EXPECT_FALSE(Shop().isShopShow);
    EXPECT_EQ(Lobby().popupMono.Count(), 1);
    EXPECT_FALSE(Lobby().quit->ActiveSelf());
    EXPECT_FALSE(Lobby().shopBlockScreenPanel->ActiveSelf());
}

TEST_F(ItemShopTest, TheLobbysRunItemSlotOpensTheShopOnTheRunItemTab) {
    GameDataMgr::LoadData();
    OpenLobby();
    ASSERT_TRUE(UiTestDriver::PressButton("UI Root/Lobby/MainUI/SlotItems/Slot1"));
    // The tab changes later than the press: after 0.2 s the weapon tab is still current, and by
    // 0.4 s the run item tab has taken over.
    RunSeconds(0.2);
    EXPECT_EQ(Shop().currentList, ItemShop::kWeaponTab);
    RunSeconds(0.2);
    EXPECT_EQ(Shop().currentList, ItemShop::kItemTab);
    EXPECT_TRUE(Shop().isShopShow);
}

TEST_F(ItemShopTest, ATabSwitchForgetsThePendingTile) {
    OpenWith(800);
    PressTile(ItemShop::kWeaponTab, "sn7");
    // The pending tile is remembered twice, per tab and in selectionInfo. A tab switch must clear
    // both, or the buy button could act on a tile that is no longer visible.
    EXPECT_EQ(Shop().currentTapSelectionCheck[ItemShop::kWeaponTab].Get(), &Tile(ItemShop::kWeaponTab, "sn7"));
    EXPECT_EQ(Shop().selectionInfo.shopItem.Get(), &Tile(ItemShop::kWeaponTab, "sn7"));
    EXPECT_TRUE(BuyShown());
    EXPECT_EQ(Top().lbBuyValue->Text(), "3000");

    OpenTab("Pet");
    EXPECT_EQ(Shop().currentList, ItemShop::kPetTab);
    for (const auto& pending : Shop().currentTapSelectionCheck) {
        EXPECT_FALSE(pending);
    }
    EXPECT_FALSE(Shop().selectionInfo.shopItem);
    EXPECT_FALSE(Top().goItemBuy->ActiveSelf());

    OpenTab("Pet");   // the open tab again: nothing changes
    EXPECT_EQ(Shop().currentList, ItemShop::kPetTab);
}

// ---- permanent goods ----

TEST_F(ItemShopTest, AWeaponBoughtWithGoldIsOwnedEquippedSavedAndTakenIntoTheNextRun) {
    OpenWith(5000);
    PressTile(ItemShop::kWeaponTab, "sn7");
    PressBuy();
    EXPECT_TRUE(std::ranges::count(Profile().possessWeapon, "sn7") == 1);
    EXPECT_EQ(Profile().equipWeaponID, "sn7");
    EXPECT_EQ(Shop().equipItems[ItemShop::kWeaponTab].Get(), &Tile(ItemShop::kWeaponTab, "sn7"));
    EXPECT_TRUE(PreviewHolds("sn7"));
    SettleCounters();
    // The weapon costs 3000, so 2000 of the 5000 gold remain.
    EXPECT_EQ(Lobby().lbgGold->text(), "2000");
    const PlayerData onDisk = ProfileOnDisk();
    EXPECT_EQ(onDisk.gold, 2000) << "the purchase reached the store at once";
    EXPECT_EQ(onDisk.equipWeaponID, "sn7");

    Restart();   // as after a crash: nothing else was saved
    OpenLobby();
    EXPECT_EQ(Profile().gold, 2000);
    EXPECT_EQ(Profile().equipWeaponID, "sn7");
    // The tile is looked up again because the lobby was opened anew after the restart.
    EXPECT_FALSE(Shop().TileOf(ItemShop::kWeaponTab, "sn7")->isLock);
    EXPECT_TRUE(PreviewHolds("sn7"));

    ASSERT_TRUE(UiTestDriver::PressButton(kStartButton));
    // The scene change takes several frames, so the test waits for build index 5 for up to five
    // seconds.
    ASSERT_TRUE(engine->RunUntil([this] { return ActiveBuildIndex() == 5; }, 5.0));
    EXPECT_EQ(GameDataMgr::stageID, 5);
    EXPECT_EQ(GameDataMgr::playerData.equipWeaponID, "sn7") << "the run's player is built from the profile";
}

TEST_F(ItemShopTest, ASkinPurchaseEquipsItAndTheDefaultSkinIsTheSpuCharacter) {
    OpenWith(5000);
    // The panel has to be in place before the purchase, because buying a skin reports to it and
    // puts it on top of the popup stack.
    PanelStandIn& gacha = AddPanel(Lobby().randomMachine, "RandomMachine");
    OpenTab("Character");
    PressTile(ItemShop::kCharacterTab, "Soldier_01");
    PressBuy();
    EXPECT_EQ(Profile().equipCharacterSkin, "Soldier_01");
    // The saved id keeps the shop prefix even though the purchase renames the tile itself to 2002.
    EXPECT_EQ(Profile().equipCharacterID, "shop2002");
    EXPECT_EQ(Tile(ItemShop::kCharacterTab, "Soldier_01").GetGameObject().Name(), "2002");
    EXPECT_TRUE(PreviewWears("Soldier_01"));
    EXPECT_TRUE(PreviewHolds(Profile().equipWeaponID)) << "the new body holds the weapon again";
    EXPECT_EQ(ProfileOnDisk().equipCharacterID, "shop2002");
    EXPECT_EQ(gacha.heard, std::vector<std::string>{"ShowResult Soldier_01"}) << "the gacha shows the new skin";
    EXPECT_EQ(Lobby().popupMono.Peek(), &gacha);

    // This skin is owned already, so pressing its tile equips it with no buy step. It stores Spu
    // as the character id, not a tile name.
    PressTile(ItemShop::kCharacterTab, "BusniessMan_01");
    EXPECT_EQ(Profile().equipCharacterSkin, "BusniessMan_01");
    EXPECT_EQ(Profile().equipCharacterID, "Spu");
}

TEST_F(ItemShopTest, ASkinFromTheGachaUnlocksItsTileOnce) {
    OpenWith(800);
    ShopItem& nurse = Tile(ItemShop::kCharacterTab, "Nurse_01");
    // Returns true only for a skin newly added. An owned or unknown skin gives false and leaves
    // the owned list as it was, so a repeat cannot add a duplicate.
    EXPECT_TRUE(Shop().UnlockCharacter("Nurse_01"));
    EXPECT_FALSE(nurse.isLock);
    EXPECT_EQ(std::ranges::count(Profile().possessCharacterSkin, "Nurse_01"), 1);
    // A purchase in the shop renames the tile, as Soldier_01 shows; this way of unlocking does
    // not.
    EXPECT_EQ(nurse.GetGameObject().Name(), "shop2003") << "the tile keeps its name";
    EXPECT_FALSE(Shop().UnlockCharacter("Nurse_01")) << "owned already";
    EXPECT_FALSE(Shop().UnlockCharacter("Nobody_01"));
    EXPECT_EQ(std::ranges::count(Profile().possessCharacterSkin, "Nurse_01"), 1);
}

TEST_F(ItemShopTest, ACrystalPriceIsCutToAWholeNumberButShownAsWritten) {
    // A whole amount is written without a decimal point, and a fraction keeps its digits.
    EXPECT_EQ(ItemShop::PriceText(1500.0f), "1500");
    EXPECT_EQ(ItemShop::PriceText(2.5f), "2.5");
    EXPECT_EQ(ItemShop::PriceText(0.0f), "0");
}

TEST_F(ItemShopTest, TooLittleGoldNeedsTwoOksBeforeTheCashShopOpens) {
    OpenWith(800);
    PanelStandIn& cashShop = AddPanel(Lobby().cashShopUI, "CashShop");

    // The tile costs 3000 and the profile has 800, so the purchase is refused and the tile stays
    // locked.
    PressTile(ItemShop::kWeaponTab, "sn7");
    PressBuy();
    LobbyPopup& box = *LobbyPopup::_instance;
    EXPECT_TRUE(box.isShow);
    EXPECT_EQ(box.lbContent->Text(), TableMgr::LocalizeString("OI2A"));
    EXPECT_EQ(Profile().gold, 800) << "nothing is paid";
    EXPECT_TRUE(Tile(ItemShop::kWeaponTab, "sn7").isLock);

    // The first OK only sets isGaudeCashShop and keeps the box open. The second finds the flag
    // set, clears it, closes the box and opens the cash shop on its gold page.
    ASSERT_TRUE(UiTestDriver::PressButton(kChooseOk));
    EXPECT_TRUE(box.isShow) << "the first OK leaves the box open";
    EXPECT_TRUE(Shop().isGaudeCashShop);
    EXPECT_FALSE(cashShop.GetGameObject().ActiveSelf());

    ASSERT_TRUE(UiTestDriver::PressButton(kChooseOk));
    EXPECT_FALSE(box.isShow);
    EXPECT_FALSE(Shop().isGaudeCashShop);
    EXPECT_TRUE(cashShop.GetGameObject().ActiveSelf());
    EXPECT_EQ(cashShop.heard, std::vector<std::string>{"SetShop Gold"});
    EXPECT_EQ(Lobby().popupMono.Peek(), &cashShop);
}

TEST_F(ItemShopTest, CancelOnTheNotEnoughGoodsBoxClearsTheFirstOk) {
    OpenWith(800);
    PressTile(ItemShop::kWeaponTab, "sn7");
    PressBuy();
    ASSERT_TRUE(UiTestDriver::PressButton(kChooseOk));
    // Cancel has to clear the flag set by the first OK; left standing, it would make a single OK
    // enough at the next refusal.
    ASSERT_TRUE(UiTestDriver::PressButton(kChooseCancel));
    EXPECT_FALSE(LobbyPopup::_instance->isShow);
    EXPECT_FALSE(Shop().isGaudeCashShop);
    EXPECT_EQ(Lobby().popupMono.Peek(), &Shop());
}

// ---- the run selection ----

TEST_F(ItemShopTest, AFourthRunItemEvictsTheOldestAndPaysItBack) {
    OpenWith(5000);
    OpenTab("Item");
    const struct {
        const char* id;
        int         price;
    } bought[] = {{"item001", 300}, {"item002", 400}, {"item003", 300}, {"item004", 250}};
    for (const auto& item : bought) {
        PressTile(ItemShop::kItemTab, item.id);
        EXPECT_TRUE(BuyShown()) << item.id;
        PressBuy();
        EXPECT_TRUE(ResetShown()) << "a chosen tile shows the reset button";
    }
    // Three items fit. The fourth pushes out item001, the oldest, and the others keep their order.
    EXPECT_EQ(Profile().selectItem, (std::vector<std::string>{"item002", "item003", "item004"}));
    // 5000 less 1250 for four items is 3750, and the 300 paid back for item001 makes 4050.
    EXPECT_EQ(Profile().gold, 5000 - 300 - 400 - 300 - 250 + 300);
    EXPECT_FALSE(Tile(ItemShop::kItemTab, "item001").IsToggled());
    for (const char* id : {"item002", "item003", "item004"}) {
        EXPECT_TRUE(Tile(ItemShop::kItemTab, id).IsToggled()) << id;
    }
    const SelectionItem& slots = *Shop().selectionItem;
    // The slot index follows the position in selectItem, so an eviction shifts the pictures as
    // well.
    EXPECT_EQ(slots.ShownSprite(0), RunItemIcon::SpriteOf("item002"));
    EXPECT_EQ(slots.ShownSprite(1), RunItemIcon::SpriteOf("item003"));
    EXPECT_EQ(slots.ShownSprite(2), RunItemIcon::SpriteOf("item004"));
    EXPECT_EQ(ProfileOnDisk().selectItem, Profile().selectItem);
}

TEST_F(ItemShopTest, ResettingAChosenItemPaysItBackAndMovesTheLaterOnesDown) {
    OpenWith(5000);
    OpenTab("Item");
    for (const char* id : {"item001", "item002", "item003"}) {
        PressTile(ItemShop::kItemTab, id);
        PressBuy();
    }
    // Three purchases cost 1000, so this is 4000, and the refund of item001 brings it to 4300.
    const int before = Profile().gold;
    // Pressing a chosen tile does not drop it; it offers the reset button, which does the refund.
    PressTile(ItemShop::kItemTab, "item001");
    EXPECT_TRUE(ResetShown());
    PressReset();
    EXPECT_EQ(Profile().gold, before + 300);
    EXPECT_EQ(Profile().selectItem, (std::vector<std::string>{"item002", "item003"}));
    const SelectionItem& slots = *Shop().selectionItem;
    EXPECT_EQ(slots.ShownSprite(0), RunItemIcon::SpriteOf("item002"));
    EXPECT_EQ(slots.ShownSprite(1), RunItemIcon::SpriteOf("item003"));
    // The slot freed at the end reports an empty sprite name.
    EXPECT_EQ(slots.ShownSprite(2), "");
    EXPECT_TRUE(BuyShown()) << "the given-back tile offers itself for sale again";

    // Called directly, since the reset button has given way to the buy button. The refund must
    // depend on the item still being chosen.
    Shop().ClickBuyCancel();   // the tile is no longer chosen: no second refund
    EXPECT_EQ(Profile().gold, before + 300);
}

TEST_F(ItemShopTest, ASecondSkillReplacesTheFirstAndPaysItBack) {
    OpenWith(5000);
    OpenTab("Skill");
    PressTile(ItemShop::kSkillTab, "OVP");
    PressBuy();
    EXPECT_EQ(Profile().selectSkills, std::vector<std::string>{"OVP"});
    EXPECT_EQ(Shop().selectionSkill->infos, "Helicopter");
    PressTile(ItemShop::kSkillTab, "nOC");
    PressBuy();
    EXPECT_EQ(Profile().selectSkills, std::vector<std::string>{"nOC"});
    // One skill fits. OVP costs 800 and nOC 1200; with the 800 paid back, 3800 gold is left.
    EXPECT_EQ(Profile().gold, 5000 - 800 - 1200 + 800);
    EXPECT_EQ(Shop().selectionSkill->infos, "HeavyGunner");
    // A single child shows that the first skill's icon was removed and not covered by the second.
    EXPECT_EQ(Shop().selectionSkill->skillSlots.front()->ChildCount(), 1);

    PressReset();
    EXPECT_TRUE(Profile().selectSkills.empty());
    EXPECT_EQ(Profile().gold, 5000) << "both skills are paid back now";
    EXPECT_EQ(Shop().selectionSkill->infos, "");
}

TEST_F(ItemShopTest, ThreeSavedRunItemsComeBackInTheirSlotsInOrder) {
    GameDataMgr::LoadData();
    // The ids are out of table order on purpose, and item008 leads the tab. The slots must follow
    // the saved list and not the order of the tiles.
    Profile().selectItem = {"item006", "item001", "item008"};
    Profile().selectSkills = {"nOC"};
    OpenLobby();
    // The shop has not been opened here, so opening the lobby alone must restore the slots, the
    // toggled tiles and the skill.
    const SelectionItem& slots = *Shop().selectionItem;
    EXPECT_EQ(slots.ShownSprite(0), RunItemIcon::SpriteOf("item006"));
    EXPECT_EQ(slots.ShownSprite(1), RunItemIcon::SpriteOf("item001"));
    EXPECT_EQ(slots.ShownSprite(2), RunItemIcon::SpriteOf("item008"));
    ASSERT_EQ(Shop().listSelectionItems.size(), 3u);
    EXPECT_EQ(Shop().listSelectionItems[0]->value, "item006");
    for (const char* id : {"item006", "item001", "item008"}) {
        EXPECT_TRUE(Shop().TileOf(ItemShop::kItemTab, id)->IsToggled()) << id;
    }
    EXPECT_EQ(Shop().selectionSkill->infos, "HeavyGunner");
}

}  // namespace
}  // namespace game::testing
