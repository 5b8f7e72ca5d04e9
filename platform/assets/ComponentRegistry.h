#pragma once

#include "platform/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Type name -> factory, for every component a template may name. Each subsystem registers its
// data-visible components in one place (its Register...Components function).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void         Register(std::string typeName, Factory factory);
    template <typename T>
    static void         Register(std::string typeName) {
                            Register(std::move(typeName), [] { return std::make_unique<T>(); });
                        }
    // Null (and a log line) for a name nobody registered.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool         Has(std::string_view typeName);
    static std::vector<std::string> TypeNames();
};

}  // namespace platform
