/*
 * Checks the player's body against the shipped tables and templates: walking, bones and the
 * weapons hung on them, the item magnet, the skin's bonus, and the player and mech templates.
 * Tests call the player, its parts or its animator, then read the result from the state machine,
 * the audio source, the weapons or a recording subclass. Values that settle over time are read
 * only after the engine has run. The time scale, the resource root and the run links are global,
 * so changing them reaches beyond the object under test.
 */
#include "PlayerTestRig.h"

#include "combat/player/AlternativeCharacter.h"
#include "combat/player/ItemMagnet.h"
#include "combat/skill/HeavyGunner.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/time/Time.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace game {
namespace {

using platform::Vector3;

constexpr int kPublicList = 0;

// A weapon that is not a gun: it heats per second of firing, as the stream weapons do.
class TestStreamWeapon : public Weapon {
public:
    void                OnHit(HitCollider&, Character&, int) override {}
    void                Attack() override {}
};

// Takes the magnet's place in the controller and notes the last call. The pointer is kept for
// comparison, not owned.
class RecordingMagnet : public ItemMagnet {
public:
    void SetDropItemMagnet(platform::GameObject& player, bool isEnable) override {
        switchedFor = &player;
        enabled = isEnable;
    }
    platform::GameObject* switchedFor = nullptr;
    bool                enabled = false;
};

// A resource folder of its own for one template, while the tables stay loaded from the shipped
// data.
class ScratchTemplate {
public:
    // The old root is saved before SetRoot replaces it. The stream is a temporary, closed at the
    // end of its statement, so the template is written out before the root points at it.
    // Model/Weapon/TestStream becomes Model/Weapon/TestStream.json under the scratch root.
    ScratchTemplate(const std::string& path, const std::string& text) : previous(platform::Resources::Root()) {
        const char* tmp = std::getenv("GAME_TEST_TMP");
        root = std::filesystem::path(tmp != nullptr ? tmp : "/tmp") / "player-body-test";
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / (path + ".json")) << text;
        platform::Resources::SetRoot(root);
    }
    // Puts the old root back before deleting the folder it replaced. Instances share that folder
    // and it goes as a whole, so only one may be alive at a time.
    ~ScratchTemplate() {
        platform::Resources::SetRoot(previous);
        std::filesystem::remove_all(root);
    }

private:
    std::filesystem::path previous;
    std::filesystem::path root;
};

using BodyTest = PlayerFixture;

TEST_F(BodyTest, MoveSetsTheWalkDirectionAndTheFootstepsPlayExactlyWhileWalking) {
    PlayerAnimator& driver = *player->playerAnimator;
    struct Case { float value; int move; bool footsteps; float moveValue; };
    // The sign goes to the state machine and the size to moveValue: -0.5 walks as -1 with 0.5. The
    // last case follows the stop at 0, so the footsteps have to resume.
    const Case cases[] = {{0.5f, 1, true, 0.5f}, {-0.5f, -1, true, 0.5f}, {0.0f, 0, false, 0.0f}, {1.0f, 1, true, 1.0f}};
    for (const Case& c : cases) {
        driver.Move(c.value);
        EXPECT_EQ(StateMachine().GetInteger(CharacterAnimator::hashIds.Move), c.move) << c.value;
        EXPECT_EQ(driver.Footsteps()->IsPlaying(), c.footsteps) << c.value;
        EXPECT_FLOAT_EQ(driver.moveValue, c.moveValue) << c.value;
    }
}

