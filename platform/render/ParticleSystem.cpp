/*
 * Simulates particles on the CPU: it ages, moves and collides them, emits new ones and tells
 * listeners what was struck. Update and Simulate feed time to Advance, which cuts it into short
 * calls of Step. Step moves the living particles, reports strikes and then emits through EmitFor
 * and Spawn. The state and the emitting flag are separate, so a system that has finished emitting,
 * or was stopped, can still carry living particles. Restart rewinds the clock, bursts and random
 * numbers but leaves particles alone.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleCollisionListener.h"
#include "platform/render/RenderWorld.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kMaxStep = 1.0f / 30.0f;        // long steps are cut so a simulation stays smooth
// Keeps the cycle above zero. With a duration of 0 the emission loop in Step would take slices of
// no length and not end.
constexpr float kShortestCycle = 0.01f;
constexpr float kConeSlope = 0.4663f;           // tan(25 degrees)
constexpr float kGravity = -9.81f;

}  // namespace

ParticleSystem::ParticleSystem() {
    RenderWorld::Add(*this);
}

ParticleSystem::ParticleSystem(ParticleSystemMain mainSettings, ParticleSystemEmission emissionSettings)
    : main(std::move(mainSettings)), emission(std::move(emissionSettings)) {
    RenderWorld::Add(*this);
}

ParticleSystem::~ParticleSystem() {
    RenderWorld::Remove(*this);
}

void ParticleSystem::ReadFields(const FieldReader& fields) {
    const FieldReader mainFields = fields.Child("main");
    mainFields.Read("duration", main.duration);
    mainFields.Read("loop", main.loop);
    mainFields.Read("startLifetime", main.startLifetime);
    mainFields.Read("startSpeed", main.startSpeed);
    mainFields.Read("startSize", main.startSize);
    mainFields.Read("startColor", main.startColor);
    mainFields.Read("gravityModifier", main.gravityModifier);
    mainFields.Read("maxParticles", main.maxParticles);
    mainFields.Read("playOnAwake", main.playOnAwake);
    mainFields.Read("useUnscaledTime", main.useUnscaledTime);

    const FieldReader emissionFields = fields.Child("emission");
    emissionFields.Read("enabled", emission.enabled);
    emissionFields.Read("rateOverTime", emission.rateOverTime);
    if (emissionFields.Has("bursts")) {
        // A list in the data replaces the bursts given to the constructor; without the key they
        // are kept.
        emission.bursts.clear();
        emissionFields.ForEachChild("bursts", [this](const FieldReader& burstFields) {
            ParticleBurst& burst = emission.bursts.emplace_back();
            burstFields.Read("time", burst.time);
            burstFields.Read("count", burst.count);
        });
    }
    const FieldReader collisionFields = fields.Child("collision");
    collisionFields.Read("enabled", collision.enabled);
    if (collisionFields.Has("collidesWith")) {
        std::vector<std::string> layers;
        collisionFields.Read("collidesWith", layers);
        std::uint32_t bits = 0;
        // Builds one bit per layer: layers 0 and 3 give 1 | 8 = 9. Names without a layer are
        // skipped, and an empty list leaves a mask with no layers.
        for (const std::string& name : layers) {
            if (const int layer = LayerMask::NameToLayer(name); layer >= 0) {
                bits |= 1u << layer;
            }
        }
        collision.collidesWith = LayerMask(bits);
    }
    // Takes effect at the next Restart, which derives the random state from it.
    fields.Read("randomSeed", randomSeed);
}

template <typename Call>
void ParticleSystem::ForEachSystem(bool withChildren, Call call) {
    if (!withChildren) {
        call(*this);
        return;
    }
    // Its own object comes first, so this system is always among them.
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        call(*system);
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) {
        // Starts this system alone; child systems have their own OnEnable and playOnAwake.
        Play(false);
    }
}

void ParticleSystem::Restart() {
    time = 0.0f;
    rateCarry = 0.0;
    nextBurst = 0;
    // Equal seeds replay the same sequence. Zero has to be avoided because xorshift maps it to
    // itself, and NextRandom would then return -1 for ever.
    randomState = randomSeed * 2654435761u + 0x9E3779B9u;
    if (randomState == 0) {
        randomState = 1;
    }
    // EmitFor walks the bursts with one forward index and stops at the first that is not due, so
    // an early burst listed after a late one would be held back.
    std::sort(emission.bursts.begin(), emission.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    particles.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.state == State::Playing) {
            return;
        }
        // A paused system skips this and carries on from where it was, including with emission
        // already finished. Particles that outlived a Stop stay alive through the restart.
        if (system.state == State::Stopped) {
            system.Restart();
            system.emitting = true;
        }
        system.state = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) {
        system.state = State::Stopped;
        system.emitting = false;
        // Otherwise the remaining particles age and die in later updates.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            system.particles.clear();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.state == State::Playing) {
            system.state = State::Paused;
        }
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [t, restart](ParticleSystem& system) {
        if (restart) {
            system.particles.clear();
            system.Restart();
            system.emitting = true;
        }
        // Advance ignores a paused system, so it has to count as playing for the call. Afterwards
        // it is paused at the simulated moment, unless the run ended by itself and left it
        // Stopped.
        system.state = State::Playing;
        system.Advance(t);
        if (system.state == State::Playing) {
            system.state = State::Paused;
        }
    });
}

void ParticleSystem::Emit(int count) {
    // Works in any state and with emission disabled, but maxParticles still applies.
    Spawn(count);
}

void ParticleSystem::Update() {
    Advance(main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Advance(float deltaTime) {
    // A stopped system still lets its last particles live out their lifetime.
    if (state == State::Paused || (state == State::Stopped && particles.empty())) {
        return;
    }
    for (float left = deltaTime; left > 0.0f;) {
        // A delta of 0.05 s becomes one step of 1/30 s and one of 1/60 s. Zero or negative time
        // does nothing.
        const float step = std::min(left, kMaxStep);
        Step(step);
        left -= step;
    }
}

void ParticleSystem::Step(float deltaTime) {
    // The change in velocity for this step: with a modifier of 1 and 1/30 s it is about -0.327 on
    // y.
    const Vector3 gravity{0.0f, kGravity * main.gravityModifier * deltaTime, 0.0f};
    for (std::size_t index = 0; index < particles.size();) {
        Particle& particle = particles[index];
        particle.age += deltaTime;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. The index stays put so that the particle moved here is handled in this
            // step too.
            particle = particles.back();
            particles.pop_back();
            continue;
        }
        particle.velocity += gravity;
        const Vector3 from = particle.position;
        particle.position += particle.velocity * deltaTime;
        // Tests the whole path of the step, so a fast particle does not pass through a thin body
        // between two positions.
        if (collision.enabled && Strikes(from, particle.position)) {
            particle = particles.back();
            particles.pop_back();
            continue;
        }
        ++index;
    }
    TellListeners();
    const float cycle = std::max(main.duration, kShortestCycle);
    // The state and flag are tested again here because a listener may just have stopped the
    // system. New particles are added after the movement above, so they first move in the next
    // step.
    for (float left = deltaTime; left > 0.0f && state == State::Playing && emitting;) {
        // Cuts the slice at the end of the cycle. With a duration of 1, time at 0.99 and a step of
        // 0.03, it emits for 0.01, wraps, and emits for the other 0.02 from time 0.
        const float slice = std::min(left, cycle - time);
        EmitFor(time, time + slice);
        time += slice;
        left -= slice;
        if (time >= cycle) {
            if (main.loop) {
                time = 0.0f;
                nextBurst = 0;
            } else {
                emitting = false;
            }
        }
    }
    // A system that does not loop ends here, once emission is over and its last particle has died.
    if (state == State::Playing && !emitting && particles.empty()) {
        state = State::Stopped;
    }
}

void ParticleSystem::EmitFor(float from, float to) {
    if (!emission.enabled) {
        return;
    }
    // Carries fractions between slices: at 10 per second a step of 1/30 s adds 0.333, so one
    // particle appears about every third step. The small tolerance in the floor counts a sum such
    // as 0.9999999 as a whole particle.
    rateCarry += static_cast<double>(std::max(emission.rateOverTime, 0.0f)) * (to - from);
    const double whole = std::floor(rateCarry + 1e-6);
    rateCarry -= whole;
    int count = static_cast<int>(whole);
    // The end of the slice is excluded, so a burst at time 0 fires in the first slice, and one
    // exactly at the end waits for the next slice of the same cycle.
    while (nextBurst < emission.bursts.size() && emission.bursts[nextBurst].time < to) {
        count += std::max(emission.bursts[nextBurst].count, 0);
        ++nextBurst;
    }
    Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    // Particles over the limit are dropped, not emitted later: with a limit of 100 and 95 alive, a
    // request for 10 gives 5. The room is negative if the limit was lowered below the living
    // count, and then nothing is added.
    const int room = std::max(main.maxParticles, 0) - ParticleCount();
    count = std::min(count, room);
    if (count <= 0) {
        return;
    }
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.Position();
    const Quaternion rotation = transform.Rotation();
    for (int index = 0; index < count; ++index) {
        const float spreadX = NextRandom() * kConeSlope;
        const float spreadZ = NextRandom() * kConeSlope;
        // Points along the object's up axis with a random tilt. The two axes are drawn
        // independently, so the tilt reaches 25 degrees along one axis and about 33 at the
        // corners. The transform is used only at birth; living particles do not follow the object.
        const Vector3 direction = (rotation * Vector3{spreadX, 1.0f, spreadZ}).Normalized();
        particles.push_back({origin, direction * main.startSpeed, 0.0f, main.startLifetime, main.startSize, main.startColor});
    }
}

bool ParticleSystem::Strikes(const Vector3& from, const Vector3& to) {
    const PhysicsWorld* world = PhysicsWorld::CurrentOrNull();
    const Vector3 span = to - from;
    const float length = span.Magnitude();
    RaycastHit hit;
    // A zero length is ruled out before the division by it. Without a physics world nothing is
    // struck.
    if (world == nullptr || length <= 0.0f ||
        !world->Raycast(from, span / length, length, collision.collidesWith, hit, false) || hit.collider == nullptr) {
        return false;
    }
    // Adds an entry per striking particle, so a body hit by three particles in a step is reported
    // three times.
    struck.emplace_back(&hit.collider->GetGameObject());
    return true;
}

// After the step, so a listener may stop or destroy the system without breaking it.
void ParticleSystem::TellListeners() {
    if (struck.empty()) {
        return;
    }
    for (const Ref<GameObject>& body : struck) {
        GameObject* other = body.Get();
        // An earlier callback may have destroyed this body.
        if (other == nullptr) {
            continue;
        }
        for (const std::unique_ptr<Component>& component : GetGameObject().Components()) {
            auto* listener = dynamic_cast<ParticleCollisionListener*>(component.get());
            if (listener != nullptr && component->IsActiveAndEnabled()) {
                listener->OnParticleCollision(*other);
            }
        }
    }
    struck.clear();
}

float ParticleSystem::NextRandom() {
    // xorshift32: cheap, and the same on every machine.
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    // Scales the 32-bit state to the range -1 to 1; a state of 2147483648 gives 0.
    return static_cast<float>(randomState) / 2147483648.0f - 1.0f;
}

}  // namespace platform
