#pragma once

#include "platform/core/Component.h"
#include "platform/nav/NavBuildSettings.h"

#include <memory>

namespace platform {

class NavMeshData;

enum class CollectObjects { All, Children };

// Bakes the navigation mesh of a stage at run time from the geometry the NavigationWorld's
// collector finds (the stage's colliders), and makes it the current mesh while enabled.
class NavMeshSurface final : public Component {
public:
    NavBuildSettings    buildSettings;
    CollectObjects      collectObjects = CollectObjects::Children;
    bool                buildOnStart = true;

    // "collectObjects" by name ("All"), "buildOnStart", and "buildSettings" with the fields of
    // NavBuildSettings by their names.
    void                ReadFields(const FieldReader& fields) override;

    // Collects, bakes and installs; false (and the old mesh kept) when nothing could be built.
    bool                BuildNavMesh();
    const std::shared_ptr<const NavMeshData>& GetNavMeshData() const { return navMeshData; }

    bool                WantsUpdate() const override { return false; }

protected:
    void                OnEnable() override;
    void                Start() override;
    void                OnDisable() override;

private:
    std::shared_ptr<const NavMeshData> navMeshData;
};

}  // namespace platform
