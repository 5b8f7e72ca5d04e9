#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/core/EngineSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Animator controllers by name, shared by every Animator of the engine. A controller that was
// not added is asked of the text loader and kept once parsed; by default the loader reads the
// JSON text asset of that name in the resources' "Animator" folder.
class AnimatorControllerRegistry : public EngineSystem {
public:
    using TextLoader = std::function<std::optional<std::string>(std::string_view name)>;

    static constexpr std::string_view kResourceFolder = "Animator";

                        AnimatorControllerRegistry();

    // The current engine's registry, or null when none was added.
    static AnimatorControllerRegistry* Current();

    // Loads unknown names from this folder of platform::Resources.
    void                LoadFromResources(std::string_view folder = kResourceFolder);
    // Replaces where unknown names are looked up; an empty loader looks nowhere.
    void                SetTextLoader(TextLoader loader) { textLoader = std::move(loader); }
    void                Add(std::string name, std::shared_ptr<const AnimatorController> controller);
    // False (and a log line) when the text is not a usable controller.
    bool                AddJson(std::string name, std::string_view text);
    // Null (and a log line) when the name is unknown.
    std::shared_ptr<const AnimatorController> Find(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    TextLoader          textLoader;
};

}  // namespace platform
