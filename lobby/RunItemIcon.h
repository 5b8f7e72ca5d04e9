#pragma once

#include <string_view>

namespace game {

// The picture of a run item, shared by the item shop, its selection slots and the ranking rows.
class RunItemIcon {
public:
                        RunItemIcon() = delete;

    // The sprite of the item id, or the empty text for an id outside the table.
    static std::string_view SpriteOf(std::string_view itemId);
};

}  // namespace game
