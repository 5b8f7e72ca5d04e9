/*
 * Loads a scene by name on a click, after looking up its build index in the scene table.
 */
#include "lobby/authoring/SceneMove.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneTable.h"

namespace game {

void SceneMove::ReadFields(const platform::FieldReader& fields) {
    fields.Read("SceneName", SceneName);
}

std::optional<int> SceneMove::BuildIndexOf(const platform::SceneTable& scenes, std::string_view name) {
    // The highest index is included, and an index without an entry is passed over. If a name
    // occurs twice, the lowest index wins.
    for (int index = 0; index <= kHighestBuildIndex; ++index) {
        if (const platform::SceneTable::Entry* entry = scenes.Get(index); entry != nullptr && entry->name == name) {
            return index;
        }
    }
    return std::nullopt;
}

void SceneMove::OnClick() {
    platform::Engine& engine = platform::Engine::Current();
    if (const std::optional<int> index = BuildIndexOf(engine.Scenes(), SceneName)) {
        engine.LoadScene(*index);
    } else {
        // An unknown name is only logged, and no load is requested.
        platform::Log::Errorf("SceneMove: no scene named '{}'", SceneName);
    }
}

}  // namespace game
