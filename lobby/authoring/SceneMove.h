#pragma once

#include "platform/core/Component.h"
#include "platform/ui/TouchListener.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class SceneTable;
}

namespace game {

// Scene switcher: pressing its collider loads the scene of the given name.
class SceneMove : public platform::Component, public platform::TouchListener {
public:
    // Build indices are small; the scene table is searched up to this one.
    static constexpr int kHighestBuildIndex = 63;

    std::string         SceneName;

    // The build index of the scene with that name; none (logged by the caller) when unknown.
    static std::optional<int> BuildIndexOf(const platform::SceneTable& scenes, std::string_view name);

    void                OnClick() override;
    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }
};

}  // namespace game
