/*
 * Fills the ranking panel from the profile's ranking data and opens the game service's
 * leaderboard. Start builds the rows; later showings just enable the anchors again, depending on
 * isFirst. The leaderboard button signs the player in first when needed, and a successful sign-in
 * also starts the first cloud load. Closing here means returning the scrolled list to its start;
 * this code does not hide the panel.
 */
#include "lobby/ranking/Ranking.h"

#include "foundation/profile/GameDataMgr.h"
#include "foundation/ui/UILoading.h"
#include "lobby/ShopModelLook.h"
#include "lobby/ranking/RankingItem.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/GameService.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Table.h"

#include <fmt/format.h>

namespace game {

void Ranking::Awake() {
    RegisterMessage("ClickShowLeaderboard", [this] { ClickShowLeaderboard(); });
    RegisterMessage("ClickClose", [this] { ClickClose(); });
}

void Ranking::OnEnable() {
    if (isFirst) {
        return;
    }
    for (const platform::Ref<platform::UIAnchor>& anchor : anchors) {
        if (platform::UIAnchor* target = anchor.Get()) {
            target->SetEnabled(true);
        }
    }
}

void Ranking::Start() {
    BuildList();
}

// Ranks are positions in rankingDatas, starting at 1, and nothing is sorted here, so the data must
// already be in ranking order. The profile is loaded first, before the entries are read.
void Ranking::BuildList() {
    platform::Transform* list = tfList.Get();
    if (list == nullptr) {
        platform::Log::Error("Ranking: the panel has no list");
        return;
    }
    GameDataMgr::LoadData();
    std::int32_t rank = 1;
    for (const RankingInfo& entry : GameDataMgr::rankingDatas) {
        platform::GameObject* object = ShopModelLook::Place(baseRankingItem, *list, ShopModelLook::Fitting::Character,
                                                            "a ranking row");
        RankingItem* row = object != nullptr ? object->GetComponent<RankingItem>() : nullptr;
        // A bad template would fail for each entry alike, so the first failure ends the build.
        if (row == nullptr) {
            platform::Log::Error("Ranking: the row template has no RankingItem");
            return;
        }
        object->SetName(fmt::format("Rank{}", rank));
        row->SetRankingItem(rank, entry);
        ++rank;
    }
    // Laid out once, after the last row exists, rather than after each row.
    if (platform::Table* table = list->GetGameObject().GetComponent<platform::Table>()) {
        table->Reposition();
    }
}

std::vector<platform::Transform*> Ranking::Rows() const {
    const platform::Transform* list = tfList.Get();
    return list != nullptr ? list->Children() : std::vector<platform::Transform*>{};
}

void Ranking::ClickShowLeaderboard() {
    platform::GameService& service = platform::GameService::Current();
    if (service.IsSignedIn()) {
        ShowLeaderboard();
        return;
    }
    UILoading::Show();
    // The callback captures nothing and calls static functions, so it does not depend on this
    // panel still existing when sign-in finishes. The loading cover comes down first, whatever the
    // outcome.
    service.SignIn(platform::GameService::SignInMode::Interactive, [](platform::GameService::SignInStatus status) {
        UILoading::Hide();
        const bool success = status == platform::GameService::SignInStatus::Success;
        if (success) {
            ShowLeaderboard();
            GameDataMgr::FirstLoadCloudeLoadData(nullptr);
        }
        // Recorded for a failed or cancelled sign-in too, as false.
        GameDataMgr::isGoogleLogin(success);
    });
}

void Ranking::ShowLeaderboard() {
    platform::GameService::Current().ShowLeaderboardUI(GameDataMgr::kLeaderboardId);
}

// Stops whatever could still move the camera before placing it: bounds first, then leftover drag
// momentum, then the spring. The spring is destroyed immediately because one still alive on the
// next update could pull the camera away from the zero position set last.
void Ranking::ClickClose() {
    platform::DraggableCamera* camera = draggableCamera.Get();
    if (camera == nullptr) {
        return;
    }
    camera->ConstrainToBounds(true);
    camera->SetCurrentMomentum(platform::Vector3());
    platform::GameObject& object = camera->GetGameObject();
    if (platform::SpringPosition* spring = object.GetComponent<platform::SpringPosition>()) {
        platform::Object::DestroyImmediate(spring);
    }
    object.GetTransform().SetLocalPosition(platform::Vector3());
}

void Ranking::ReadFields(const platform::FieldReader& fields) {
    fields.Read("baseRankingItem", baseRankingItem);
    fields.Read("tfList", tfList);
    fields.Read("draggableCamera", draggableCamera);
    fields.Read("anchors", anchors);
    fields.Read("isFirst", isFirst);
}

}  // namespace game
