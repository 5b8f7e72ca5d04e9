#pragma once

#include <string_view>

namespace game {

// The preference keys of one save slot. The profile keeper writes two of them: the one saved on
// pause and quit, and the manual slot filled from the pause panel.
struct ProfileKeys {
    std::string_view    quitLoadLevel;
    std::string_view    stageID;
    std::string_view    playerData;
    std::string_view    optionData;
    std::string_view    rankingData;
    std::string_view    clearWaveID;
    std::string_view    ingameData;

    static constexpr ProfileKeys Main() {
        return {"QuitLoadLevel", "StageID", "PlayerData", "OptionData", "RankingData", "ClearWaveID", "IngameData"};
    }
    static constexpr ProfileKeys UserSave() {
        return {"UserSaveQuitLoadLevel", "UserSaveStageID", "UserSavePlayerData", "UserSaveOptionData",
                "UserSaveRankingData", "UserSaveClearWaveID", "UserSaveIngameData"};
    }
    static constexpr std::string_view kUserSavedDate = "UserSavedDate";
};

}  // namespace game
