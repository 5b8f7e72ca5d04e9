/*
 * Draws a minimap by turning world positions into local positions of UI nodes. Awake finds the
 * parent for the dots and installs static hooks through which enemies and drops ask for dots;
 * Initalize then records the start positions and fills the enemy-dot pool. From then on Update
 * scrolls the stage picture against the tracked body's movement and places the dots with the same
 * scale, so the two stay in step. Enemy dots are lent and returned, whereas item dots are created
 * and destroyed with their drops. OnDestroy takes the hooks away again.
 */
#include "stage/radar/RadarController.h"

#include "combat/character/Character.h"
#include "combat/drop/DropItem.h"
#include "foundation/common/Common.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Instantiate.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Texture.h"
#include "stage/EnemyMgr.h"
#include "stage/EnemyRunLinks.h"
#include "stage/NpcCharacter.h"
#include "stage/radar/UIEnemyPositionIcon.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace game {
namespace {

struct ItemDotKind {
    std::array<std::string_view, 3> dropIds;
    const char*         dotTemplate;
};

// Three drop ids share one dot template per row: "drop005" is found in the second row and gets the
// bullet dot. An id in no row has no dot.
constexpr std::array<ItemDotKind, 3> kItemDotKinds{{
    {{"drop001", "drop002", "drop003"}, "Prefabs/UI/HP_RadarDot"},
    {{"drop004", "drop005", "drop006"}, "Prefabs/UI/Bullet_RadarDot"},
    {{"drop007", "drop008", "drop009"}, "Prefabs/UI/GOLD_RadarDot"},
}};

// A stage picture is a template whose root shows a texture; anything else shows nothing.
std::optional<std::string> PictureOf(const platform::Prefab& picture) {
    const platform::Json& root = picture.Root();
    const auto components = root.find("components");
    // The shape is checked at every step because a template without components, or with a texture
    // name that is not a string, must give no picture rather than throw.
    if (components == root.end() || !components->is_array()) {
        return std::nullopt;
    }
    for (const platform::Json& component : *components) {
        const auto type = component.find("type");
        const auto name = component.find("textureName");
        if (type != component.end() && *type == "Texture" && name != component.end() && name->is_string()) {
            return name->get<std::string>();
        }
    }
    return std::nullopt;
}

}  // namespace

void RadarController::ReadFields(const platform::FieldReader& fields) {
    fields.Read("radarRidus", radarRidus);
    fields.Read("radarOutRidus", radarOutRidus);
    fields.Read("radarZoom", radarZoom);
    fields.Read("moveModValue", moveModValue);
    fields.Read("mapTexture", mapTexture);
    fields.Read("inRadarGroup", inRadarGroup);
    fields.Read("playerDot", playerDot);
}

void RadarController::Awake() {
    platform::Transform* group = GetTransform().Find(kDotGroupPath);
    if (group == nullptr) {
        platform::Log::Errorf("RadarController: no \"{}\"; the dots go on the radar itself", kDotGroupPath);
        group = &GetTransform();
    }
    // Must be set before the hooks go in, because a dot can be requested from then on and is
    // parented to this node.
    dotGroup = group;
    ServeDots();
}

// Enemies made before the HUD's set-up get dots too: the pool grows for them.
void RadarController::ServeDots() {
    // The hooks are static and can outlive this object, so each one that needs the radar holds a
    // Ref and tests it; a request after the radar is gone gets null or does nothing.
    const platform::Ref<RadarController> radar(this);
    EnemyRunLinks::getRadarDot = [radar]() -> platform::GameObject* {
        return radar ? radar->GetRadarDot() : nullptr;
    };
    EnemyRunLinks::releaseRadarDot = [radar](platform::GameObject& dot) {
        if (radar) {
            radar->ReleaseRadarDot(dot);
        }
    };
    EnemyRunLinks::setIconTarget = [](platform::GameObject& icon, NpcCharacter& enemy, std::string_view id) {
        if (UIEnemyPositionIcon* positionIcon = icon.GetComponent<UIEnemyPositionIcon>()) {
            positionIcon->SetTarget(enemy, id);
        }
    };
    DropItem::insertItemDot = [radar](DropItem& item) {
        if (radar) {
            radar->InsertItemDot(item);
        }
    };
    DropItem::releaseItemDot = [radar](DropItem& item) {
        if (radar) {
            radar->ReleaseItemDot(item);
        }
    };
}

// Clears all five hooks that ServeDots installs. A hook added there needs its line here as well.
void RadarController::OnDestroy() {
    EnemyRunLinks::getRadarDot = nullptr;
    EnemyRunLinks::releaseRadarDot = nullptr;
    EnemyRunLinks::setIconTarget = nullptr;
    DropItem::insertItemDot = nullptr;
    DropItem::releaseItemDot = nullptr;
}

