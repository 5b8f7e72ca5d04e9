/*
 * Turns text and form fields into percent-encoded ASCII, working on bytes, so UTF-8 text needs no
 * decoding first.
 */
#include "platform/net/UrlEncoding.h"

namespace platform {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string UrlEncoding::Escape(std::string_view text) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that the shift gives an index from 0 to 15: 0xED becomes "%ED".
        const unsigned char byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kDigits[byte >> 4];
            escaped += kDigits[byte & 0x0F];
        }
    }
    return escaped;
}

std::string UrlEncoding::FormBody(std::span<const FormField> fields) {
    std::string body;
    for (const FormField& field : fields) {
        // Each pair adds at least its "=", so an empty body means that this is the first field.
        if (!body.empty()) {
            body += '&';
        }
        body += Escape(field.name);
        body += '=';
        body += Escape(field.value);
    }
    return body;
}

}  // namespace platform
