/*
 * Keeps parsed controllers by name and fills the map on demand: a lookup that misses asks the text
 * loader, parses the text and stores the result for later calls. Failed lookups are not
 * remembered, so the same name is tried again next time.
 */
#include "platform/anim/AnimatorControllerRegistry.h"

#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

namespace platform {

AnimatorControllerRegistry::AnimatorControllerRegistry() {
    LoadFromResources();
}

void AnimatorControllerRegistry::LoadFromResources(std::string_view folder) {
    // The prefix is captured as an owned string because the loader outlives the folder view. With
    // the default folder, "Hero" is loaded as "Animator/Hero".
    textLoader = [prefix = std::string(folder) + "/"](std::string_view name) {
        return Resources::LoadText(prefix + std::string(name));
    };
}

AnimatorControllerRegistry* AnimatorControllerRegistry::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetSystem<AnimatorControllerRegistry>() : nullptr;
}

void AnimatorControllerRegistry::Add(std::string name, std::shared_ptr<const AnimatorController> controller) {
    if (!controller) {
        Log::Errorf("Animator controller '{}' added without data; ignored", name);
        return;
    }
    // Replaces an existing entry; holders of the old shared pointer keep their controller.
    controllers.insert_or_assign(std::move(name), std::move(controller));
}

bool AnimatorControllerRegistry::AddJson(std::string name, std::string_view text) {
    std::shared_ptr<const AnimatorController> controller = AnimatorController::FromJson(text, name);
    if (!controller) {
        return false;
    }
    Add(std::move(name), std::move(controller));
    return true;
}

std::shared_ptr<const AnimatorController> AnimatorControllerRegistry::Find(std::string_view name) {
    if (const auto found = controllers.find(name); found != controllers.end()) {
        return found->second;
    }
    if (textLoader) {
        if (const std::optional<std::string> text = textLoader(name); text && AddJson(std::string(name), *text)) {
            return controllers.find(name)->second;
        }
    }
    Log::Errorf("Animator controller '{}' not found", name);
    return nullptr;
}

}  // namespace platform
