/*
 * Checks the content root from the cheapest test to the dearest and returns the first problem as
 * text: the root folder, then the table folders, then every scene template.
 */
#include "app/ContentFolder.h"

#include "app/GameScenes.h"
#include "platform/assets/Resources.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

namespace game {
namespace {

constexpr const char* kTablesFolder = "Table";
constexpr const char* kLocalizeFolder = "Table/Localize";

// The error_code overload reports failure instead of throwing, so a missing or unreadable path
// simply counts as no folder.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::optional<std::string> ContentFolder::Problem() {
    const std::filesystem::path& root = platform::Resources::Root();
    if (!IsFolder(root)) {
        return fmt::format("{} is not a folder (--data DIR needs DIR/Resources)", root.string());
    }
    for (const char* folder : {kTablesFolder, kLocalizeFolder}) {
        if (!IsFolder(root / folder)) {
            return fmt::format("{} has no {} folder", root.string(), folder);
        }
    }
    for (const std::string& scene : SceneTemplatePaths()) {
        if (!platform::Resources::Exists(scene)) {
            return fmt::format("{} has no scene template {}", root.string(), scene);
        }
        // A template can exist and still fail to load, so it is loaded here to tell the two cases
        // apart in the message.
        if (!platform::Resources::LoadPrefab(scene)) {
            return fmt::format("the scene template {} in {} cannot be read", scene, root.string());
        }
    }
    return std::nullopt;
}

}  // namespace game
