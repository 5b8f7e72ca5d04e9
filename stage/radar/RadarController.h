#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

#include <deque>
#include <map>
#include <string_view>

namespace platform {
class GameObject;
class Prefab;
class Transform;
}  // namespace platform

namespace game {

class DropItem;

// The HUD's minimap: the stage picture scrolls under the fixed player arrow, and every live
// enemy and every drop on the ground has a dot; a dot beyond the rim sits on the rim in its
// direction. Enemy dots come from a pool made at set-up that grows when a crowd outnumbers it.
// While the radar exists it serves the wave director's and the drops' dot requests.
class RadarController : public platform::Component {
public:
    static constexpr const char* kEnemyDotTemplate = "Prefabs/UI/EnemyDot";
    static constexpr const char* kDotGroupPath = "RadarPanel/DotGroup";
    static inline int   MaxEnemyDotCount = 100;

    // Dots farther than this from the dot group's centre are pinned.
    float               radarRidus = 1.0f;
    // Pinned dots sit sqrt(2) times this from the centre.
    float               radarOutRidus = 1.0f;
    float               radarZoom = 1.0f;
    float               moveModValue = 1.0f;
    platform::Ref<platform::GameObject> mapTexture;
    platform::Ref<platform::GameObject> inRadarGroup;
    platform::Ref<platform::Transform> playerDot;
    platform::Ref<platform::Transform> playerTrans;
    platform::Vector3   radarStartLocalPosition;
    platform::Vector3   playerStartPosition;
    std::deque<platform::Ref<platform::GameObject>> enemyDots;

    // "radarRidus", "radarOutRidus", "radarZoom", "moveModValue", "mapTexture", "inRadarGroup",
    // "playerDot".
    void                ReadFields(const platform::FieldReader& fields) override;

    // Once per scene, by the HUD: the stage picture, the start places and the enemy-dot pool.
    void                Initalize(float moveModifier);
    bool                IsInitialized() const { return isInitialized; }

    // A shown enemy dot; a fresh one when the pool is empty. Null without a dot template.
    platform::GameObject* GetRadarDot();
    void                ReleaseRadarDot(platform::GameObject& dot);
    // The dot of a drop on the ground, by the drop's kind; none for a kind without one.
    void                InsertItemDot(DropItem& item);
    void                ReleaseItemDot(DropItem& item);
    platform::GameObject* ItemDotOf(const DropItem& item) const;

    // A world point on the radar, with the tracked body at the given place.
    platform::Vector3   ToRadar(const platform::Vector3& world, const platform::Vector3& tracked) const;
    // A radar point beyond the rim moved onto it, in its direction.
    static platform::Vector3 Pin(const platform::Vector3& local, float ridus, float outRidus);
    // The dot template of a drop id, or none.
    static const char*  ItemDotTemplate(std::string_view dropId);

protected:
    void                Awake() override;
    void                OnDestroy() override;
    void                Update() override;

private:
    struct ItemDot {
        platform::Ref<DropItem> item;
        platform::Ref<platform::GameObject> dot;
    };

    void                ServeDots();
    void                ShowStagePicture() const;
    platform::GameObject* MakeDot(const platform::Prefab& dotTemplate) const;
    platform::Transform* TrackedBody() const;
    void                ScrollStage(const platform::Vector3& tracked) const;
    void                PlaceDot(platform::GameObject& dot, const platform::Vector3& world,
                                 const platform::Vector3& tracked) const;
    void                PlaceItemDots(const platform::Vector3& tracked);

    platform::Ref<platform::Transform> dotGroup;
    std::map<const DropItem*, ItemDot> itemDots;
    bool                isInitialized = false;
};

}  // namespace game