// Footsteps and the walk animation both take the body's move slow-down, so they slow together.
TEST_F(BodyTest, SlowDownSlowsTheFootstepsAndTheWalkTogether) {
    Move({0.0f, 1.0f});
    engine.RunFor(0.5);
    const PlayerAnimator& driver = *player->playerAnimator;
    const float fullPitch = driver.Footsteps()->Pitch();
    EXPECT_NEAR(fullPitch, 0.9f, 1e-4f) << "speed multiplier 1 x offset 0.9 x full deflection";
    // Easing in to 0.5 takes half a second, so the one-second run below is enough. The pitch then
    // falls from 0.9 to 0.45.
    player->SetDebuff(Debuff::Slow, 0.5f, 10.0f);
    engine.RunFor(1.0);   // the slow eases in at 1 a second
    ASSERT_NEAR(player->moveSlow(), 0.5f, 1e-4f);
    EXPECT_NEAR(driver.Footsteps()->Pitch(), fullPitch * 0.5f, 1e-3f);
    EXPECT_NEAR(StateMachine().GetFloat(CharacterAnimator::hashIds.MoveSpeed), 0.5f, 1e-3f);
    platform::Time::SetTimeScale(0.0f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(driver.Footsteps()->Pitch(), 0.0f) << "stopped game time stops the steps";
    // The time scale is global, so it must go back to 1 or whatever runs later in this process
    // would stand still.
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(BodyTest, PartsFindTheBonesTheLastOfADuplicateNameWinning) {
    EXPECT_EQ(parts->rootBone.Get(), &player->GetTransform().Find("Skin")->GetTransform());
    EXPECT_EQ(parts->upperBodyBone->Name(), "Body_int");
    EXPECT_EQ(parts->clavicle_Left->Name(), "Clavicle_Left_int");
    EXPECT_EQ(parts->clavicle_Right->Name(), "Clavicle_Right_int");
    EXPECT_EQ(parts->tfHandLeft->Name(), "Hand_Left");
    // Hung under the left hand, this second Hand_Right is met later in the search and replaces the
    // first. The parts keep the bones they found, so the search has to run again to notice it.
    platform::Transform& second = engine.ActiveScene().CreateObject("Hand_Right", parts->tfHandLeft.Get()).GetTransform();
    parts->SearchParts();
    EXPECT_EQ(parts->tfHandRight.Get(), &second);
}

TEST_F(BodyTest, EquippingTellsGunsFromStreamWeaponsAndNeedsAHand) {
    // The name must equal the "type" in the template below, or the component could not be created
    // from it.
    platform::ComponentRegistry::Register<TestStreamWeapon>("TestStreamWeapon");
    parts->ReleaseWeapon();
    parts->EquipWeaponRight(TableMgr::GetWeaponInfo("sg2"));
    ASSERT_NE(parts->WeaponRight.Get(), nullptr);
    EXPECT_EQ(parts->weaponType, PlayerParts::WeaponType::Gun) << "a shotgun";
    EXPECT_EQ(parts->WeaponRight->targetCharacter.Get(), player);
    EXPECT_NEAR(parts->WeaponRight->GetTransform().LocalEulerAngles().z, 180.0f, 1e-3f);

    WeaponInfo stream = *TableMgr::GetWeaponInfo("fl6");
    stream.modelName = "TestStream";
    parts->ReleaseWeapon();
    {
        // Equipping loads the template, so the scratch root is needed for this call alone; the end
        // of the block brings the shipped templates back.
        const ScratchTemplate scratch("Model/Weapon/TestStream",
                                      R"({"name": "TestStream", "components": [{"type": "TestStreamWeapon"}]})");
        parts->EquipWeaponRight(&stream);
    }
    ASSERT_NE(parts->WeaponRight.Get(), nullptr);
    EXPECT_EQ(parts->weaponType, PlayerParts::WeaponType::Squirt) << "a flamethrower heats per second";

    parts->ReleaseWeapon();
    // Destroyed at once, because SearchParts on the next line must already miss the bone. The
    // weapon was released first, so a null WeaponRight afterwards means nothing new was equipped.
    platform::Object::DestroyImmediate(&parts->tfHandRight->GetGameObject());
    parts->SearchParts();
    parts->EquipWeaponRight(TableMgr::GetWeaponInfo("sg2"));
    EXPECT_EQ(parts->WeaponRight.Get(), nullptr) << "no right hand: nothing is equipped";
    parts->EquipWeaponRight(nullptr);
    EXPECT_EQ(parts->WeaponRight.Get(), nullptr) << "no record";
}

TEST_F(BodyTest, TheShippedBowHeatsPerShotAndTheThrowersPerSecond) {
    struct Case { const char* weaponId; PlayerParts::WeaponType type; };
    const Case cases[] = {
        {"bw1", PlayerParts::WeaponType::Gun},
        {"fl6", PlayerParts::WeaponType::Squirt},
        {"ic8", PlayerParts::WeaponType::Squirt},
    };
    for (const Case& c : cases) {
        parts->ReleaseWeapon();
        parts->EquipWeaponRight(TableMgr::GetWeaponInfo(c.weaponId));
        ASSERT_NE(parts->WeaponRight.Get(), nullptr) << c.weaponId;
        EXPECT_EQ(parts->weaponType, c.type) << c.weaponId;
        EXPECT_EQ(parts->WeaponRight->targetCharacter.Get(), player) << c.weaponId;
    }
    parts->ReleaseWeapon();
}

TEST_F(BodyTest, LevelsGoToBothHandsAndAreReadFromTheLeftFirst) {
    platform::GameObject& leftObject = engine.ActiveScene().CreateObject("Left", parts->tfHandLeft.Get());
    CountingWeapon& left = leftObject.AddComponent<CountingWeapon>();
    left.SetProperty(*TableMgr::GetWeaponInfo("y1h"), *player);
    parts->WeaponLeft = &left;
    parts->EquipLevelUp(kPublicList, 1, 3);
    EXPECT_EQ(weapon->GetLevel(kPublicList, 1), 3);
    EXPECT_EQ(left.GetLevel(kPublicList, 1), 3);
    // Now the hands differ, 1 on the left and 3 in the other, so the level read back tells which
    // one was asked.
    left.SetLevelUp(kPublicList, 1, 1);
    EXPECT_EQ(parts->GetEquipLevel(kPublicList, 1), 1) << "the left hand's";
    parts->StopAttack();
    EXPECT_EQ(weapon->stops, 1);
    EXPECT_EQ(left.stops, 1);
    player->AttackWait();
    EXPECT_EQ(weapon->waits + left.waits, 2);
    player->AttackEvent(true, 1);
    EXPECT_EQ(left.attacks, 1) << "event type 1 is the left hand";
    EXPECT_EQ(weapon->attacks, 0);
}

TEST_F(BodyTest, MagnetIsSwitchedForThePlayer) {
    RecordingMagnet& magnet = player->GetTransform().Find("DropItemMagnet")->GetGameObject().AddComponent<RecordingMagnet>();
    // SetMagnetItem reaches the magnet through the controller, so the recording one has to be put
    // there before the first call.
    controller->dropItemMagnet = &magnet;
    player->SetMagnetItem(true);
    EXPECT_TRUE(magnet.enabled);
    EXPECT_EQ(magnet.switchedFor, &player->GetGameObject());
    player->SetMagnetItem(false);
    EXPECT_FALSE(magnet.enabled);
}

// The equipped skin's bonus ability goes to the ability manager once the run's starting items
// are applied: at its current level + 1 (the ids are shorter than 4 characters).
TEST_F(BodyTest, SkinBonusWaitsForTheStartingItems) {
    struct Case { const char* skin; const char* ability; int level; };
    const Case cases[] = {{"Soldier_01", "nTW", 3}, {"BusniessMan_01", "", -1}};
    for (const Case& c : cases) {
        PlayerRig rig;
        GameDataMgr::playerData.equipCharacterSkin = c.skin;
        bool applied = false;
        std::string bonus;
        // Stays -1 when the hook is not called, as for the skin without a bonus ability. For the
        // other skin the level hook answers 2, and 2 + 1 = 3 arrives.
        int bonusLevel = -1;
        int asked = 0;
        PlayerRunLinks::startItemsApplied = [&applied] { return applied; };
        PlayerRunLinks::getAbilityLevel = [&asked](int code) { asked = code; return 2; };
        PlayerRunLinks::characterAbility = [&](std::string_view id, int level) { bonus = id; bonusLevel = level; };
        rig.engine.RunFor(0.5);
        EXPECT_TRUE(bonus.empty()) << "not before the starting items";
        applied = true;
        rig.engine.RunFor(0.1);
        EXPECT_EQ(bonus, c.ability) << c.skin;
        EXPECT_EQ(bonusLevel, c.level) << c.skin;
        if (*c.ability != '\0') {
            EXPECT_EQ(asked, 1001) << "the ability's code";
        }
        // Cleared while applied is still true, so that a second grant would show.
        bonus.clear();
        rig.engine.RunFor(0.5);
        EXPECT_TRUE(bonus.empty()) << "once";
    }
}

TEST_F(BodyTest, PlayerTemplateIsAControllerBodyWaitingForItsSetUp) {
    // Instantiated straight from the template with no set-up call, so the checks see what the
    // template itself brings.
    platform::GameObject* body = platform::Instantiate(*ResourceMgr::GetCharacterController("Player"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Tag(), "Player");
    EXPECT_NE(body->GetComponent<PlayerCharacter>(), nullptr);
    EXPECT_NE(body->GetComponent<PlayerParts>(), nullptr);
    const PlayerController* locomotion = body->GetComponent<PlayerController>();
    ASSERT_NE(locomotion, nullptr);
    EXPECT_FALSE(locomotion->Enabled()) << "enabled by SetAbility";
    EXPECT_FLOAT_EQ(locomotion->moveSpeedOffset, 5.0f);
    EXPECT_NE(body->GetTransform().Find("DropItemMagnet"), nullptr);
}

TEST_F(BodyTest, HeavyGunnerTemplateIsAnArmedMech) {
    const platform::PrefabRef prefab = ResourceMgr::GetIngameSkill(MechSwap::kMechTemplate);
    ASSERT_TRUE(prefab);
    AlternativeCharacter* mech = platform::Instantiate(*prefab)->GetComponent<AlternativeCharacter>();
    ASSERT_NE(mech, nullptr);
    // This call arms the mech: the weapon, the skill and its ability values are checked right
    // after it, before another frame runs.
    mech->SetTargetPlayerCharacter(*player);
    ASSERT_NE(mech->playerParts->WeaponRight.Get(), nullptr);
    EXPECT_EQ(mech->playerParts->WeaponRight->damage, 200);
    // The cast gives null for another kind of skill as well as for none, so the assert covers both
    // and guards the dereferences after it.
    ASSERT_NE(dynamic_cast<HeavyGunner*>(mech->playerSkill.Get()), nullptr) << "the skill on the mech's own object";
    EXPECT_EQ(mech->playerSkill->skillID, "nOC");
    ASSERT_TRUE(mech->playerSkill->ability.has_value()) << "with the heavy armour's values";
    EXPECT_TRUE(mech->playerController->Enabled()) << "the mech gets no abilities, so no set-up enables it";
    // Invincibility, the animator and the speed are read only after a frame, once the mech's
    // components have had a chance to run.
    engine.RunFrame();
    EXPECT_TRUE(mech->isInvincible);
    EXPECT_NE(mech->playerAnimator.Get(), nullptr);
    EXPECT_GT(mech->playerController->moveSpeed, 0.0f);
    EXPECT_FLOAT_EQ(mech->overheatValue, 0.0f) << "never heats up";
}

}  // namespace
}  // namespace game
