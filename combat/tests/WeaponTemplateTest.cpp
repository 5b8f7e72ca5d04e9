#include "WeaponTestRig.h"

#include "combat/weapon/Bow.h"
#include "combat/weapon/FlameThrower.h"
#include "combat/weapon/IceThrower.h"
#include "platform/audio/AudioSystem.h"

#include <string>

namespace game {
namespace {

// Each record's template, as the player's body mounts it, fires and stops without a complaint
// in the log: every template, sound and reference it names is there.
TEST(WeaponTemplateTest, TheBowAndTheThrowersMountFireAndStopCleanly) {
    struct Case { const char* weaponId; };
    const Case cases[] = {{"bw1"}, {"fl6"}, {"ic8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weaponId);
        WeaponRig rig;
        // What the game's loading does with every sound.
        ResourceMgr::LoadSound();
        for (const char* loop : {"FlameThrower_Loop", "IceThrower_Loop"}) {
            platform::AudioSystem::Current()->Clips().Add(ResourceMgr::GetSound(loop));
        }
        const WeaponInfo* info = TableMgr::GetWeaponInfo(c.weaponId);
        ASSERT_NE(info, nullptr);
        platform::LogCapture log;
        Weapon& weapon = rig.Equip<Weapon>(info->modelName, c.weaponId);
        rig.engine.RunFrame();
        for (int shot = 0; shot < 4; ++shot) {
            weapon.AttackWait();
            weapon.Attack();
            rig.engine.RunFor(0.3);
            weapon.Stop();
            rig.engine.RunFor(0.3);
        }
        for (const std::string& line : log.Lines()) {
            ADD_FAILURE() << line;
        }
    }
}

}  // namespace
}  // namespace game
