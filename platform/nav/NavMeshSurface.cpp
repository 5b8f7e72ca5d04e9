/*
 * Gathers geometry through the NavigationWorld's collector, has NavMeshBuilder bake it, and keeps
 * the result so that it can be handed to the world again without another bake. Start and direct
 * calls both bake through BuildNavMesh; OnEnable and OnDisable only install and withdraw a mesh
 * that already exists. The world is looked up at each use, so the surface holds no pointer to it.
 */
#include "platform/nav/NavMeshSurface.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavigationWorld.h"

namespace platform {
namespace {

constexpr std::array<EnumName<CollectObjects>, 2> kCollectObjectsNames{{
    {"All", CollectObjects::All},
    {"Children", CollectObjects::Children},
}};

NavigationWorld* FindWorld() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetSystem<NavigationWorld>() : nullptr;
}

}  // namespace

void NavMeshSurface::ReadFields(const FieldReader& fields) {
    fields.Read("collectObjects", collectObjects, kCollectObjectsNames);
    fields.Read("buildOnStart", buildOnStart);
    const FieldReader build = fields.Child("buildSettings");
    build.Read("agentRadius", buildSettings.agentRadius);
    build.Read("agentHeight", buildSettings.agentHeight);
    build.Read("agentClimb", buildSettings.agentClimb);
    build.Read("agentSlope", buildSettings.agentSlope);
    build.Read("cellSize", buildSettings.cellSize);
    build.Read("cellHeight", buildSettings.cellHeight);
    build.Read("minRegionArea", buildSettings.minRegionArea);
}

bool NavMeshSurface::BuildNavMesh() {
    NavigationWorld* world = FindWorld();
    if (world == nullptr) {
        Log::Errorf("NavMeshSurface on '{}' cannot bake: the engine has no NavigationWorld", Name());
        return false;
    }
    if (!world->HasGeometryCollector()) {
        Log::Errorf("NavMeshSurface on '{}' cannot bake: no navigation geometry collector is set", Name());
        return false;
    }
    NavGeometry geometry;
    if (collectObjects == CollectObjects::Children) {
        world->CollectGeometry(GetGameObject(), geometry);
    } else {
        for (const GameObject* root : GetGameObject().GetScene().RootObjects()) {
            world->CollectGeometry(*root, geometry);
        }
    }
    std::shared_ptr<const NavMeshData> built = NavMeshBuilder::BuildNavMeshData(geometry, buildSettings);
    if (!built) {
        return false;
    }
    // The surface and the world share ownership. The surface's reference keeps the mesh alive
    // after OnDisable, and a disabled surface only stores its bake until OnEnable installs it.
    navMeshData = std::move(built);
    if (IsActiveAndEnabled()) {
        world->SetNavMeshData(navMeshData);
    }
    return true;
}

void NavMeshSurface::OnEnable() {
    if (navMeshData) {
        if (NavigationWorld* world = FindWorld()) {
            world->SetNavMeshData(navMeshData);
        }
    }
}

void NavMeshSurface::Start() {
    // A mesh baked by an earlier BuildNavMesh call is kept instead of being baked a second time.
    if (buildOnStart && !navMeshData) {
        BuildNavMesh();
    }
}

void NavMeshSurface::OnDisable() {
    if (navMeshData) {
        if (NavigationWorld* world = FindWorld()) {
            // The world compares addresses, so if another surface has installed its mesh since,
            // that one stays current.
            world->RemoveNavMeshData(*navMeshData);
        }
    }
}

}  // namespace platform
