#pragma once

#include "platform/assets/Prefab.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextAsset {
    std::string         name;    // file name without its extension
    std::string         text;
};

// The shipped content under data/Resources, addressed by paths without extensions
// ("Table/WeaponTable", "Model/Weapon/y1h"). Paths come from tables and saves, so anything that
// would leave the folder is refused.
class Resources {
public:
    static void         SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    static std::optional<std::string> LoadText(std::string_view path);
    // Every text asset directly in the folder, ordered by name.
    static std::vector<TextAsset> LoadAllTexts(std::string_view folder);
    // Templates are parsed once and shared.
    static PrefabRef    LoadPrefab(std::string_view path);
    static std::vector<PrefabRef> LoadAllPrefabs(std::string_view folder);
    static bool         Exists(std::string_view path);
    // Forgets parsed templates nobody holds any more.
    static void         UnloadUnusedAssets();

private:
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static std::vector<std::filesystem::path> FilesIn(std::string_view folder, std::string_view extension);
};

}  // namespace platform
