#include "combat/run/PlayerAbilityMgr.h"

#include "combat/ability/AbilityCode.h"
#include "combat/input/JoystickController.h"
#include "combat/player/PlayerCharacter.h"
#include "combat/player/PlayerRunLinks.h"
#include "combat/run/AbilityOfferView.h"
#include "combat/run/PetLinks.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/UIFadeInOut.h"
#include "foundation/util/CustomMathf.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

float SmoothStep(float from, float to, float x) {
    const float s = std::clamp(x, 0.0f, 1.0f);
    return from + (to - from) * (3.0f * s * s - 2.0f * s * s * s);
}

// Pre-run items and the ability each raises; an empty id is handled by the item itself.
struct StartItem {
    std::string_view    itemId;
    std::string_view    abilityId;
};
constexpr StartItem kStartItems[] = {
    {"item001", "304vZ"}, {"item002", "qnb"},  {"item003", "20zX3"}, {"item004", "25enT"},
    {"item005", "50NRP"}, {"item006", "nTW"},
};
constexpr std::string_view kMagnetItem = "item008";

}  // namespace

// ---- lifecycle -----------------------------------------------------------------------------

void PlayerAbilityMgr::Awake() {
    _instance = platform::Ref<PlayerAbilityMgr>(this);
    ValidateLevelExp();
    InstallLinks();
}

void PlayerAbilityMgr::InstallLinks() {
    const platform::Ref<PlayerAbilityMgr> self(this);
    PlayerRunLinks::startItemsApplied = [self] { return self && self->bSetLevel; };
    PlayerRunLinks::getAbilityLevel = [self](int code) { return self ? self->GetLevel(code) : 0; };
    PlayerRunLinks::characterAbility = [self](std::string_view id, int level) {
        if (self) {
            self.Get()->CharacterAbility(id, level);
        }
    };
}

void PlayerAbilityMgr::OnDestroy() {
    if (_instance.Get() == this) {
        PlayerRunLinks::startItemsApplied = nullptr;
        PlayerRunLinks::getAbilityLevel = nullptr;
        PlayerRunLinks::characterAbility = nullptr;
    }
}

void PlayerAbilityMgr::Start() {
    StartCoroutine(OpeningProcess());
}

void PlayerAbilityMgr::Update() {
    CheckExperience();
}

void PlayerAbilityMgr::ValidateLevelExp() {
    const auto bad = std::ranges::count_if(LevelExp, [](int need) { return need <= 0; });
    if (bad > 0) {
        platform::Log::Errorf("PlayerAbilityMgr: {} LevelExp entries are not above 0 and are left out", bad);
        std::erase_if(LevelExp, [](int need) { return need <= 0; });
    }
    if (LevelExp.empty()) {
        platform::Log::Errorf("PlayerAbilityMgr: LevelExp is empty; every level needs {}", kDefaultLevelExp);
        LevelExp.push_back(kDefaultLevelExp);
    }
}

// ---- experience and level ------------------------------------------------------------------

int PlayerAbilityMgr::nextLevelExp() const {
    if (LevelExp.empty()) {
        return kDefaultLevelExp;
    }
    const int last = static_cast<int>(LevelExp.size()) - 1;
    return LevelExp[static_cast<std::size_t>(std::clamp(currentLevel - 1, 0, last))];
}

float PlayerAbilityMgr::ExpPercent() const {
    return static_cast<float>(currecntExp) / static_cast<float>(nextLevelExp());
}

void PlayerAbilityMgr::EnemyDead(float experience) {
    if (PlayerAbilityMgr* manager = _instance.Get()) {
        manager->currecntExp += static_cast<int>(experience);
    }
}

void PlayerAbilityMgr::CheckExperience() {
    playTime = platform::Time::GameTime() - startTime;
    PlayerCharacter* character = playerCharacter.Get();
    if (ExpPercent() < 1.0f || character == nullptr || character->isDead) {
        return;
    }
    character->HealthFull();
    currecntExp -= nextLevelExp();
    ++currentLevel;
    SelectionAbility(true);
}

// ---- the pool ------------------------------------------------------------------------------

void PlayerAbilityMgr::BuildPool() {
    const PlayerData& profile = GameDataMgr::playerData;
    if (const WeaponInfo* weapon = TableMgr::GetWeaponInfo(profile.equipWeaponID)) {
        AddToPool(weapon->PublicAbility);
    }
    AddToPool(PlayerMgr::EquippedCharacterInfo().PublicAbility);
    if (pet && !profile.equipPet.empty()) {
        if (const PetInfo* petInfo = TableMgr::GetPetInfo(profile.equipPet)) {
            AddToPool(petInfo->PublicAbility);
        }
    }
    if (!profile.selectSkills.empty()) {
        if (const SkillInfo* skill = TableMgr::GetSkillInfo(profile.selectSkills.front())) {
            AddToPool(skill->InnateAbility);
        }
    }
}

