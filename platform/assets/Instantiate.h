#pragma once

#include "platform/assets/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

// Live copies of templates. Every field is read before any Awake runs, as a game expects.
// The copy goes into the parent's scene, or the engine's active scene.

// A plain copy with the template's own placement; with a parent it is attached keeping that
// placement as its world placement.
GameObject*             Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject*             Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent = nullptr);
// Into a given scene, at the template's own placement (scene building).
GameObject*             InstantiateInScene(const Prefab& prefab, Scene& scene);

// Scene templates: { "name": "Lobby", "objects": [ object trees ... ] }.
void                    BuildSceneFromTemplate(Scene& scene, const Prefab& sceneTemplate);

}  // namespace platform
