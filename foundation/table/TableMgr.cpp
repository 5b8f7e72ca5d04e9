/*
 * Loads the data tables into one process-wide state and answers lookups by id from it. LoadTable
 * leads to LoadingTable, which resets the state, reads the texts of the current language and then
 * the data tables in turn. ParsingTable feeds each table line by line to a handler that builds a
 * record and stores it; an exception ends only that table and keeps the rows already stored.
 * Getters hand out pointers and references into the state, so a full reload invalidates them, and
 * a language change does so for texts.
 */
#include "foundation/table/TableMgr.h"

#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/CsvLine.h"
#include "foundation/table/EscapeResolver.h"
#include "foundation/table/TableDictionary.h"
#include "foundation/table/TableError.h"
#include "foundation/table/TableRow.h"
#include "platform/base/Log.h"

#include <map>
#include <optional>

namespace game {
namespace {

// One dictionary per group, so a key has to be unique only within its group. A group does not
// exist until its first row is stored.
template <typename Key, typename V>
using GroupedDictionary = std::map<Key, TableDictionary<V>>;

// Everything a load replaces. LoadingTable assigns a fresh instance and carries over only the
// language and the load count.
struct TableState {
    TableDictionary<std::string> dicLocalizes;
    TableDictionary<AbilityValue> dicAbilityValues;
    TableDictionary<AbilityInfo> dicAbilityInfos;
    TableDictionary<WeaponInfo> dicWeaponInfos;
    TableDictionary<CCharacterInfo> dicCharacterInfos;
    TableDictionary<PetInfo> dicPetInfos;
    TableDictionary<SkillInfo> dicSkillInfos;
    TableDictionary<NpcAbility> dicEnemyInfos;
    TableDictionary<StageInfo> dicStatgeInfos;
    GroupedDictionary<GoodsType, CashInfo> dicCashInfos;
    GroupedDictionary<EItemType, ShopItemInfo> dicShopItemInfos;
    GroupedDictionary<BuyType, ShopBuyInfo> dicShopBuyInfos;
    // Stays empty until the first line after the header of BowDamageTable arrives.
    std::optional<BowDamageInfo> bowDamageInfo;
    bool                isLoad = false;
    int                 loadCount = 0;
    int                 currentLocalize = TableMgr::kDefaultLocalize;
    int                 failedTables = 0;
};

// The one instance is created on first use, so it does not depend on the initialization order of
// other statics.
TableState& State() {
    static TableState state;
    return state;
}

// Lets GroupKeys return a reference even for a group without rows; a local list would be gone
// after the return.
const std::vector<std::string>& NoKeys() {
    static const std::vector<std::string> none;
    return none;
}

// Serves LocalizeString in the same way when a text is missing.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

template <typename V>
void AddRecord(TableDictionary<V>& dictionary, std::string key, V record) {
    // The key is copied rather than moved because the error message still needs it. A duplicate
    // ends its table here, and the first record with that key stays.
    if (!dictionary.Add(key, std::move(record))) {
        throw TableError("duplicate id '" + key + "'");
    }
}

template <typename V>
const V* FindOrLog(const TableDictionary<V>& dictionary, std::string_view tableName, std::string_view key) {
    const V* found = dictionary.Find(key);
    if (found == nullptr) {
        TableMgr::TableErrorLog(tableName, key);
    }
    return found;
}

template <typename Key, typename V>
const V* FindInGroup(const GroupedDictionary<Key, V>& groups, Key group, std::string_view tableName, std::string_view key) {
    // Looks up with find, since operator[] would add an empty group for each miss.
    const auto found = groups.find(group);
    if (found == groups.end()) {
        TableMgr::TableErrorLog(tableName, key);
        return nullptr;
    }
    return FindOrLog(found->second, tableName, key);
}

template <typename Key, typename V>
const std::vector<std::string>& GroupKeys(const GroupedDictionary<Key, V>& groups, Key group) {
    const auto found = groups.find(group);
    return found == groups.end() ? NoKeys() : found->second.Keys();
}

// The group key a row's id gives, or a table error for an id too short to have one.
template <typename Group>
Group RequireGroup(std::optional<Group> group, const std::string& id) {
    if (!group) {
        throw TableError("id '" + id + "' is too short for its group key");
    }
    return *group;
}

// Makes the handler for tables keyed by the record's Id. It holds the dictionary by reference and
// must not outlive it; ReadDataTables uses up each handler within its own call.
template <typename Record, typename Factory>
TableMgr::Parsing KeyedHandler(TableDictionary<Record>& dictionary, bool skipHeader, Factory factory) {
    return [&dictionary, skipHeader, factory](const std::vector<std::string>& node, int index) {
        if (skipHeader && index == 0) {
            return;
        }
        Record record = factory(TableRow(node));
        // The id is copied out first. Passing record.Id beside std::move(record) would leave it to
        // the order of argument evaluation whether the id is read before the move.
        std::string key = record.Id;
        AddRecord(dictionary, std::move(key), std::move(record));
    };
}

void ReadLocalizeLine(const std::vector<std::string>& node) {
    const TableRow row(node);
    row.Require(2);
    // Only the body is unescaped; the id is taken as written. A bad sequence ends the localisation
    // table at this line, so the texts after it are not loaded.
    std::optional<std::string> body = EscapeResolver::Resolve(row.Text(static_cast<std::size_t>(TableMgr::LocalizeColum::Body)));
    if (!body) {
        throw TableError("the text has a bad escape sequence");
    }
    AddRecord(State().dicLocalizes, row.Text(static_cast<std::size_t>(TableMgr::LocalizeColum::ID)), std::move(*body));
}

// Counts every read of a localisation table; it outlives a reload of all tables.
int& LocalizeLoads() {
    static int loads = 0;
    return loads;
}

bool ReadLocalize(int index) {
    // Counted before the read, so a read that fails halfway counts too; it has changed the texts
    // as well.
    ++LocalizeLoads();
    return TableMgr::ParsingTable(TableMgr::LocalizeTableName(index),
                                  [](const std::vector<std::string>& node, int) { ReadLocalizeLine(node); });
}

// The whole table describes a single stage, so its lines collect in one record that is stored
// after the read, not row by row.
void ReadStage(TableState& state) {
    StageInfo stage;
    int lineCounter = 0;
    bool hasId = false;
    const bool read = TableMgr::ParsingTable("StageTable_new", [&](const std::vector<std::string>& node, int) {
        stage.ReadLine(TableRow(node), lineCounter);
        // Reached only when ReadLine did not throw. A missing or empty table therefore adds no
        // stage, while one that breaks off at a later line is stored with the lines read so far.
        hasId = hasId || lineCounter == 0;
        ++lineCounter;
    });
    state.failedTables += read ? 0 : 1;
    if (hasId) {
        std::string id = stage.Id;
        state.dicStatgeInfos.Add(std::move(id), std::move(stage));
    }
}

// Reads the tables one after another. A failure only raises failedTables, and the next table is
// still read.
void ReadDataTables(TableState& state) {
    const auto read = [&state](std::string_view name, const TableMgr::Parsing& handler) {
        state.failedTables += TableMgr::ParsingTable(name, handler) ? 0 : 1;
    };
    read("TableAbility", KeyedHandler(state.dicAbilityValues, false, &AbilityValue::FromRow));
    // Has its own handler because the cells go through AbilityInfo::ResolveCells before they are
    // read as a row.
    read("TableAbilityInfo", [&state](const std::vector<std::string>& node, int) {
        const std::vector<std::string> resolved = AbilityInfo::ResolveCells(node);
        AbilityInfo info = AbilityInfo::FromRow(TableRow(resolved));
        std::string key = info.Id;
        AddRecord(state.dicAbilityInfos, std::move(key), std::move(info));
    });
    read("WeaponTable", KeyedHandler(state.dicWeaponInfos, false, &WeaponInfo::FromRow));
    read("CharacterTable", KeyedHandler(state.dicCharacterInfos, false, &CCharacterInfo::FromRow));
    read("PetTable", KeyedHandler(state.dicPetInfos, false, &PetInfo::FromRow));
    read("SkillTable", KeyedHandler(state.dicSkillInfos, false, &SkillInfo::FromRow));
    // Here the flag is true because the first line is a header, which must not be read as an
    // enemy.
    read("EnemyTable", KeyedHandler(state.dicEnemyInfos, true, &NpcAbility::FromRow));
    ReadStage(state);
    read("CashShopTable", [&state](const std::vector<std::string>& node, int index) {
        if (index == 0) {
            return;
        }
        CashInfo info = CashInfo::FromRow(TableRow(node));
        std::string key = info.Id;
        // operator[] creates the group when its first row arrives.
        AddRecord(state.dicCashInfos[info.goodsType], std::move(key), std::move(info));
    });
    read("ItemTable", [&state](const std::vector<std::string>& node, int index) {
        if (index == 0) {
            return;
        }
        ShopItemInfo info = ShopItemInfo::FromRow(TableRow(node));
        // "item001" goes to the Shop group and "drop001" to Drop; an id too short for a group
        // throws and ends the table.
        const EItemType group = RequireGroup(ShopItemInfo::GroupOf(info.Id), info.Id);
        std::string key = info.Id;
        AddRecord(state.dicShopItemInfos[group], std::move(key), std::move(info));
    });
    read("BowDamageTable", [&state](const std::vector<std::string>& node, int index) {
        if (index == 0) {
            return;
        }
        // All lines after the header feed one shared record, made when the first of them arrives.
        if (!state.bowDamageInfo) {
            state.bowDamageInfo.emplace();
        }
        state.bowDamageInfo->ReadLine(TableRow(node));
    });
    read("ShopBuyTable", [&state](const std::vector<std::string>& node, int index) {
        if (index == 0) {
            return;
        }
        ShopBuyInfo info = ShopBuyInfo::FromRow(TableRow(node));
        const BuyType group = RequireGroup(ShopBuyInfo::GroupOf(info.Id), info.Id);
        // Keyed by what is bought, not by the row's own id, so a target can have one price in each
        // buy type; a second one in the same type is a duplicate.
        std::string key = info.targetId;
        AddRecord(state.dicShopBuyInfos[group], std::move(key), std::move(info));
    });
}

}  // namespace

TableMgr::TableMgr() {
    // A new manager marks the shared state as not loaded, so its LoadTable reads everything again.
    // Records already there stay until that happens.
    State().isLoad = false;
}

void TableMgr::Awake() {
    // The loader lives for the whole process; the tables are read once.
    platform::Object::DontDestroyOnLoad(this);
}

void TableMgr::LoadTable() {
    // The second test stops a call that arrives during a load, when isLoad is still false.
    if (isLoad() || loading) {
        return;
    }
    loading = true;
    LoadingTable();
}

bool TableMgr::isLoad() {
    return State().isLoad;
}

int TableMgr::LoadCount() {
    return State().loadCount;
}

int TableMgr::FailedTableCount() {
    return State().failedTables;
}

void TableMgr::LoadingTable() {
    TableState& state = State();
    const int language = state.currentLocalize;
    const int loads = state.loadCount;
    // Drops all records, so the language and load count had to be saved above, and record pointers
    // obtained earlier are no longer valid.
    state = TableState();
    state.currentLocalize = language;
    state.loadCount = loads + 1;
    state.failedTables += ReadLocalize(state.currentLocalize) ? 0 : 1;
    ReadDataTables(state);
    // Set even when tables failed, so LoadTable does not try again; FailedTableCount tells whether
    // the data is complete.
    state.isLoad = true;
    platform::Log::Info("LoadTable Complete!!");
    if (state.failedTables > 0) {
        platform::Log::Errorf("LoadTable: {} table(s) ended early", state.failedTables);
    }
}

// Hands each line's cells to the handler with a line index that starts at 0, which the handlers
// use to skip headers. Returns false for a missing table or one that ended early.
bool TableMgr::ParsingTable(std::string_view tableName, const Parsing& handler) {
    std::optional<std::string> text = ResourceMgr::GetTable(tableName);
    if (!text) {
        platform::Log::Errorf("Table \"{}\": no such table", tableName);
        return false;
    }
    int index = 0;
    try {
        for (const std::string_view line : CsvLine::SplitLines(*text)) {
            handler(CsvLine::SplitCells(line, true, ""), index);
            ++index;
        }
    } catch (const std::exception& error) {
        platform::Log::Errorf("Table \"{}\" line {}: {}; the rest of the table is skipped", tableName, index + 1, error.what());
        return false;
    }
    ResourceMgr::UnloadAsset(*text);
    return true;
}

// The reference holds until the texts are next cleared or reloaded. A missing key is logged and
// gives an empty text; HasLocalizeString asks without logging.
const std::string& TableMgr::LocalizeString(std::string_view key) {
    if (const std::string* text = State().dicLocalizes.Find(key)) {
        return *text;
    }
    TableErrorLog(LocalizeTableName(State().currentLocalize), key);
    return EmptyText();
}

bool TableMgr::HasLocalizeString(std::string_view key) {
    return State().dicLocalizes.Contains(key);
}

// Grows with each read of the texts, so a caller that keeps a text can compare numbers to learn
// when to fetch it again.
int TableMgr::LocalizeVersion() {
    return LocalizeLoads();
}

int TableMgr::CurrentLocalize() {
    return State().currentLocalize;
}

void TableMgr::SetCurrentLocalize(int index) {
    if (index == State().currentLocalize) {
        return;
    }
    // Keeps a bad index from reaching LocalizeTableName, where at() would throw, and leaves the
    // current texts in place.
    if (index < 0 || index >= static_cast<int>(localizeCode.size())) {
        platform::Log::Errorf("CurrentLocalize: no language of index {}; keeping {}", index, State().currentLocalize);
        return;
    }
    // Must come before LoadLocalize, which takes the language from the state.
    State().currentLocalize = index;
    LoadLocalize();
}

void TableMgr::LoadLocalize() {
    // Needed before the read: keys shared by both languages would otherwise be refused as
    // duplicates and end the new table. The other tables stay untouched.
    State().dicLocalizes.Clear();
    ReadLocalize(State().currentLocalize);
}

std::string TableMgr::LocalizeTableName(int index) {
    return "Localize/LocalizeTable_" + std::string(localizeCode.at(static_cast<std::size_t>(index)));
}

const AbilityValue* TableMgr::GetAbilityValue(std::string_view id) {
    return FindOrLog(State().dicAbilityValues, "TableAbility", id);
}

const AbilityInfo* TableMgr::GetAbilityInfo(std::string_view id) {
    return FindOrLog(State().dicAbilityInfos, "TableAbilityInfo", id);
}

const WeaponInfo* TableMgr::GetWeaponInfo(std::string_view id) {
    return FindOrLog(State().dicWeaponInfos, "WeaponTable", id);
}

const CCharacterInfo* TableMgr::GetCharacterInfo(std::string_view id) {
    return FindOrLog(State().dicCharacterInfos, "CharacterTable", id);
}

const PetInfo* TableMgr::GetPetInfo(std::string_view id) {
    return FindOrLog(State().dicPetInfos, "PetTable", id);
}

const SkillInfo* TableMgr::GetSkillInfo(std::string_view id) {
    return FindOrLog(State().dicSkillInfos, "SkillTable", id);
}

// Returns a mutable record, unlike the other getters, because the level is set on it. The record
// is shared, so a new level shows for everyone who holds it.
NpcAbility* TableMgr::GetEnemyInfo(std::string_view id) {
    NpcAbility* found = State().dicEnemyInfos.Find(id);
    if (found == nullptr) {
        TableErrorLog("EnemyTable", id);
    }
    return found;
}

const StageInfo* TableMgr::GetStageInfo(std::string_view id) {
    return FindOrLog(State().dicStatgeInfos, "StageTable", id);
}

const CashInfo* TableMgr::GetCashInfo(GoodsType type, std::string_view id) {
    return FindInGroup(State().dicCashInfos, type, "CashShopTable", id);
}

const ShopItemInfo* TableMgr::GetItemInfo(EItemType type, std::string_view id) {
    return FindInGroup(State().dicShopItemInfos, type, "ItemTable", id);
}

const ShopBuyInfo* TableMgr::GetShopBuyInfo(BuyType type, std::string_view targetId) {
    return FindInGroup(State().dicShopBuyInfos, type, "ShopBuyTable", targetId);
}

// Finds the same records as GetShopBuyInfo, with name matched against the target id, but a miss
// returns nullptr without a log entry.
const ShopBuyInfo* TableMgr::GetShopBuyInfoForName(BuyType type, std::string_view name) {
    const auto group = State().dicShopBuyInfos.find(type);
    return group == State().dicShopBuyInfos.end() ? nullptr : group->second.Find(name);
}

const BowDamageInfo* TableMgr::GetBowDamageInfo() {
    const std::optional<BowDamageInfo>& info = State().bowDamageInfo;
    if (!info) {
        TableErrorLog("BowDamageTable", "");
        return nullptr;
    }
    return &*info;
}

// These lists keep the row order of their tables. They refer to the live state, so copy one that
// has to survive a reload.
const std::vector<std::string>& TableMgr::GetWeapons() { return State().dicWeaponInfos.Keys(); }
const std::vector<std::string>& TableMgr::GetCharacters() { return State().dicCharacterInfos.Keys(); }
const std::vector<std::string>& TableMgr::GetPets() { return State().dicPetInfos.Keys(); }
const std::vector<std::string>& TableMgr::GetEnemys() { return State().dicEnemyInfos.Keys(); }
const std::vector<std::string>& TableMgr::GetSkills() { return State().dicSkillInfos.Keys(); }
const std::vector<std::string>& TableMgr::GetStages() { return State().dicStatgeInfos.Keys(); }
const std::vector<std::string>& TableMgr::GetAbilityValues() { return State().dicAbilityValues.Keys(); }
const std::vector<std::string>& TableMgr::GetAbilityInfos() { return State().dicAbilityInfos.Keys(); }
const std::vector<std::string>& TableMgr::GetLocalizes() { return State().dicLocalizes.Keys(); }

// A group without rows gives an empty list and logs nothing.
const std::vector<std::string>& TableMgr::GetCashInfos(GoodsType type) {
    return GroupKeys(State().dicCashInfos, type);
}

const std::vector<std::string>& TableMgr::GetItemInfos(EItemType type) {
    return GroupKeys(State().dicShopItemInfos, type);
}

// The keys are target ids, as GetShopBuyInfo expects them, not the ids of the rows.
const std::vector<std::string>& TableMgr::GetShopBuyInfos(BuyType type) {
    return GroupKeys(State().dicShopBuyInfos, type);
}

void TableMgr::TableErrorLog(std::string_view tableName, std::string_view key) {
    // The Korean message says that the key does not exist in the table.
    platform::Log::Errorf("\"{}\" 테이블에에 해당 \"{}\" 키가 존재하지 않습니다.", tableName, key);
}

}  // namespace game
