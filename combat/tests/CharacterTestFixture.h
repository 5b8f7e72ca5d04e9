/*
 * Provides the character that the combat tests act on: a rig with its own engine, a kinematic
 * body, a skinned model and a DummyCharacter that writes down each hit reaching it. The rig can be
 * built directly at a chosen frame rate, or used through CharacterFixture, which gives each test a
 * new one at 60 frames a second.
 */
#pragma once

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "combat/character/CharacterParts.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {

// A character that records what reached its own reaction.
class DummyCharacter : public Character {
public:
    using Character::Hit;
    struct Received { int damage; bool isCritical; bool isAnim; float time; };
    std::vector<Received> received;

    // Takes the damage off Health but sets no death flag, so the tests decide when the character
    // is dead.
    void Hit(int damage, bool isCritical, bool isAnim) override {
        received.push_back({damage, isCritical, isAnim, platform::Time::GameTime()});
        Health -= damage;
    }
    void RestMoveSpeed(float speed) override { SetWorldMovespeed(speed * moveSpeedOffset); }
    void Tint() { RefreshTint(); }
};

// A kinematic dummy with a skinned body, on an engine stepping at the given frame rate.
struct CharacterRig {
    // The fixed step equals the frame time, so physics and frames advance together at any rate.
    explicit CharacterRig(float frameRate = 60.0f)
        : engine(platform::EngineSettings{.frameRate = frameRate, .fixedDeltaTime = 1.0f / frameRate, .seed = 5}) {
        engine.AddSystem(std::make_unique<platform::PhysicsWorld>());
        platform::GameObject& root = engine.ActiveScene().CreateObject("Dummy");
        platform::Rigidbody& body = root.AddComponent<platform::Rigidbody>();
        body.SetIsKinematic(true);
        platform::GameObject& model = engine.ActiveScene().CreateObject("Model", &root.GetTransform());
        skin = &model.AddComponent<platform::SkinnedMeshRenderer>();
        root.AddComponent<CharacterParts>();
        character = &root.AddComponent<DummyCharacter>();
        character->MaxHealth = character->Health = 1000;
        engine.RunFrame();  // Start: the parts collect their renderers
    }

    platform::Color BodyColor() { return skin->GetMaterial().GetColor("_Color"); }

    // The engine's scene owns the character and the skin; the two pointers below are valid only
    // while it lives and the objects aren't destroyed.
    platform::Engine engine;
    DummyCharacter* character = nullptr;
    platform::SkinnedMeshRenderer* skin = nullptr;
};

struct CharacterFixture : ::testing::Test, CharacterRig {};

}  // namespace game
