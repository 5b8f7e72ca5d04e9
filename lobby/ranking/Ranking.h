#pragma once

#include "platform/assets/Prefab.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/DraggableCamera.h"
#include "platform/ui/UIAnchor.h"

#include <string_view>
#include <vector>

namespace game {

// The lobby panel listing the best runs kept on this device, one RankingItem row each, best
// first, and a button to the game service's leaderboard. The list is built on the panel's
// first frame; the lobby scene loads again after every run, so it is current when shown.
//
// Called by name: "ClickShowLeaderboard" and "ClickClose" (its buttons).
class Ranking : public platform::Component {
public:
    platform::PrefabRef                 baseRankingItem;
    platform::Ref<platform::Transform>  tfList;
    platform::Ref<platform::DraggableCamera> draggableCamera;
    std::vector<platform::Ref<platform::UIAnchor>> anchors;
    bool                                isFirst = false;

    void                ClickShowLeaderboard();
    // Puts the list back at its top for the next time.
    void                ClickClose();

    // The rows made, in rank order.
    std::vector<platform::Transform*> Rows() const;

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                OnEnable() override;
    void                Start() override;
    bool                WantsUpdate() const override { return false; }

private:
    void                BuildList();
    static void         ShowLeaderboard();
};

}  // namespace game
