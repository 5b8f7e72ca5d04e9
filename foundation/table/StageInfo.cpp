/*
 * Assembles one stage from successive lines, each giving one field or one wave. ReadLine chooses
 * by line position and passes a wave line to WaveInfo::FromList, which splits it and hands each
 * entry to EnemyInfo::FromList. A TableError from a short entry passes up through all of them, and
 * that wave is not added.
 */
#include "foundation/table/StageInfo.h"

#include "foundation/table/CsvLine.h"
#include "foundation/table/TableError.h"
#include "foundation/table/TableRow.h"

#include <fmt/format.h>

namespace game {

StageInfo::EnemyInfo StageInfo::EnemyInfo::FromList(std::string_view entry) {
    const std::vector<std::string> elements = CsvLine::SplitCells(entry, false, "");
    // Tag has index 4, so five elements must exist before the indexing below; further ones are
    // ignored.
    if (elements.size() < 5) {
        throw TableError(fmt::format("enemy entry '{}' has {} elements, 5 needed", entry, elements.size()));
    }
    const auto count = [&](StageWaveColum column, std::string_view what) {
        const std::string& text = elements[static_cast<std::size_t>(column)];
        return text.empty() ? 0 : TableRow::ToInt(text, what);
    };
    EnemyInfo info;
    info.enemyId = elements[static_cast<std::size_t>(StageWaveColum::EnemyID)];
    info.level = count(StageWaveColum::Level, "Level");
    info.totalCount = count(StageWaveColum::TotalCount, "TotalCount");
    info.maxCount = count(StageWaveColum::MaxCount, "MaxCount");
    info.tag = elements[static_cast<std::size_t>(StageWaveColum::Tag)];
    return info;
}

StageInfo::WaveInfo StageInfo::WaveInfo::FromList(std::string_view list) {
    WaveInfo wave;
    for (const std::string& entry : CsvLine::SplitCells(list, true, "")) {
        wave.enemyInfos.push_back(EnemyInfo::FromList(entry));
        // Entries with totals of 5 and 3 give a nextKillCount of 8.
        wave.nextKillCount += wave.enemyInfos.back().totalCount;
    }
    return wave;
}

void StageInfo::ReadLine(const TableRow& row, int line) {
    const std::string& first = row.Text(0);
    switch (line) {
    case static_cast<int>(StageColum::ID): Id = first; break;
    case static_cast<int>(StageColum::Name_LocalID): nameId = first; break;
    case static_cast<int>(StageColum::ScenelName): sceneName = first; break;
    // Waves are appended, so their order is the order in which the lines are passed in.
    default: waveInfos.push_back(WaveInfo::FromList(first)); break;
    }
}

}  // namespace game
