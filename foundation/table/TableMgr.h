#pragma once

#include "foundation/table/AbilityInfo.h"
#include "foundation/table/AbilityValue.h"
#include "foundation/table/BowDamageInfo.h"
#include "foundation/table/CCharacterInfo.h"
#include "foundation/table/CashInfo.h"
#include "foundation/table/NpcAbility.h"
#include "foundation/table/PetInfo.h"
#include "foundation/table/ShopBuyInfo.h"
#include "foundation/table/ShopItemInfo.h"
#include "foundation/table/ShopTypes.h"
#include "foundation/table/SkillInfo.h"
#include "foundation/table/StageInfo.h"
#include "foundation/table/WeaponInfo.h"
#include "foundation/util/SingletonComponent.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The game's data tables and the texts of the current language. Everything is read once,
// synchronously, and kept for the whole process: the records are static and outlive the
// component and every scene. Lookups of an absent id log the missing-key error and give nothing.
class TableMgr : public SingletonComponent<TableMgr> {
public:
    // A row handler: the cells of one line and its 0-based position in the file. It raises
    // TableError when the line does not fit.
    using Parsing = std::function<void(const std::vector<std::string>& node, int index)>;

    enum class LocalizeColum { ID = 0, Body = 1, Identification = 2 };

    static constexpr std::array<std::string_view, 16> localizeCode{
        "KR", "EN", "JP", "ZH-HANS", "ZH-HANT", "GE", "IT", "ES",
        "FR", "IN", "PT-BR", "VI", "TR", "TH", "RU", "HI"};
    static constexpr int kDefaultLocalize = 1;  // "EN", until the start-up sets the stored language

    // A new loader clears isLoad, so its LoadTable reads everything again.
                        TableMgr();

    // Loads every table unless they are loaded or this loader is already at it.
    void                LoadTable();
    bool                isLoading() const { return loading; }
    static bool         isLoad();
    // Reads every table now: the language of CurrentLocalize, then the data tables in order.
    static void         LoadingTable();
    // Tables that ended early in the last load (a bad line or a missing file).
    static int          FailedTableCount();
    // How often every table was read in this process.
    static int          LoadCount();

    // Reads "Table/" + name line by line through the handler. A failure ends the table there,
    // keeps what the earlier lines added, is logged with the line and reason, and gives false.
    static bool         ParsingTable(std::string_view tableName, const Parsing& handler);

    // Localisation. The text of the key in the current language, the empty text (and the
    // missing-key error) when absent; it stays valid until the language changes.
    static const std::string& LocalizeString(std::string_view key);
    static bool         HasLocalizeString(std::string_view key);
    static int          CurrentLocalize();
    // A different index is stored and its table read at once; the same index does nothing.
    static void         SetCurrentLocalize(int index);
    static void         LoadLocalize();
    static std::string  LocalizeTableName(int index);
    // Changes whenever a language's texts are read, so a label can tell that it shows old ones.
    static int          LocalizeVersion();

    // Lookups by id.
    static const AbilityValue* GetAbilityValue(std::string_view id);
    static const AbilityInfo*  GetAbilityInfo(std::string_view id);
    static const WeaponInfo*   GetWeaponInfo(std::string_view id);
    static const CCharacterInfo* GetCharacterInfo(std::string_view id);
    static const PetInfo*      GetPetInfo(std::string_view id);
    static const SkillInfo*    GetSkillInfo(std::string_view id);
    // Not const: the enemy that takes the record on sets its level.
    static NpcAbility*         GetEnemyInfo(std::string_view id);
    static const StageInfo*    GetStageInfo(std::string_view id);
    static const CashInfo*     GetCashInfo(GoodsType type, std::string_view id);
    static const ShopItemInfo* GetItemInfo(EItemType type, std::string_view id);
    static const ShopBuyInfo*  GetShopBuyInfo(BuyType type, std::string_view targetId);
    // The same as GetShopBuyInfo, without the log line.
    static const ShopBuyInfo*  GetShopBuyInfoForName(BuyType type, std::string_view name);
    static const BowDamageInfo* GetBowDamageInfo();

    // Ids in table order; a group without rows gives an empty list.
    static const std::vector<std::string>& GetWeapons();
    static const std::vector<std::string>& GetCharacters();
    static const std::vector<std::string>& GetPets();
    static const std::vector<std::string>& GetEnemys();
    static const std::vector<std::string>& GetSkills();
    static const std::vector<std::string>& GetStages();
    static const std::vector<std::string>& GetAbilityValues();
    static const std::vector<std::string>& GetAbilityInfos();
    static const std::vector<std::string>& GetLocalizes();
    static const std::vector<std::string>& GetCashInfos(GoodsType type);
    static const std::vector<std::string>& GetItemInfos(EItemType type);
    static const std::vector<std::string>& GetShopBuyInfos(BuyType type);

    static void         TableErrorLog(std::string_view tableName, std::string_view key);

    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    bool                loading = false;
};

}  // namespace game