// Meant to run once: a second call would add another MaxEnemyDotCount dots to the pool and would
// take the already scrolled group position as the start.
void RadarController::Initalize(float) {
    ShowStagePicture();
    if (platform::Transform* body = TrackedBody()) {
        playerTrans = body;
        // Together with radarStartLocalPosition this is the zero point of the scrolling: while the
        // body stands here, the picture sits at its original place.
        playerStartPosition = body->Position();
    }
    if (const platform::GameObject* group = inRadarGroup.Get()) {
        radarStartLocalPosition = group->GetTransform().LocalPosition();
    }
    if (const platform::PrefabRef dotTemplate = Common::ResourceLoad(kEnemyDotTemplate)) {
        for (int made = 0; made < MaxEnemyDotCount; ++made) {
            if (platform::GameObject* dot = MakeDot(*dotTemplate)) {
                enemyDots.emplace_back(dot);
            }
        }
    } else {
        platform::Log::Errorf("RadarController: no dot template \"{}\"; enemies show no dots", kEnemyDotTemplate);
    }
    // Set even when the dot template is missing, so the map still scrolls and item dots are still
    // placed.
    isInitialized = true;
}

void RadarController::ShowStagePicture() const {
    platform::GameObject* holder = mapTexture.Get();
    platform::Texture* texture = holder != nullptr ? holder->GetComponent<platform::Texture>() : nullptr;
    if (texture == nullptr) {
        return;
    }
    // The picture is chosen by scene name: a scene called "Stage1" loads "Texture/Stage1_Radar".
    const std::string path = "Texture/" + platform::Engine::Current().ActiveScene().Name() + "_Radar";
    const platform::PrefabRef picture = Common::ResourceLoad(path);
    if (!picture) {
        platform::Log::Errorf("RadarController: no stage picture \"{}\"", path);
        return;
    }
    // The loaded template is not instantiated; its texture name is copied to the texture already
    // in the HUD, which keeps its old picture if none is found.
    if (const std::optional<std::string> name = PictureOf(*picture)) {
        texture->textureName = *name;
    }
}

platform::GameObject* RadarController::MakeDot(const platform::Prefab& dotTemplate) const {
    platform::GameObject* dot = platform::Instantiate(dotTemplate, dotGroup.Get());
    if (dot != nullptr) {
        dot->GetTransform().SetLocalScale(platform::Vector3::One());
        // Dots start hidden, and GetRadarDot switches one on when it is lent out.
        dot->SetActive(false);
    }
    return dot;
}

platform::GameObject* RadarController::GetRadarDot() {
    // Pooled dots may have been destroyed in the meantime. Clearing them from the front is enough,
    // since the front is where the next dot is taken.
    while (!enemyDots.empty() && !enemyDots.front()) {
        enemyDots.pop_front();
    }
    platform::GameObject* dot = nullptr;
    if (!enemyDots.empty()) {
        dot = enemyDots.front().Get();
        enemyDots.pop_front();
    } else if (const platform::PrefabRef dotTemplate = Common::ResourceLoad(kEnemyDotTemplate)) {
        // A dot made here joins the pool when it is released, so the pool grows to the largest
        // crowd seen.
        dot = MakeDot(*dotTemplate);
    }
    if (dot != nullptr) {
        dot->SetActive(true);
    }
    return dot;
}

// Release a dot once per loan. The pool does not look for duplicates, and a dot entered twice
// would be lent to two enemies at the same time.
void RadarController::ReleaseRadarDot(platform::GameObject& dot) {
    dot.SetActive(false);
    enemyDots.emplace_back(&dot);
}

const char* RadarController::ItemDotTemplate(std::string_view dropId) {
    for (const ItemDotKind& kind : kItemDotKinds) {
        for (const std::string_view id : kind.dropIds) {
            if (id == dropId) {
                return kind.dotTemplate;
            }
        }
    }
    return nullptr;
}

void RadarController::InsertItemDot(DropItem& item) {
    // A drop inserted again replaces its old dot; without this, overwriting the map entry would
    // leave the old dot on the radar with nothing to remove it.
    ReleaseItemDot(item);
    const char* dotTemplate = ItemDotTemplate(item.itemInfo.Id);
    if (dotTemplate == nullptr) {
        return;
    }
    const platform::PrefabRef model = Common::ResourceLoad(dotTemplate);
    platform::GameObject* dot = model ? platform::Instantiate(*model, dotGroup.Get()) : nullptr;
    if (dot == nullptr) {
        platform::Log::Errorf("RadarController: no dot template \"{}\"", dotTemplate);
        return;
    }
    platform::Transform& node = dot->GetTransform();
    node.SetLocalScale(platform::Vector3::One());
    node.SetLocalRotation(platform::Quaternion::Identity());
    // The address serves as the lookup key, while the Ref beside it tells PlaceItemDots whether
    // the drop still exists.
    itemDots[&item] = ItemDot{platform::Ref<DropItem>(&item), platform::Ref<platform::GameObject>(dot)};
}

void RadarController::ReleaseItemDot(DropItem& item) {
    const auto found = itemDots.find(&item);
    if (found == itemDots.end()) {
        return;
    }
    if (platform::GameObject* dot = found->second.dot.Get()) {
        // Hidden first, so the dot disappears now even if the destruction takes effect later.
        dot->SetActive(false);
        platform::Object::Destroy(dot);
    }
    itemDots.erase(found);
}

