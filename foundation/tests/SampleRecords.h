#pragma once

#include "foundation/profile/EnemyInfo.h"
#include "foundation/profile/IngameData.h"
#include "foundation/profile/OptionInfo.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/RankingInfo.h"

namespace game::testing {

// Saved records with every field away from its default, so a field that a writer or reader
// skips shows up.
PlayerData  SampleProfile();
OptionInfo  SampleOptions();
RankingInfo SampleRanking(int score);
EnemyInfo   SampleEnemy();
IngameData  SampleSnapshot();

}  // namespace game::testing
