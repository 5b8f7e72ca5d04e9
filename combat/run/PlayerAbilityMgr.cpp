/*
 * Turns experience into levels and lets the player pick an ability for them while the game's time
 * eases to a stop. The opening coroutine builds the pool from the equipped weapon, character, pet
 * and skill, then applies the pre-run items or restores a saved run. After that Update spends
 * experience, SelectionAbility counts the offers owed, and a single coroutine works them off one
 * by one. dicAbility holds the levels, which are passed on to the player or the pet by code, while
 * abilityRandomList holds what can still be offered. GameEnd stops the offers, and SaveData writes
 * what RestoreRun reads.
 */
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
#include "platform/anim/Animation.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Panel.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Cubic easing that is flat at both ends. Going from 1 to 0 at x = 0.25, the curve gives 0.1875 -
// 0.03125 = 0.15625, so the result is about 0.84. The clamp lets a caller run past x = 1 and stay
// at the end value.
float SmoothStep(float from, float to, float x) {
    const float s = std::clamp(x, 0.0f, 1.0f);
    return from + (to - from) * (3.0f * s * s - 2.0f * s * s * s);
}

// A pose far past either clip's end.
constexpr float kPastTheEnd = 1000.0f;

// Pre-run items and the ability each raises; an empty id is handled by the item itself.
struct StartItem {
    std::string_view    itemId;
    std::string_view    abilityId;
};
constexpr StartItem kStartItems[] = {
    {"item001", "304vZ"}, {"item002", "qnb"},  {"item003", "20zX3"}, {"item004", "25enT"},
    {"item005", "50NRP"}, {"item006", "nTW"},
};
// Kept out of the table above because CheckItem turns it into a flag on the player, not into an
// ability level.
constexpr std::string_view kMagnetItem = "item008";

void HoldInput(bool held) {
    if (JoystickController* hub = JoystickController::Instance()) {
        hub->isPause = held;
    }
}

}  // namespace

// ---- lifecycle -----------------------------------------------------------------------------

void PlayerAbilityMgr::ReadFields(const platform::FieldReader& fields) {
    fields.Read("LevelExp", LevelExp);
}

void PlayerAbilityMgr::Awake() {
    _instance = platform::Ref<PlayerAbilityMgr>(this);
    panelAnimation = GetComponent<platform::Animation>();
    panel = GetComponent<platform::Panel>();
    for (platform::BoxCollider2D* collider : GetGameObject().GetComponentsInChildren<platform::BoxCollider2D>(true)) {
        cardColliders.emplace_back(collider);
    }
    // Has to happen before the first Update, which divides by an entry of this list.
    ValidateLevelExp();
    InstallLinks();
}

void PlayerAbilityMgr::InstallLinks() {
    // The lambdas capture a reference they test at each call, not a bare this, so a link called
    // after the manager is gone answers false or 0.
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
    // If another manager has become the instance, the links are already its own and must stay.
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
    // Repeated each frame because the pause panel can open or close without telling this class.
    ShowPanel();
}

// A need of 0 would make ExpPercent divide by zero, and a negative one would make the share
// meaningless. Dropping an entry moves the later ones down a level: {10, 0, 30} becomes {10, 30},
// so level 2 needs 30.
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
    // Level 1 reads entry 0, and levels beyond the list keep using its last entry: with 3 entries,
    // level 5 gives clamp(4, 0, 2) = 2.
    const int last = static_cast<int>(LevelExp.size()) - 1;
    return LevelExp[static_cast<std::size_t>(std::clamp(currentLevel - 1, 0, last))];
}

float PlayerAbilityMgr::ExpPercent() const {
    return static_cast<float>(currecntExp) / static_cast<float>(nextLevelExp());
}

void PlayerAbilityMgr::EnemyDead(float experience) {
    if (PlayerAbilityMgr* manager = _instance.Get()) {
        // The fraction is cut off for each enemy, so 2.9 adds 2 and anything below 1 adds nothing.
        manager->currecntExp += static_cast<int>(experience);
    }
}

