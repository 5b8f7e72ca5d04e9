#pragma once

#include "combat/CombatComponents.h"
#include "combat/input/JoystickController.h"
#include "combat/input/ScriptedStickInput.h"
#include "combat/input/UIJoystick.h"
#include "combat/player/AlternativeCharacter.h"
#include "combat/player/MechSwap.h"
#include "combat/player/PlayerAnimator.h"
#include "combat/player/PlayerCharacter.h"
#include "combat/player/PlayerController.h"
#include "combat/player/PlayerParts.h"
#include "combat/player/PlayerRunLinks.h"
#include "combat/weapon/Weapon.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/CCharacterInfo.h"
#include "foundation/table/TableMgr.h"
#include "foundation/table/WeaponInfo.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Instantiate.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/registry/EngineServices.h"
#include "platform/registry/RegisterPlatformComponents.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

namespace game {

// A weapon that only counts what the player asks of it.
class CountingWeapon : public Weapon {
public:
    int                 attacks = 0;
    int                 stops = 0;
    int                 waits = 0;

    void                OnHit(HitCollider&, Character&, int) override {}
    void                Attack() override { ++attacks; }
    void                Stop() override { ++stops; }
    void                AttackWait() override { ++waits; }
};

// A game scene reduced to what the player needs: a follow camera looking down at 60 degrees, the
// input hub with its two sticks fed by a script, and the "Player" template with a test skin
// (bones named as the models name them), the default character's abilities and a counting
// weapon carrying the rifle's numbers.
struct PlayerRig {
    static constexpr float kFrameRate = 60.0f;
    // The game's own physics rate, which leaves some frames without a fixed step.
    static constexpr float kGameFixedStep = 0.02f;

    // One fixed step a frame unless a test asks for another rate.
    explicit PlayerRig(float fixedStep = 1.0f / kFrameRate)
        : engine(platform::EngineSettings{.frameRate = kFrameRate, .fixedDeltaTime = fixedStep, .seed = 7}) {
        platform::EngineServices::AddStandardSystems(engine);
        input = &engine.AddSystem(std::make_unique<ScriptedStickInput>());
        platform::RegisterPlatformComponents();
        RegisterCombatComponents();
        if (!TableMgr::isLoad()) {
            TableMgr::LoadingTable();
        }
        GameDataMgr::ResetAll();
        PlayerRunLinks::Clear();
        MechSwap::bodyChanged = nullptr;

        platform::Scene& scene = engine.ActiveScene();
        platform::GameObject& cameraObject = scene.CreateObject("PlayerCamera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<platform::Camera>();
        cameraObject.GetTransform().SetPositionAndRotation({0.0f, 14.0f, -8.0f}, platform::Quaternion::Euler(60.0f, 0.0f, 0.0f));
        scene.CreateObject("PlayerMgr");

        platform::GameObject& hubObject = scene.CreateObject("JoystickController");
        hub = &hubObject.AddComponent<JoystickController>();
        moveStick = &scene.CreateObject("MoveStick", &hubObject.GetTransform()).AddComponent<UIJoystick>();
        aimStick = &scene.CreateObject("AimStick", &hubObject.GetTransform()).AddComponent<UIJoystick>();
        moveStick->GetTransform().SetPosition({100.0f, 100.0f, 0.0f});
        aimStick->GetTransform().SetPosition({900.0f, 100.0f, 0.0f});
        hub->moveJoystick = moveStick;
        hub->directionJoystick = aimStick;

        player = platform::Instantiate(*ResourceMgr::GetCharacterController("Player"))->GetComponent<PlayerCharacter>();
        BuildSkin(player->GetTransform());
        {
            const platform::LogCapture quiet;  // the rifle's template may be absent here; the counting weapon replaces it
            player->SetWeapon("y1h");
        }
        parts = player->playerParts.Get();
        parts->ReleaseWeapon();
        platform::GameObject& gun = scene.CreateObject("CountingWeapon", parts->tfHandRight.Get());
        weapon = &gun.AddComponent<CountingWeapon>();
        weapon->SetProperty(*TableMgr::GetWeaponInfo("y1h"), *player);
        parts->EquipWeaponRight(*weapon);
        parts->weaponType = PlayerParts::WeaponType::Gun;
        player->SetAbility(*TableMgr::GetCharacterInfo("Spu"));
        controller = player->playerController.Get();
        hub->SetPlayer(player);
        engine.RunFrame();
    }

    ~PlayerRig() {
        PlayerRunLinks::Clear();
        MechSwap::bodyChanged = nullptr;
    }

    // The model a skin brings: its state machine on the root, chest, clavicles and hands below.
    static void BuildSkin(platform::Transform& body) {
        platform::Scene& scene = body.GetGameObject().GetScene();
        platform::GameObject& skin = scene.CreateObject("Skin", &body);
        skin.AddComponent<platform::Animator>().SetController("Player/Player_Rifle");
        skin.AddComponent<platform::SkinnedMeshRenderer>();
        platform::Transform& chest = scene.CreateObject("Body_int", &skin.GetTransform()).GetTransform();
        chest.SetLocalPosition({0.0f, 1.2f, 0.0f});
        for (const char* name : {"Clavicle_Left_int", "Clavicle_Right_int", "Hand_Right", "Hand_Left"}) {
            scene.CreateObject(name, &chest);
        }
    }

    void Move(const platform::Vector2& deflection) { input->Hold(*moveStick, deflection); }
    void Aim(const platform::Vector2& deflection) { input->Hold(*aimStick, deflection); }
    void ReleaseMove() { input->Release(*moveStick); }
    void ReleaseAim() { input->Release(*aimStick); }

    int MechCount() {
        return static_cast<int>(engine.ActiveScene().FindObjectsOfType<AlternativeCharacter>().size());
    }
    float BodyYaw() const { return player->GetTransform().EulerAngles().y; }
    platform::Vector3 Position() const { return player->GetTransform().Position(); }
    platform::Animator& StateMachine() const { return *player->playerAnimator->StateMachine(); }
    // The shortest angle between two yaws, 0..180.
    static float YawGap(float a, float b) { return platform::Mathf::Abs(platform::Mathf::DeltaAngle(a, b)); }

    platform::Engine    engine;
    ScriptedStickInput* input = nullptr;
    platform::Camera*   camera = nullptr;
    JoystickController* hub = nullptr;
    UIJoystick*         moveStick = nullptr;
    UIJoystick*         aimStick = nullptr;
    PlayerCharacter*    player = nullptr;
    PlayerParts*        parts = nullptr;
    PlayerController*   controller = nullptr;
    CountingWeapon*     weapon = nullptr;
};

struct PlayerFixture : ::testing::Test, PlayerRig {};

}  // namespace game
