/*
 * Maps a run item id to its sprite name by a linear search through a small fixed table.
 */
#include "lobby/RunItemIcon.h"

#include <array>
#include <utility>

namespace game {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kIcons{{
    {"item001", "Icon_Skill_Hpregen"},
    {"item002", "Icon_Skill_CritiacalChance"},
    {"item003", "Icon_Skill_Armor"},
    {"item004", "Icon_Skill_Movespeed"},
    {"item005", "Icon_Skill_HP"},
    {"item006", "Icon_Skill_Damage"},
    {"item008", "Icon_Skill_Magnet"},
}};

}  // namespace

// Ids must match exactly: "item006" gives "Icon_Skill_Damage", while "item007" has no row and
// gives an empty view.
std::string_view RunItemIcon::SpriteOf(std::string_view itemId) {
    for (const auto& [id, sprite] : kIcons) {
        if (id == itemId) {
            return sprite;
        }
    }
    return {};
}

}  // namespace game