void PlayerAbilityMgr::CheckExperience() {
    playTime = platform::Time::GameTime() - startTime;
    PlayerCharacter* character = playerCharacter.Get();
    // Experience is kept while the player is dead or not yet known; the level is gained on the
    // first frame this test passes.
    if (ExpPercent() < 1.0f || character == nullptr || character->isDead) {
        return;
    }
    character->HealthFull();
    // Subtract before raising the level, since nextLevelExp depends on currentLevel. Only one
    // level is gained per call: with 25 collected and 10 needed, 15 stay and are measured against
    // the next level's need in the next frame.
    currecntExp -= nextLevelExp();
    ++currentLevel;
    SelectionAbility(true);
}

// ---- the pool ------------------------------------------------------------------------------

void PlayerAbilityMgr::BuildPool() {
    // The order of the sources matters: for an ability that two of them share, the one added
    // earlier supplies the values.
    const PlayerData& profile = GameDataMgr::playerData;
    if (const WeaponInfo* weapon = TableMgr::GetWeaponInfo(profile.equipWeaponID)) {
        AddToPool(weapon->PublicAbility);
    }
    AddToPool(PlayerMgr::EquippedCharacterInfo().PublicAbility);
    // Needs the pet's body as well as its id, so the opening must fetch the pet before it builds
    // the pool.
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
        // A list with one value has LastLevel 0 and nothing to raise, and an ability without a
        // positive probability must not be drawn by weight. Neither enters dicAbility, so items
        // and saved levels cannot reach them either.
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
    // The level is the new absolute level. The decoded code says which slot it goes to, and the
    // route says who receives it; if that receiver is absent, the call does nothing.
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

// Asks the receiver itself, not the bind in dicAbility, using the same decoding and routing as
// LevelUp. A missing receiver reads as level 0.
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
    // The level is clamped before it is passed on: with 6 values, LastLevel is 5, so asking for 6
    // applies 5.
    bind.level = bind.ClampLevel(level);
    LevelUp(bind.code(), bind.level);
    if (bind.level >= bind.LastLevel()) {
        // At its top level an ability leaves the draw but stays in dicAbility, where saving and
        // lookups still find it.
        abilityRandomList.erase(bind.aInfo.Id);
    }
}

void PlayerAbilityMgr::StepLevel(AbilityBind& bind, int level) {
    // Clamping first is what lets the loop end, because ApplyLevel never takes bind.level above
    // LastLevel. A target at or below the present level changes nothing: if an item already gave
    // 2, a saved 1 leaves it at 2.
    const int wanted = bind.ClampLevel(level);
    while (bind.level < wanted) {
        ApplyLevel(bind, bind.level + 1);
    }
}

void PlayerAbilityMgr::CharacterAbility(std::string_view abilityid, int level) {
    // The flag is set only once an ability was found and applied, so a call with an unknown id
    // does not use up the bonus.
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
        // If the id itself is not in this run, three characters from position 2 are tried: "304vZ"
        // becomes "4vZ". An id of three characters, such as "qnb", gets no second try.
        if (bind == dicAbility.end() && abilityId.size() >= 4) {
            bind = dicAbility.find(abilityId.substr(2, 3));
        }
        if (bind == dicAbility.end() || item->value.empty()) {
            platform::Log::Errorf("PlayerAbilityMgr: pre-run item \"{}\" has no ability of this run to raise; skipped",
                                  itemId);
            continue;
        }
        // The item's first value is the level to set, not an amount to add; its fraction is
        // dropped and ApplyLevel limits it to the value list.
        ApplyLevel(bind->second, static_cast<int>(item->value.front()));
    }
}


// ---- offers --------------------------------------------------------------------------------

