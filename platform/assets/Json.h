#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace platform {

using Json = nlohmann::json;

// Parses text; a syntax error is logged with the source's name and gives nothing.
std::optional<Json>     ParseJson(std::string_view text, std::string_view sourceName);

}  // namespace platform
