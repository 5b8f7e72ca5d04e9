#pragma once

#include "combat/CombatComponents.h"
#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "combat/weapon/AimInput.h"
#include "combat/weapon/AimReticle.h"
#include "combat/weapon/EnemyFeed.h"
#include "combat/weapon/Weapon.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/table/WeaponInfo.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/registry/EngineServices.h"
#include "platform/registry/RegisterPlatformComponents.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

// A body that records every hit that reached it and dies at 0 health.
template <typename Base>
class RecordingBody : public Base {
public:
    using Character::Hit;
    struct Received { int damage; bool isCritical; float time; };
    std::vector<Received> received;

    void Hit(int damage, bool isCritical, bool) override {
        received.push_back({damage, isCritical, platform::Time::GameTime()});
        this->Health -= damage;
        if (this->Health <= 0) {
            this->isDead = true;
        }
    }
    void RestMoveSpeed(float speed) override { this->SetWorldMovespeed(speed); }
};

using TargetDummy = RecordingBody<Character>;

// The reticle the input layer will provide, as far as the sniper sees it.
class TestAimReticle : public AimReticle {
public:
    bool IsEnable() const override { return enable; }
    void SetIsEnable(bool isEnable) override { enable = isEnable; }
    void TakeAim(const platform::Vector3& targetPos) override { aimed = targetPos; }
    bool WantsUpdate() const override { return false; }

    bool enable = false;
    platform::Vector3 aimed;
};

// An input hub holding the aim stick where the test puts it.
class FakeAimInput : public AimInput {
public:
    platform::Vector2 AimStickPosition() const override { return stick; }
    bool IsAttack() const override { return attacking; }
    void SetAimStickMaxRadius(bool isMaxRadius) override { maxRadius = isMaxRadius; }
    platform::Transform* ReticleRoot() const override { return root; }

    platform::Vector2 stick;
    bool attacking = false;
    bool maxRadius = false;
    platform::Transform* root = nullptr;
};

// An engine at 60 frames a second with the standard systems (physics among them), the shipped data and every component
// registered; a carrier on the "Player" layer at the origin, facing +z, to hold the weapon.
struct WeaponRig {
    static constexpr float kFrameRate = 60.0f;

    WeaponRig() : engine(platform::EngineSettings{.frameRate = kFrameRate, .fixedDeltaTime = 1.0f / kFrameRate, .seed = 7}) {
        // The asset sets outlive engines; each rig starts from empty ones, as a fresh process does.
        ResourceMgr::DestroyInstance();
        platform::EngineServices::AddStandardSystems(engine);
        RegisterComponents();
        if (!TableMgr::isLoad()) {
            TableMgr::LoadingTable();
        }
        platform::GameObject& body = Body("Carrier", {0.0f, 0.0f, 0.0f}, "Player");
        body.AddComponent<platform::AudioSource>();
        carrier = &body.AddComponent<TargetDummy>();
        carrier->MaxHealth = carrier->Health = 1000;
        engine.RunFrame();
    }
    ~WeaponRig() { EnemyFeed::Uninstall(); }

    static void RegisterComponents() {
        platform::RegisterPlatformComponents();
        RegisterCombatComponents();
        platform::ComponentRegistry::Register<TestAimReticle>("AimController");
    }

    // A kinematic body with a 0.5-radius capsule two units tall.
    platform::GameObject& Body(const std::string& name, const platform::Vector3& position, const char* layer,
                               bool kinematic = true) {
        platform::GameObject& object = engine.ActiveScene().CreateObject(name);
        object.SetLayer(platform::LayerMask::NameToLayer(layer));
        object.GetTransform().SetPosition(position);
        platform::Rigidbody& rigidbody = object.AddComponent<platform::Rigidbody>();
        rigidbody.SetIsKinematic(kinematic);
        rigidbody.SetUseGravity(false);
        object.AddComponent<platform::CapsuleCollider>();
        return object;
    }

    template <typename Dummy = TargetDummy>
    Dummy& AddDummy(const std::string& name, const platform::Vector3& position, const char* layer = "Enemy",
                    int health = 100, bool kinematic = true) {
        Dummy& dummy = Body(name, position, layer, kinematic).template AddComponent<Dummy>();
        dummy.MaxHealth = dummy.Health = health;
        return dummy;
    }

    // A static wall across the line of fire.
    platform::GameObject& AddWall(const std::string& name, const platform::Vector3& position,
                                  const platform::Vector3& size = {6.0f, 4.0f, 0.2f}) {
        platform::GameObject& wall = engine.ActiveScene().CreateObject(name);
        wall.GetTransform().SetPosition(position);
        wall.AddComponent<platform::BoxCollider>().SetSize(size);
        return wall;
    }

    // The shipped weapon template on the carrier, set up from its table record as the player's
    // body parts do, or given only the carrier when no record is named (the mech's way).
    template <typename T>
    T& Equip(std::string_view modelName, std::string_view weaponId = {}) {
        T* weapon = CustomMathf::Spawn<T>(ResourceMgr::GetWeapon(modelName), &carrier->GetTransform());
        if (weapon == nullptr) {
            throw std::runtime_error("no weapon template " + std::string(modelName));
        }
        if (const WeaponInfo* info = weaponId.empty() ? nullptr : TableMgr::GetWeaponInfo(weaponId)) {
            weapon->SetProperty(*info, *carrier);
        } else {
            weapon->SetCharacter(*carrier);
        }
        return *weapon;
    }

    // Runs frames until the given game time (seconds since the rig started).
    void RunUntil(float gameTime) {
        while (platform::Time::GameTime() < gameTime - 1e-4f) {
            engine.RunFrame();
        }
    }

    platform::Engine engine;
    TargetDummy* carrier = nullptr;
};

struct WeaponFixture : ::testing::Test, WeaponRig {};

}  // namespace game
