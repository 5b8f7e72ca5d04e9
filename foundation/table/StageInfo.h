#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class TableRow;

// "StageTable_new": one stage written line by line; only the first cell of a line is read.
struct StageInfo {
    enum class StageColum { ID = 0, Name_LocalID = 1, ScenelName = 2, RoundInfo = 3 };
    enum class StageWaveColum { EnemyID = 0, Level = 1, TotalCount = 2, MaxCount = 3, Tag = 4 };

    // One enemy kind of a wave.
    struct EnemyInfo {
        std::string     enemyId;
        int             level = 0;          // empty gives 0
        int             totalCount = 0;     // spawned in all; empty gives 0
        int             maxCount = 0;       // spawned at once; empty gives 0
        std::string     tag;                // required

        static EnemyInfo FromList(std::string_view entry);
    };

    // One wave: a list of enemy entries, each itself a list of five elements.
    struct WaveInfo {
        int             nextKillCount = 0;  // sum of the entries' totalCount
        std::vector<EnemyInfo> enemyInfos;

        static WaveInfo FromList(std::string_view list);
    };

    std::string         Id;                 // line 0
    std::string         nameId;             // line 1
    std::string         sceneName;          // line 2
    std::vector<WaveInfo> waveInfos;        // lines 3 and later

    // Reads the line at the given position of the stage file into this record.
    void                ReadLine(const TableRow& row, int line);
};

}  // namespace game
