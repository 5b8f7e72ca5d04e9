#pragma once

#include <string>
#include <string_view>

namespace game {

// The folder names of the older patchable resource layout, and where its two folders would be
// on this machine. The game loads its assets through ResourceMgr; nothing reads these.
class ResourcePath {
public:
                        ResourcePath() = delete;

    static constexpr std::string_view kData = "Data";
    static constexpr std::string_view kEffects = "Effects";
    static constexpr std::string_view kInterface = "Interface";
    static constexpr std::string_view kObjects = "Objects";
    static constexpr std::string_view kStage = "Stage";
    static constexpr std::string_view kUnits = "Units";
    static constexpr std::string_view kMaterials = "Materials";
    static constexpr std::string_view kMusic = "Music";
    static constexpr std::string_view kSoundEffects = "SoundEffects";
    static constexpr std::string_view kItems = "Items";
    static constexpr std::string_view kTextures = "Textures";
    static constexpr std::string_view kItemTextures = "Textures/Items";
    static constexpr std::string_view kFlagTextures = "Textures/Flags";
    static constexpr std::string_view kPlayerIcons = "Textures/PlayerIcons";

    // The game's own writable data folder.
    static std::string  PatchFileFullPathFromDisk();
    // The install's data folder (the one that holds Resources) + "/../Attachments/android/".
    static std::string  PatchAttachmentsFullPath();
};

}  // namespace game
