#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// For tests: sets (or, given none, unsets) one environment variable for its lifetime, then puts
// back what was there.
class ScopedEnvironmentVariable {
public:
                        ScopedEnvironmentVariable(std::string_view name, std::optional<std::string_view> value);
                        ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;
                        ~ScopedEnvironmentVariable();

private:
    std::string         name;
    std::optional<std::string> previous;
};

}  // namespace platform