platform::GameObject* RadarController::ItemDotOf(const DropItem& item) const {
    const auto found = itemDots.find(&item);
    return found != itemDots.end() ? found->second.dot.Get() : nullptr;
}

// ----------------------------------------------------------------------------- every frame

platform::Transform* RadarController::TrackedBody() const {
    // Asked afresh on each call instead of being cached, so the radar follows a change of player
    // target.
    Character* body = EnemyMgr::PlayerTarget();
    return body != nullptr ? &body->GetTransform() : nullptr;
}

// World x becomes radar x and world z becomes radar y; height is dropped. With radarZoom 2 and
// moveModValue 1.5, k is 3, so a point 4 along x and 1 along z from the body lands at (12, 3, 0)
// plus the start position.
platform::Vector3 RadarController::ToRadar(const platform::Vector3& world, const platform::Vector3& tracked) const {
    const float k = radarZoom * moveModValue;
    const platform::Vector3 offset = world - tracked;
    return radarStartLocalPosition + platform::Vector3{offset.x, offset.z, 0.0f} * k;
}

// Distance and angle are taken from the local origin. A pinned dot jumps from ridus to sqrt(2) *
// outRidus, so the two meet without a gap when outRidus is ridus / sqrt(2), for example 100 and
// about 70.7.
platform::Vector3 RadarController::Pin(const platform::Vector3& local, float ridus, float outRidus) {
    if (local.Magnitude() <= ridus) {
        return local;
    }
    float angle = std::atan2(local.y, local.x) * platform::Mathf::kRad2Deg;
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    // The vector (1, 1, 0) already points at 45 degrees, hence the subtraction. For local (0, 5)
    // the angle is 90, the rotation 45, and with outRidus 10 the dot lands at about (0, 14.1).
    return platform::Quaternion::Euler(0.0f, 0.0f, angle - 45.0f) * platform::Vector3{1.0f, 1.0f, 0.0f} * outRidus;
}

void RadarController::Update() {
    if (!isInitialized) {
        return;
    }
    platform::Transform* body = TrackedBody();
    playerTrans = body;
    // Without a body there is no centre to measure from, so the picture and the dots stay where
    // they were last placed.
    if (body == nullptr) {
        return;
    }
    const platform::Vector3 tracked = body->Position();
    ScrollStage(tracked);
    if (platform::Transform* arrow = playerDot.Get()) {
        // Yaw and rotation about z run in opposite directions on the map: a body facing +x has yaw
        // 90, and 360 - 90 = 270 turns up into right.
        arrow->SetLocalEulerAngles({0.0f, 0.0f, 360.0f - body->EulerAngles().y});
    }
    for (const platform::Ref<NpcCharacter>& listed : EnemyMgr::enemyList) {
        const NpcCharacter* enemy = listed.Get();
        platform::GameObject* dot = enemy != nullptr ? enemy->radarDot.Get() : nullptr;
        if (dot != nullptr) {
            PlaceDot(*dot, enemy->GetTransform().Position(), tracked);
        }
    }
    PlaceItemDots(tracked);
}

void RadarController::ScrollStage(const platform::Vector3& tracked) const {
    platform::GameObject* group = inRadarGroup.Get();
    if (group == nullptr) {
        return;
    }
    platform::Transform& node = group->GetTransform();
    node.SetLocalScale(platform::Vector3::One() * radarZoom);
    // Start minus current, so the picture moves against the player: 4 units walked along +x shift
    // it left by 4 * radarZoom * moveModValue. The factor must match the one in ToRadar, or dots
    // would drift over the picture.
    const platform::Vector3 moved = playerStartPosition - tracked;
    node.SetLocalPosition(radarStartLocalPosition + platform::Vector3{moved.x, moved.z, 0.0f} * (radarZoom * moveModValue));
}

void RadarController::PlaceDot(platform::GameObject& dot, const platform::Vector3& world,
                               const platform::Vector3& tracked) const {
    // The rim test comes after scaling, so radarRidus is in radar units and a larger zoom pins
    // enemies that are closer in the world.
    dot.GetTransform().SetLocalPosition(Pin(ToRadar(world, tracked), radarRidus, radarOutRidus));
}

// A drop gone without its release (the scene ending) takes its dot with it.
void RadarController::PlaceItemDots(const platform::Vector3& tracked) {
    for (auto entry = itemDots.begin(); entry != itemDots.end();) {
        const DropItem* item = entry->second.item.Get();
        platform::GameObject* dot = entry->second.dot.Get();
        // Either side missing ends the entry. If the dot alone is gone, the drop stays unmarked
        // until it is inserted again.
        if (item == nullptr || dot == nullptr) {
            if (dot != nullptr) {
                platform::Object::Destroy(dot);
            }
            // erase returns the following entry, so the loop must skip its own increment here;
            // using the erased iterator would be undefined.
            entry = itemDots.erase(entry);
            continue;
        }
        PlaceDot(*dot, item->GetTransform().Position(), tracked);
        ++entry;
    }
}

}  // namespace game
