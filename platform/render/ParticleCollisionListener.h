#pragma once

namespace platform {

class GameObject;

// Mix into a component to hear which bodies the particles of a system on its object struck.
// The system's collision module must be on; a particle dies where it strikes.
class ParticleCollisionListener {
public:
    virtual             ~ParticleCollisionListener() = default;
    virtual void        OnParticleCollision(GameObject& other) = 0;
};

}  // namespace platform
