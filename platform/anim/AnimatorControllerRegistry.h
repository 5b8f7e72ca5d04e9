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
// not added is asked of the text loader (the asset layer installs one) and kept once parsed.
class AnimatorControllerRegistry : public EngineSystem {
public:
    using TextLoader = std::function<std::optional<std::string>(std::string_view name)>;

    // The current engine's registry, or null when none was added.
    static AnimatorControllerRegistry* Current();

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