void PlayerAbilityMgr::AddToPool(const std::vector<std::string>& valueIds) {
    for (const std::string& valueId : valueIds) {
        const AbilityValue* value = TableMgr::GetAbilityValue(valueId);
        const AbilityInfo* info = value != nullptr ? TableMgr::GetAbilityInfo(value->infoId) : nullptr;
        if (info == nullptr || value->levelValue.size() <= 1 || info->probability <= 0) {
            continue;
        }
        // A shared id keeps the first source's record.
        if (dicAbility.try_emplace(info->Id, *info, *value).second) {
            abilityRandomList.emplace(info->Id, info->probability);
        }
    }
}

// ---- levels by code ------------------------------------------------------------------------

void PlayerAbilityMgr::LevelUp(int code, int level) {
    const AbilityCode slot = AbilityCode::Decode(code);
    switch (AbilityCode::RouteOf(code)) {
        case AbilityCode::Receiver::PlayerCharacter:
            if (PlayerCharacter* character = playerCharacter.Get()) {
                character->SetAbilityLevelUp(slot.owner, slot.list, slot.slot, level);
            }
            break;
        case AbilityCode::Receiver::Pet:
            if (platform::GameObject* body = pet.Get(); body != nullptr && PetLinks::setLevel) {
                PetLinks::setLevel(*body, slot.list, slot.slot, level);
            }
            break;
        case AbilityCode::Receiver::Nobody:
            break;
    }
}

int PlayerAbilityMgr::GetLevel(int code) const {
    const AbilityCode slot = AbilityCode::Decode(code);
    switch (AbilityCode::RouteOf(code)) {
        case AbilityCode::Receiver::PlayerCharacter: {
            const PlayerCharacter* character = playerCharacter.Get();
            return character != nullptr ? character->GetAbilityLevel(slot.owner, slot.list, slot.slot) : 0;
        }
        case AbilityCode::Receiver::Pet: {
            const platform::GameObject* body = pet.Get();
            return body != nullptr && PetLinks::getLevel ? PetLinks::getLevel(*body, slot.list, slot.slot) : 0;
        }
        case AbilityCode::Receiver::Nobody:
            break;
    }
    return 0;
}

void PlayerAbilityMgr::ApplyLevel(AbilityBind& bind, int level) {
    bind.level = bind.ClampLevel(level);
    LevelUp(bind.code(), bind.level);
    if (bind.level >= bind.LastLevel()) {
        abilityRandomList.erase(bind.aInfo.Id);
    }
}

void PlayerAbilityMgr::CharacterAbility(std::string_view abilityid, int level) {
    if (bIsSetCharacterLevel) {
        return;
    }
    const auto found = dicAbility.find(std::string(abilityid));
    if (found == dicAbility.end()) {
        return;
    }
    ApplyLevel(found->second, level);
    bIsSetCharacterLevel = true;
}

// ---- pre-run items -------------------------------------------------------------------------

void PlayerAbilityMgr::CheckItem() {
    for (const std::string& itemId : GameDataMgr::playerData.selectItem) {
        const ShopItemInfo* item = TableMgr::GetItemInfo(EItemType::Shop, itemId);
        if (item == nullptr) {
            platform::Log::Errorf("PlayerAbilityMgr: pre-run item \"{}\" is not in the table; skipped", itemId);
            continue;
        }
        if (item->Id == kMagnetItem) {
            if (PlayerCharacter* character = playerCharacter.Get()) {
                character->SetMagnetItem(true);
            }
            continue;
        }
        const auto known = std::ranges::find(kStartItems, std::string_view(item->Id), &StartItem::itemId);
        if (known == std::end(kStartItems)) {
            platform::Log::Errorf("PlayerAbilityMgr: pre-run item \"{}\" raises no ability; skipped", itemId);
            continue;
        }
        std::string abilityId(known->abilityId);
        auto bind = dicAbility.find(abilityId);
        if (bind == dicAbility.end() && abilityId.size() >= 4) {
            bind = dicAbility.find(abilityId.substr(2, 3));
        }
        if (bind == dicAbility.end() || item->value.empty()) {
            platform::Log::Errorf("PlayerAbilityMgr: pre-run item \"{}\" has no ability of this run to raise; skipped",
                                  itemId);
            continue;
        }
        ApplyLevel(bind->second, static_cast<int>(item->value.front()));
    }
}