void PlayerAbilityMgr::SelectionAbility(bool isLevelUp) {
    PlayerAbilityMgr* manager = _instance.Get();
    if (manager == nullptr) {
        return;
    }
    // With no ability left to raise, no offer is owed, but the level display and the player's own
    // level-up below still go ahead.
    if (!manager->abilityRandomList.empty() && !manager->runEnded) {
        manager->isPause = true;
        // Counted before the start, because the coroutine ends when it finds nothing owed. If one
        // is already running, it picks up the higher count and StartOffers does nothing.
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
    // One coroutine at a time: two would both drive the time scale and the panel.
    if (!offerRunning && !runEnded) {
        offerRunning = true;
        offerProcess = StartCoroutine(OfferProcess(startsShown));
    }
}

std::vector<std::string> PlayerAbilityMgr::PickOffer() const {
    // Limiting the count to the abilities left is what lets the loop below end, since a duplicate
    // is thrown away and drawn again. With a single ability left, asking for two different ids
    // would never finish.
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

// Cards fill from the first: an id this run does not know is left out rather than leaving a gap,
// so the card a press applies is always the card shown.
void PlayerAbilityMgr::ShowCase(const std::vector<std::string>& select) {
    if (select.empty()) {
        return;
    }
    listShowCase.clear();
    for (const std::string& id : select) {
        if (listShowCase.size() == kCaseCount) {
            break;
        }
        if (!dicAbility.contains(id)) {
            platform::Log::Errorf("PlayerAbilityMgr: offered ability \"{}\" is not in this run; its card is left out", id);
        } else if (std::ranges::find(listShowCase, id) == listShowCase.end()) {
            listShowCase.push_back(id);
        }
    }
    // The list is already filled at this point, so SelectionCase works from it even when no HUD
    // shows the cards.
    if (!AbilityOfferView::setCase) {
        return;
    }
    for (int i = 0; i < kCaseCount; ++i) {
        const bool used = i < static_cast<int>(listShowCase.size());
        // Every card is set on each offer, with null for the unused ones, so none keeps an ability
        // from the offer before.
        AbilityOfferView::setCase(i, used ? &dicAbility.at(listShowCase[static_cast<std::size_t>(i)]) : nullptr);
    }
}

void PlayerAbilityMgr::SelectionCase(int index) {
    // Once a card is taken the flag is down, so a second press on the same offer is ignored.
    if (!isSelectShow || index < 0 || index >= static_cast<int>(listShowCase.size())) {
        return;
    }
    // Lowering this flag is also the signal that OfferProcess and the opening ease wait for.
    isSelectShow = false;
    isPause = pendingOffers > 0;
    HoldInput(false);
    const auto bind = dicAbility.find(listShowCase[static_cast<std::size_t>(index)]);
    if (bind != dicAbility.end()) {
        ApplyLevel(bind->second, bind->second.level + 1);
    }
    listShowCase.clear();
    // Switches the card colliders off at once instead of on the next Update.
    ShowPanel();
}

bool PlayerAbilityMgr::OfferSuspended() const {
    const PlayerCharacter* character = playerCharacter.Get();
    // A missing player does not suspend the offers; only a dead one or the run's end does.
    return runEnded || (character != nullptr && character->isDead);
}

// The pause panel and the not-enough-goods box hold the time scale; the easing waits for them.
bool PlayerAbilityMgr::TimeHeldElsewhere() const {
    return AbilityOfferView::isOptionState && AbilityOfferView::isOptionState();
}

void PlayerAbilityMgr::GiveTimeScaleBack() {
    // While the pause panel is open, it keeps the time scale it has set.
    if (!TimeHeldElsewhere()) {
        platform::Time::SetTimeScale(1.0f);
    }
}

// One offer after another: wait, show, ease the time scale down, wait for a card, ease it back.
platform::Routine PlayerAbilityMgr::OfferProcess(bool startsShown) {
    // True when a restored offer is already on the screen, so the first pass skips the wait and
    // the opening ease.
    bool shown = startsShown;
    while (shown || pendingOffers > 0 || !heldPicks.empty()) {
        if (!shown) {
            co_await WaitToOffer();
            // An offer taken down earlier comes back with the same cards and is not counted again.
            // Only a fresh one lowers pendingOffers: with 2 owed, the first opening leaves 1, and
            // reopening it after a revival still leaves 1.
            std::vector<std::string> picks = std::exchange(heldPicks, {});
            if (picks.empty()) {
                --pendingOffers;
                // Earlier picks may have brought the last ability to its top while this offer
                // waited; it is then dropped.
                if (abilityRandomList.empty()) {
                    continue;
                }
                picks = PickOffer();
            }
            OpenOffer(std::move(picks));
            // No card could be shown, so there is nothing to wait for.
            if (!isSelectShow) {
                continue;
            }
            co_await EaseProcess(Ease::Open);
        }
        shown = false;
        while (isSelectShow && !OfferSuspended()) {
            co_await platform::NextFrame{};
        }
        // Still up after the loop means the player died or the run ended, not that a card was
        // taken. The cards are put aside for later.
        if (isSelectShow) {
            TakeDownOffer();
            continue;
        }
        co_await EaseProcess(Ease::Close);
        // The closing ease stops midway on a death, so the panel's end pose and the normal time
        // scale are set here directly.
        if (OfferSuspended()) {
            HideOffer();
            GiveTimeScaleBack();
        }
    }
    offerRunning = false;
    offerProcess = {};
    isPause = false;
}

// Two seconds of game time during which the player is alive and the run goes on.
platform::Routine PlayerAbilityMgr::WaitToOffer() {
    float waited = 0.0f;
    while (waited < kOfferDelay) {
        co_await platform::NextFrame{};
        // Time spent suspended is left out but does not restart the wait: dying after 1.5 seconds
        // leaves 0.5 to go after a revival.
        if (!OfferSuspended()) {
            waited += platform::Time::DeltaTime();
        }
    }
}

void PlayerAbilityMgr::OpenOffer(std::vector<std::string> picks) {
    ShowCase(picks);
    // Leaves isSelectShow down, which is how OfferProcess learns that nothing was opened.
    if (listShowCase.empty()) {
        return;
    }
    isSelectShow = true;
    panelShown = true;
    HoldInput(true);
    // Comes after the flags, because sampling ends in ShowPanel, which enables the colliders from
    // isSelectShow.
    SamplePanel(kShowClip, 0.0f);
}

void PlayerAbilityMgr::TakeDownOffer() {
    // Moves the cards out, so listShowCase is empty while they are held and SaveData finds them in
    // heldPicks.
    heldPicks = std::exchange(listShowCase, {});
    isSelectShow = false;
    HideOffer();
    GiveTimeScaleBack();
}

void PlayerAbilityMgr::HideOffer() {
    panelShown = false;
    HoldInput(false);
    // SamplePanel cuts the time to the clip's length, so this gives the hide clip's last pose.
    SamplePanel(kHideClip, kPastTheEnd);
}

// Steps on unscaled time; the pause panel holds it. An opening offer stops easing once a card
// is taken, so the closing easing takes the time scale over; a dead player or the run's end
// stops either at once.
platform::Routine PlayerAbilityMgr::EaseProcess(Ease ease) {
    const bool opening = ease == Ease::Open;
    const char* clip = opening ? kShowClip : kHideClip;
    const float from = opening ? 1.0f : 0.0f;
    const float to = opening ? 0.0f : 1.0f;
    const float endTime = opening ? 2.0f : 1.0f;
    const float clipLength = ClipLength(clip);
    float t = 0.0f;
    float a = 0.0f;
    while (true) {
        if ((opening && !isSelectShow) || OfferSuspended()) {
            co_return;
        }
        if (!TimeHeldElsewhere()) {
            // Scaled time would slow down with the very scale being eased and would stand still at
            // 0, so neither ease could finish on it.
            const float step = platform::Time::UnscaledDeltaTime();
            t += step;
            // The curve is stretched over 2 seconds. Opening runs through all of it; closing may
            // end after 1 second, at t * 0.5 = 0.5 and a scale of 0.5, and the end step below then
            // sets 1.
            platform::Time::SetTimeScale(SmoothStep(from, to, t * 0.5f));
            SamplePanel(clip, a);
            a += step;
            // Faded out: the cards may go while the time scale finishes its easing.
            panelShown = opening || a <= clipLength;
        }
        co_await platform::NextFrame{};
        // Both the easing time and the clip must be over. Suspension is tested again because the
        // player may have died during the frame just waited for; the next pass then returns
        // without setting the scale.
        if (t >= endTime && a > clipLength && !OfferSuspended()) {
            platform::Time::SetTimeScale(to);
            SamplePanel(clip, clipLength);
            co_return;
        }
    }
}

float PlayerAbilityMgr::ClipLength(std::string_view clip) const {
    const platform::Animation* player = panelAnimation.Get();
    const platform::AnimationState* state = player != nullptr ? player->GetState(clip) : nullptr;
    // Without the clip the default length is used, so the easing still has an end to reach.
    return state != nullptr ? state->Length() : kClipLength;
}

// The easing's clock drives the clip, not the frame's; the panel takes the clip's alpha and scale.
void PlayerAbilityMgr::SamplePanel(std::string_view clip, float seconds) {
    platform::Animation* player = panelAnimation.Get();
    platform::AnimationState* state = player != nullptr ? player->GetState(clip) : nullptr;
    if (state == nullptr) {
        return;
    }
    if (!player->IsPlaying(clip)) {
        player->Play(clip);
    }
    // With speed 0 the clip does not advance by itself, and the time set below stays the one that
    // is sampled.
    state->speed = 0.0f;
    state->time = std::min(seconds, state->Length());
    player->Sample();
    clipAlpha = player->GetValue("alpha", 1.0f);
    const float scale = player->GetValue("scale", 1.0f);
    GetTransform().SetLocalScale({scale, scale, scale});
    ShowPanel();
}

// The pause panel and the not-enough-goods box lie over the offer while they hold its easing:
// a card drawn over them would hide their buttons and take their presses, and an unseen widget
// takes none. An answered card takes none either, so a touch as it fades out reaches what lies
// beneath.
void PlayerAbilityMgr::ShowPanel() {
    if (platform::Panel* group = panel.Get()) {
        // clipAlpha itself is untouched, so the offer returns at the same fade once the pause
        // panel closes.
        group->SetAlpha(TimeHeldElsewhere() ? 0.0f : clipAlpha);
    }
    for (const platform::Ref<platform::BoxCollider2D>& card : cardColliders) {
        if (platform::BoxCollider2D* collider = card.Get()) {
            collider->SetEnabled(isSelectShow);
        }
    }
}

void PlayerAbilityMgr::GameEnd() {
    // Set first, since StartOffers and SelectionAbility refuse new offers by it.
    runEnded = true;
    if (offerProcess) {
        StopCoroutine(offerProcess);
        offerProcess = {};
    }
    offerRunning = false;
    pendingOffers = 0;
    heldPicks.clear();
    listShowCase.clear();
    // panelShown covers a panel whose card is taken but which is still fading out.
    if (isSelectShow || panelShown) {
        isSelectShow = false;
        HideOffer();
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
    // The wait is bounded: if no player appears, the run starts without one, and later uses of
    // playerCharacter test for null.
    for (int frame = 0; frame < kPlayerWaitFrames && !playerBuilt(); ++frame) {
        co_await platform::NextFrame{};
    }
    if (PlayerMgr* players = PlayerMgr::_instance.Get()) {
        playerCharacter = players->playerCharacter;
        pet = players->goPet;
    }
    BuildPool();
    SamplePanel(kHideClip, kPastTheEnd);
    if (!GameDataMgr::isContinueState) {
        if (AbilityOfferView::showCountdown) {
            AbilityOfferView::showCountdown(false);
        }
        CheckItem();
        // Raised only after CheckItem, because startItemsApplied reports this flag to the player's
        // side.
        bSetLevel = true;
        co_await platform::WaitForSeconds{kFadeOutDelay};
        UIFadeInOut::FadeOut();
        // The clock starts after the fade delay, so playTime leaves that delay out.
        startTime = platform::Time::GameTime();
        co_await platform::WaitForSeconds{kGameStartDelay};
        if (gameStart) {
            gameStart();
        }
        // An offer may have started during the waits above, so the pause follows it instead of
        // simply ending.
        isPause = offerRunning;
        co_return;
    }
    // Time stands still while the saved state is put back, until a card is taken or the countdown
    // is over.
    platform::Time::SetTimeScale(0.0f);
    RestoreRun();
    co_await platform::EndOfFrame{};
    co_await platform::EndOfFrame{};
    UIFadeInOut::FadeOut();
    const auto& pending = GameDataMgr::ingameData.abilitySelectionList;
    if (pending && !pending->empty()) {
        ShowCase(*pending);
        if (!listShowCase.empty()) {
            if (AbilityOfferView::showCountdown) {
                AbilityOfferView::showCountdown(false);
            }
            isSelectShow = true;
            panelShown = true;
            // Shows the open panel's final pose at once, as the coroutine started below skips the
            // opening ease.
            SamplePanel(kShowClip, kPastTheEnd);
            platform::Time::SetTimeScale(0.0f);
            HoldInput(true);
            isPause = false;
            StartOffers(true);
            co_return;
        }
        // None of its cards is known any more: the player is still owed the offer.
        ++pendingOffers;
    }
    if (AbilityOfferView::showCountdown) {
        AbilityOfferView::showCountdown(true);
    }
    // Without a HUD the slot is empty and the loop is passed over, so the game resumes at once.
    while (AbilityOfferView::isCountdownDone && !AbilityOfferView::isCountdownDone()) {
        co_await platform::NextFrame{};
    }
    platform::Time::SetTimeScale(1.0f);
    if (pendingOffers > 0) {
        StartOffers(false);
    }
    isPause = offerRunning;
}

// A continued run takes back what it saved: the levels (raised as they were earned, after the
// pre-run items, so each damage level adds its heat again), the offers still owed, the health
// and the clock. The skin's bonus is among the saved levels and is not applied again.
void PlayerAbilityMgr::RestoreRun() {
    const IngamePlayerInfo& saved = GameDataMgr::ingameData.playerInfo;
    CheckItem();
    for (const auto& [id, level] : saved.abilityInfos) {
        const auto bind = dicAbility.find(id);
        if (bind == dicAbility.end()) {
            platform::Log::Errorf("PlayerAbilityMgr: saved ability \"{}\" is not in this run; skipped", id);
            continue;
        }
        StepLevel(bind->second, level);
    }
    // The bonus counts as given, so a later CharacterAbility call returns early.
    bIsSetCharacterLevel = true;
    bSetLevel = true;
    // Must be set before the experience and the owed offers, as both are limited by currentLevel.
    currentLevel = std::max(saved.level, 1);
    // At most one level's worth pending, as play leaves it; more would level up every frame.
    currecntExp = std::clamp(saved.exp, 0, nextLevelExp());
    RestorePendingOffers(GameDataMgr::ingameData.pendingAbilitySelections);
    // A saved health of 0 or less is ignored, and the player keeps the health it was built with.
    if (PlayerCharacter* character = playerCharacter.Get(); character != nullptr && saved.health > 0) {
        character->SetHealth(saved.health);
    }
    // Moves the start back by the time already played: at game time 5 with 120 saved, it becomes
    // -115, and 5 - (-115) gives 120 again.
    startTime = platform::Time::GameTime() - saved.playTime;
    playTime = saved.playTime;
    if (AbilityOfferView::setLevel) {
        AbilityOfferView::setLevel(currentLevel);
    }
}

// No run owes more offers than the levels it has gained.
void PlayerAbilityMgr::RestorePendingOffers(int saved) {
    // At level 4 at most 3 can be owed, so a saved 7 becomes 3. The level is at least 1 here,
    // which keeps the upper bound from falling below 0.
    const int most = currentLevel - 1;
    pendingOffers = std::clamp(saved, 0, most);
    if (pendingOffers != saved) {
        platform::Log::Errorf("PlayerAbilityMgr: {} owed offers saved at level {}; {} kept", saved, currentLevel,
                              pendingOffers);
    }
}

// ---- saving --------------------------------------------------------------------------------

void PlayerAbilityMgr::SaveData(bool pause) {
    (void)pause;
    // Outside the run's scene nothing is written, so the stored snapshot stays as it is.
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
    // The offer on the screen, or the one taken down for a revival, opens again on a continue;
    // the ones still waiting are owed.
    if (isSelectShow) {
        snapshot.abilitySelectionList = listShowCase;
    } else if (!heldPicks.empty()) {
        snapshot.abilitySelectionList = heldPicks;
    } else {
        snapshot.abilitySelectionList.reset();
    }
    // The offer stored above is not part of this count, which was lowered when it opened.
    snapshot.pendingAbilitySelections = pendingOffers;
    // Cleared first, so no level from an earlier save remains. Abilities at level 0 are left out,
    // and a restore leaves those untouched.
    saved.abilityInfos.clear();
    for (const auto& [id, bind] : dicAbility) {
        if (bind.level > 0) {
            saved.abilityInfos[id] = bind.level;
        }
    }
    saved.skillCoolTime = AbilityOfferView::skillCoolTime ? AbilityOfferView::skillCoolTime() : 0.0f;
}

}  // namespace game
