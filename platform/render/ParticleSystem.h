#pragma once

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace platform {

// The main settings of a particle system.
struct ParticleSystemMain {
    float               duration = 5.0f;        // seconds of one emission cycle
    bool                loop = true;
    float               startLifetime = 5.0f;
    float               startSpeed = 5.0f;
    float               startSize = 1.0f;
    Color               startColor = Color::White();
    float               gravityModifier = 0.0f;
    int                 maxParticles = 1000;
    bool                playOnAwake = true;
    bool                useUnscaledTime = false;
};

struct ParticleBurst {
    float               time = 0.0f;            // seconds into the cycle
    int                 count = 0;
};

struct ParticleSystemEmission {
    bool                enabled = true;
    float               rateOverTime = 10.0f;   // particles per second
    std::vector<ParticleBurst> bursts;
};

// Particles that meet a collider on one of these layers die there, and the listeners on the
// system's object hear which body they struck (triggers are passed through).
struct ParticleSystemCollision {
    bool                enabled = false;
    LayerMask           collidesWith = LayerMask(~0u);
};

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// A simple deterministic particle emitter: particles leave the object's position along its up
// axis within a 25 degree cone, at the start speed, and live their lifetime. The same settings
// and seed give the same particles. Play, Stop, Clear, Pause and Simulate reach the child
// systems too unless told otherwise.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3         position;               // world
        Vector3         velocity;
        float           age = 0.0f;
        float           lifetime = 0.0f;
        float           size = 0.0f;
        Color           color;
    };

                        ParticleSystem();
    explicit            ParticleSystem(ParticleSystemMain main, ParticleSystemEmission emission = {});
                        ~ParticleSystem() override;

    // "main", "emission" and "collision" objects with the fields of ParticleSystemMain,
    // ParticleSystemEmission ("bursts": [{"time": 0, "count": 10}]) and ParticleSystemCollision
    // ("collidesWith": layer names), and "randomSeed".
    void                ReadFields(const FieldReader& fields) override;

    // Settings; changes apply to particles emitted afterwards.
    ParticleSystemMain& Main() { return main; }
    const ParticleSystemMain& Main() const { return main; }
    ParticleSystemEmission& Emission() { return emission; }
    const ParticleSystemEmission& Emission() const { return emission; }
    ParticleSystemCollision& Collision() { return collision; }
    const ParticleSystemCollision& Collision() const { return collision; }
    std::uint32_t       RandomSeed() const { return randomSeed; }
    void                SetRandomSeed(std::uint32_t seed) { randomSeed = seed; }

    // Commands.
    void                Play(bool withChildren = true);
    void                Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void                Clear(bool withChildren = true);
    void                Pause(bool withChildren = true);
    // Runs the system t seconds now (from its start when restart), then leaves it paused.
    void                Simulate(float t, bool withChildren = true, bool restart = true);
    // Emits count particles at once, playing or not.
    void                Emit(int count);
    // One step of deltaTime seconds, as a frame does.
    void                Advance(float deltaTime);

    // Queries.
    bool                IsPlaying() const { return state == State::Playing; }
    bool                IsEmitting() const { return state == State::Playing && emitting; }
    bool                IsPaused() const { return state == State::Paused; }
    bool                IsStopped() const { return state == State::Stopped; }
    // Playing, or with particles still alive.
    bool                IsAlive() const { return state == State::Playing || !particles.empty(); }
    int                 ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Seconds into the current cycle.
    float               PlaybackTime() const { return time; }

protected:
    void                OnEnable() override;
    void                Update() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <typename Call> void ForEachSystem(bool withChildren, Call call);
    void                Restart();
    void                Step(float deltaTime);
    void                EmitFor(float from, float to);
    void                Spawn(int count);
    // Whether a particle moving from one point to another strikes a collider; the struck body is
    // kept for the listeners.
    bool                Strikes(const Vector3& from, const Vector3& to);
    void                TellListeners();
    float               NextRandom();           // in [-1, 1]

    ParticleSystemMain  main;
    ParticleSystemEmission emission;
    ParticleSystemCollision collision;
    std::vector<Particle> particles;
    std::vector<Ref<GameObject>> struck;        // this step's collisions, reused
    State               state = State::Stopped;
    bool                emitting = false;
    float               time = 0.0f;
    double              rateCarry = 0.0;        // fraction of a particle owed by the rate
    std::size_t         nextBurst = 0;
    std::uint32_t       randomSeed = 0;
    std::uint32_t       randomState = 1;
};

}  // namespace platform
