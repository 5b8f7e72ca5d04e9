/*
 * Moves its arguments into a template that exposes them only as const.
 */
#include "platform/assets/Prefab.h"

namespace platform {

Prefab::Prefab(std::string prefabName, std::string prefabPath, Json tree)
    : name(std::move(prefabName)), path(std::move(prefabPath)), root(std::move(tree)) {}

}  // namespace platform
