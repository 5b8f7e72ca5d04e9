#pragma once

#include "platform/net/HttpLimits.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

struct FormField {
    std::string         name;
    std::string         value;
};

// One request. A POST sends its fields as application/x-www-form-urlencoded, in the given order.
struct HttpRequest {
    HttpMethod          method = HttpMethod::Get;
    std::string         url;
    std::vector<FormField> form;
    // None takes the service's limits (the settings').
    std::optional<HttpLimits> limits;

    static HttpRequest  Get(std::string url);
    static HttpRequest  PostForm(std::string url, std::vector<FormField> fields);
};

}  // namespace platform
