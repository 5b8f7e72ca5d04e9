/*
 * Remembers a variable's value, changes it through Put and has the destructor hand the old value
 * to Put again.
 */
#include "platform/storage/ScopedEnvironmentVariable.h"

#include <cstdlib>

namespace platform {
namespace {

void Put(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

}  // namespace

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string_view variable, std::optional<std::string_view> value)
    : name(variable) {
    // Copied at once, since setenv may invalidate getenv's pointer; an unset variable leaves
    // previous empty, so the destructor unsets it.
    if (const char* current = std::getenv(name.c_str())) {
        previous = current;
    }
    Put(name, value ? std::optional<std::string>(std::string(*value)) : std::nullopt);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    Put(name, previous);
}

}  // namespace platform