// The magnet is a switch, not a level, so a continued run sets it again.
void PlayerAbilityMgr::ApplyItemSwitches() {
    const std::vector<std::string>& items = GameDataMgr::playerData.selectItem;
    if (std::ranges::find(items, kMagnetItem) != items.end()) {
        if (PlayerCharacter* character = playerCharacter.Get()) {
            character->SetMagnetItem(true);
        }
    }
}

// ---- offers --------------------------------------------------------------------------------

void PlayerAbilityMgr::SelectionAbility(bool isLevelUp) {
    PlayerAbilityMgr* manager = _instance.Get();
    if (manager == nullptr) {
        return;
    }
    if (!manager->abilityRandomList.empty()) {
        manager->isPause = true;
        ++manager->pendingOffers;
        manager->StartOffers(false);
    }
    if (isLevelUp) {
        if (AbilityOfferView::setLevel) {
            AbilityOfferView::setLevel(manager->currentLevel);
        }
        if (PlayerCharacter* character = manager->playerCharacter.Get()) {
            character->LevelUp();
        }
    }
}

void PlayerAbilityMgr::StartOffers(bool startsShown) {
    if (!offerRunning) {
        offerRunning = true;
        StartCoroutine(OfferProcess(startsShown));
    }
}

std::vector<std::string> PlayerAbilityMgr::PickOffer() const {
    const std::size_t count = std::min<std::size_t>(kCaseCount, abilityRandomList.size());
    std::vector<std::string> picks;
    while (picks.size() < count) {
        std::string id = CustomMathf::WeightedRandomizer(abilityRandomList);
        if (std::ranges::find(picks, id) == picks.end()) {
            picks.push_back(std::move(id));
        }
    }
    return picks;
}

void PlayerAbilityMgr::ShowCase(const std::vector<std::string>& select) {
    if (select.empty()) {
        return;
    }
    listShowCase.clear();
    for (int i = 0; i < kCaseCount; ++i) {
        const auto bind = i < static_cast<int>(select.size()) ? dicAbility.find(select[static_cast<std::size_t>(i)])
                                                              : dicAbility.end();
        if (bind != dicAbility.end()) {
            listShowCase.push_back(bind->first);
        }
        if (AbilityOfferView::setCase) {
            AbilityOfferView::setCase(i, bind != dicAbility.end() ? &bind->second : nullptr);
        }
    }
}

void PlayerAbilityMgr::SelectionCase(int index) {
    if (!isSelectShow || index < 0 || index >= static_cast<int>(listShowCase.size())) {
        return;
    }
    isSelectShow = false;
    isPause = pendingOffers > 0;
    if (JoystickController* hub = JoystickController::Instance()) {
        hub->isPause = false;
    }
    const auto bind = dicAbility.find(listShowCase[static_cast<std::size_t>(index)]);
    if (bind != dicAbility.end()) {
        ApplyLevel(bind->second, bind->second.level + 1);
    }
    listShowCase.clear();
}

// One offer after another: wait, show, ease the time scale down, wait for a card, ease it back.
platform::Routine PlayerAbilityMgr::OfferProcess(bool startsShown) {
    bool shown = startsShown;
    while (shown || pendingOffers > 0) {
        if (!shown) {
            co_await platform::WaitForSeconds{kOfferDelay};
            --pendingOffers;
            if (abilityRandomList.empty()) {
                continue;
            }
            ShowCase(PickOffer());
            isSelectShow = true;
            if (JoystickController* hub = JoystickController::Instance()) {
                hub->isPause = true;
            }
            co_await Ease(1.0f, 0.0f, 2.0f, true);
        }
        shown = false;
        while (isSelectShow) {
            co_await platform::NextFrame{};
        }
        co_await Ease(0.0f, 1.0f, 1.0f, false);
    }
    offerRunning = false;
    isPause = false;
}

// Steps on unscaled time; the pause panel holds it. An opening offer stops easing once a card
// is taken, so the closing easing takes the time scale over.
platform::Routine PlayerAbilityMgr::Ease(float from, float to, float endTime, bool stopsWhenClosed) {
    float t = 0.0f;
    float a = 0.0f;
    while (true) {
        if (stopsWhenClosed && !isSelectShow) {
            co_return;
        }
        if (!AbilityOfferView::isOptionState || !AbilityOfferView::isOptionState()) {
            const float step = platform::Time::UnscaledDeltaTime();
            t += step;
            platform::Time::SetTimeScale(SmoothStep(from, to, t * 0.5f));
            a += step;
        }
        co_await platform::NextFrame{};
        if (t >= endTime && a > kClipLength) {
            platform::Time::SetTimeScale(to);
            co_return;
        }
    }
}

