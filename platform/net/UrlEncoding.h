#pragma once

#include "platform/net/HttpRequest.h"

#include <span>
#include <string>
#include <string_view>

namespace platform {

class UrlEncoding {
public:
    // Percent-encodes every byte but the unreserved ones of RFC 3986 (letters, digits, "-", ".",
    // "_", "~"), with upper-case digits; a space becomes "%20".
    static std::string  Escape(std::string_view text);
    // "name=value" pairs joined by "&", both escaped, in the given order.
    static std::string  FormBody(std::span<const FormField> fields);
};

}  // namespace platform
