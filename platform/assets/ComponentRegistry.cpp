/*
 * Keeps one shared map from type name to factory, which registration fills and the lookups read.
 */
#include "platform/assets/ComponentRegistry.h"

#include "platform/base/Log.h"

#include <map>

namespace platform {
namespace {

// Built on the first call, so it is ready however early a registration runs. std::less<> lets find
// take a string_view without making a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    // A later registration under the same name replaces the earlier one.
    Factories()[std::move(typeName)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    const auto found = Factories().find(typeName);
    if (found == Factories().end()) {
        Log::Errorf("Unknown component type '{}'", typeName);
        return nullptr;
    }
    return found->second();
}

bool ComponentRegistry::Has(std::string_view typeName) {
    return Factories().contains(typeName);
}

std::vector<std::string> ComponentRegistry::TypeNames() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, factory] : Factories()) {
        names.push_back(name);
    }
    return names;
}

}  // namespace platform
