#pragma once

namespace platform {

class GameObject;
class NavGeometry;

// Feeds the navigation mesh builder from a scene's static level geometry: every enabled,
// solid box and mesh collider with no rigidbody under root.
void                    CollectStaticColliderGeometry(const GameObject& root, NavGeometry& geometry);

}  // namespace platform
