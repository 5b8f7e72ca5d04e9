#pragma once

#include "foundation/ui/UILabelGroupControl.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace game {

struct RankingInfo;

// One row of the ranking: rank badge, wave, kills and score, and the run's equipment as small
// models (the character holding its weapon, the pet, the skill) and item icons. The result
// screen shows the run just ended in the same row, without a rank.
//
// Called by name: "SetRankingItem" with an Entry (rank, ranking entry), so a screen that cannot
// name this class fills a row all the same.
class RankingItem : public platform::Component {
public:
    using Entry = std::pair<std::int32_t, RankingInfo>;

    static constexpr int    kNarrowRankOffset = -83;
    static constexpr std::string_view kRightHand = "Hand_Right";

    platform::Ref<platform::GameObject> goRank;
    platform::Ref<platform::Transform>  tfWidget;
    platform::Ref<UILabelGroupControl>  rankLabelGroup;
    platform::Ref<platform::Label>      lbRank;
    platform::Ref<platform::Transform>  tfCharacter;
    platform::Ref<platform::Transform>  tfPet;
    platform::Ref<platform::Transform>  tfSkill;
    platform::Ref<platform::Sprite>     tfItem1Icon;
    platform::Ref<platform::Sprite>     tfItem2Icon;
    platform::Ref<platform::Sprite>     tfItem3Icon;
    platform::Ref<platform::Label>      lbWave;
    platform::Ref<platform::Label>      lbKill;
    platform::Ref<platform::Label>      lbPoint;
    platform::Ref<platform::Sprite>     spBackground;

    // rank 0 for no rank; empty ids for none. An id the tables do not know shows nothing.
    void                SetRankingItem(std::int32_t rank, std::int32_t wave, std::int32_t kill, std::int32_t point,
                                       std::string_view skinId, std::string_view weaponId, std::string_view petId,
                                       std::string_view skillId, std::string_view itemId1, std::string_view itemId2,
                                       std::string_view itemId3);
    // The entry's first skill and first three items.
    void                SetRankingItem(std::int32_t rank, const RankingInfo& entry);
    void                IsNew() const;

    // The row colours of ranks other than the first.
    static platform::Color RankColor();
    static platform::Color BackgroundColor(std::int32_t rank);

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    void                SetRank(std::int32_t rank) const;
    void                PlaceCharacter(std::string_view skinId, std::string_view weaponId) const;
    void                PlaceWeapon(platform::GameObject& character, std::string_view weaponId) const;
    void                PlacePet(std::string_view petId) const;
    void                PlaceSkill(std::string_view skillId) const;
    static void         ShowItemIcon(const platform::Ref<platform::Sprite>& icon, std::string_view itemId);
};

}  // namespace game
