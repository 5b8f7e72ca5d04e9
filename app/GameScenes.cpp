/*
 * One table of build indices and names drives both the list of template paths and the scene
 * registration, so the paths checked at start are the same ones loaded later. Registering only
 * stores a builder for each scene; the template is read when that builder runs.
 */
#include "app/GameScenes.h"

#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Scene.h"

#include <string>

namespace game {
namespace {

struct SceneEntry {
    BuildIndex          index;
    const char*         name;
};

constexpr SceneEntry kScenes[] = {
    {BuildIndex::Consent, "Consent"},
    {BuildIndex::Logo, "Logo"},
    {BuildIndex::Lobby, "Lobby"},
    {BuildIndex::LobbyXmas, "Lobby_X_MAS"},
    {BuildIndex::IngameFromXmas, "Ingame_X_MAS"},
    {BuildIndex::Ingame, "Ingame"},
};

std::string TemplatePath(const SceneEntry& entry) {
    return std::string("Scenes/") + entry.name;
}

}  // namespace

BuildIndex RandomLobby() {
    // The upper bound is exclusive, so the draw is 0 or 1.
    return platform::Random::Range(0, 2) == 0 ? BuildIndex::Lobby : BuildIndex::LobbyXmas;
}

BuildIndex BootScene() {
    return BuildIndex::Consent;
}

std::vector<std::string> SceneTemplatePaths() {
    std::vector<std::string> paths;
    for (const SceneEntry& entry : kScenes) {
        paths.push_back(TemplatePath(entry));
    }
    return paths;
}

void RegisterGameScenes(platform::SceneTable& table) {
    for (const SceneEntry& entry : kScenes) {
        const std::string path = TemplatePath(entry);
        // The path is captured by value because the builder outlives this loop's local variable.
        table.Add(static_cast<int>(entry.index), entry.name, [path](platform::Scene& scene) {
            const platform::PrefabRef sceneTemplate = platform::Resources::LoadPrefab(path);
            if (!sceneTemplate) {
                // A template that fails to load is logged and the scene is left unfilled.
                platform::Log::Errorf("Scene template '{}' is missing", path);
                return;
            }
            platform::BuildSceneFromTemplate(scene, *sceneTemplate);
        });
    }
}

}  // namespace game