// ---- the run's start -----------------------------------------------------------------------

platform::Routine PlayerAbilityMgr::OpeningProcess() {
    UIFadeInOut::TouchLock(true);
    // The session builds the player on its own first frame, which may come after this one.
    const auto playerBuilt = [] {
        const PlayerMgr* players = PlayerMgr::_instance.Get();
        return players != nullptr && players->playerCharacter;
    };
    for (int frame = 0; frame < kPlayerWaitFrames && !playerBuilt(); ++frame) {
        co_await platform::NextFrame{};
    }
    if (PlayerMgr* players = PlayerMgr::_instance.Get()) {
        playerCharacter = players->playerCharacter;
        pet = players->goPet;
    }
    BuildPool();
    if (!GameDataMgr::isContinueState) {
        if (AbilityOfferView::showCountdown) {
            AbilityOfferView::showCountdown(false);
        }
        CheckItem();
        bSetLevel = true;
        co_await platform::WaitForSeconds{kFadeOutDelay};
        UIFadeInOut::FadeOut();
        startTime = platform::Time::GameTime();
        co_await platform::WaitForSeconds{kGameStartDelay};
        if (gameStart) {
            gameStart();
        }
        isPause = false;
        co_return;
    }
    platform::Time::SetTimeScale(0.0f);
    RestoreRun();
    co_await platform::EndOfFrame{};
    co_await platform::EndOfFrame{};
    UIFadeInOut::FadeOut();
    const auto& pending = GameDataMgr::ingameData.abilitySelectionList;
    if (pending && !pending->empty()) {
        if (AbilityOfferView::showCountdown) {
            AbilityOfferView::showCountdown(false);
        }
        ShowCase(*pending);
        if (!listShowCase.empty()) {
            platform::Time::SetTimeScale(0.0f);
            isSelectShow = true;
            isPause = false;
            StartOffers(true);
            co_return;
        }
    }
    if (AbilityOfferView::showCountdown) {
        AbilityOfferView::showCountdown(true);
    }
    while (AbilityOfferView::isCountdownDone && !AbilityOfferView::isCountdownDone()) {
        co_await platform::NextFrame{};
    }
    platform::Time::SetTimeScale(1.0f);
    isPause = false;
}

// A continued run takes back the levels (pre-run items and the skin bonus included, so neither
// applies again), the health and the clock it saved.
void PlayerAbilityMgr::RestoreRun() {
    const IngamePlayerInfo& saved = GameDataMgr::ingameData.playerInfo;
    ApplyItemSwitches();
    for (const auto& [id, level] : saved.abilityInfos) {
        const auto bind = dicAbility.find(id);
        if (bind == dicAbility.end()) {
            platform::Log::Errorf("PlayerAbilityMgr: saved ability \"{}\" is not in this run; skipped", id);
            continue;
        }
        ApplyLevel(bind->second, level);
    }
    bIsSetCharacterLevel = true;
    bSetLevel = true;
    currentLevel = std::max(saved.level, 1);
    // At most one level's worth pending, as play leaves it; more would level up every frame.
    currecntExp = std::clamp(saved.exp, 0, nextLevelExp());
    if (PlayerCharacter* character = playerCharacter.Get(); character != nullptr && saved.health > 0) {
        character->SetHealth(saved.health);
    }
    startTime = platform::Time::GameTime() - saved.playTime;
    playTime = saved.playTime;
    if (AbilityOfferView::setLevel) {
        AbilityOfferView::setLevel(currentLevel);
    }
}

// ---- saving --------------------------------------------------------------------------------

void PlayerAbilityMgr::SaveData(bool pause) {
    (void)pause;
    if (GameDataMgr::currentLoadLevel != Scene::Ingame) {
        return;
    }
    IngameData& snapshot = GameDataMgr::ingameData;
    IngamePlayerInfo& saved = snapshot.playerInfo;
    saved.level = currentLevel;
    if (const PlayerCharacter* character = playerCharacter.Get()) {
        saved.health = character->health;
    }
    saved.exp = currecntExp;
    saved.playTime = playTime;
    if (isSelectShow) {
        snapshot.abilitySelectionList = listShowCase;
    } else {
        snapshot.abilitySelectionList.reset();
    }
    saved.abilityInfos.clear();
    for (const auto& [id, bind] : dicAbility) {
        if (bind.level > 0) {
            saved.abilityInfos[id] = bind.level;
        }
    }
    saved.skillCoolTime = AbilityOfferView::skillCoolTime ? AbilityOfferView::skillCoolTime() : 0.0f;
}

}  // namespace game
