#pragma once

#include <optional>
#include <string>

namespace game {

// Whether the content folder (Resources::Root, set by --data) holds the game: the scene
// templates every build index needs and the tables folder. Checked before anything starts, so
// a wrong folder is one clear error instead of a dark window or an empty run.
class ContentFolder {
public:
                        ContentFolder() = delete;

    // What is missing or broken, for the player to read; none when the game can start.
    static std::optional<std::string> Problem();
};

}  // namespace game
