// One table read by the game's own loader from the fuzzer's bytes. FUZZ_TABLE_FILE is the file
// under the resource folder; every other table is absent, so its load fails quietly. Whatever a
// broken line does, the load ends with records that every lookup finds.
#include "foundation/table/TableMgr.h"
#include "fuzz/FuzzSupport.h"
#include "platform/assets/Resources.h"

using game::TableMgr;
using game::fuzzing::Require;

namespace {

// The folder shared by the initializer, which sets it once, and the runs, which write the table
// file into it. It is empty until then.
std::filesystem::path& Root() {
    static std::filesystem::path root;
    return root;
}

// Takes the table's key list and its lookup function. An empty list passes, so a table whose load
// kept nothing is accepted.
template <typename Lookup>
void CheckEveryKey(const std::vector<std::string>& keys, Lookup lookup) {
    for (const std::string& key : keys) {
        Require(lookup(key) != nullptr, "every listed id finds its record");
    }
}

// For tables whose ids are listed per group: each id is looked up together with the group that
// listed it. The key function is a plain function pointer, so its parameter type must match the
// group enum in the braces.
template <typename Group, typename Lookup>
void CheckGroups(std::initializer_list<Group> groups, const std::vector<std::string>& (*keys)(Group), Lookup lookup) {
    for (const Group group : groups) {
        for (const std::string& key : keys(group)) {
            Require(lookup(group, key) != nullptr, "every listed id finds its record in its group");
        }
    }
}

// Relies on LoadingTable having run for the current input, since both the key lists and the
// records come from that load.
void CheckLookups() {
    CheckEveryKey(TableMgr::GetAbilityValues(), TableMgr::GetAbilityValue);
    CheckEveryKey(TableMgr::GetAbilityInfos(), TableMgr::GetAbilityInfo);
    CheckEveryKey(TableMgr::GetWeapons(), TableMgr::GetWeaponInfo);
    CheckEveryKey(TableMgr::GetCharacters(), TableMgr::GetCharacterInfo);
    CheckEveryKey(TableMgr::GetPets(), TableMgr::GetPetInfo);
    CheckEveryKey(TableMgr::GetSkills(), TableMgr::GetSkillInfo);
    CheckEveryKey(TableMgr::GetEnemys(), TableMgr::GetEnemyInfo);
    CheckEveryKey(TableMgr::GetStages(), TableMgr::GetStageInfo);
    // Texts are asked for by presence, as HasLocalizeString answers with a bool and not a record
    // pointer.
    for (const std::string& key : TableMgr::GetLocalizes()) {
        Require(TableMgr::HasLocalizeString(key), "every listed text key has its text");
    }
    using game::BuyType;
    using game::EItemType;
    using game::GoodsType;
    CheckGroups({GoodsType::Gold, GoodsType::Crystal, GoodsType::None}, TableMgr::GetCashInfos, TableMgr::GetCashInfo);
    CheckGroups({EItemType::Shop, EItemType::Drop}, TableMgr::GetItemInfos, TableMgr::GetItemInfo);
    CheckGroups({BuyType::Gacha, BuyType::Weapon, BuyType::Character, BuyType::Pet, BuyType::Item, BuyType::Skill},
                TableMgr::GetShopBuyInfos, TableMgr::GetShopBuyInfo);
    // No key list goes with this one, so it is only called.
    TableMgr::GetBowDamageInfo();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::fuzzing::QuietLog();
    Root() = game::fuzzing::ScratchFolder("tables");
    // The resource root must point at the scratch folder before the first load, or the loader
    // would not look where the inputs are written.
    platform::Resources::SetRoot(Root());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The file is replaced before each load, so a run sees its own bytes and not those of the
    // previous input.
    game::fuzzing::WriteFile(Root() / FUZZ_TABLE_FILE, game::fuzzing::AsText(data, size));
    TableMgr::LoadingTable();
    CheckLookups();
    return 0;
}
