#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class HttpError {
    None,               // a 2xx answer
    HttpStatus,         // the server answered with another status; status and body are its
    Timeout,            // the connect or the total time-out passed
    Unreachable,        // no connection: refused, no route, name not found
    Tls,                // the secure connection failed, a certificate that does not verify included
    TooLarge,           // the body passed the size cap; it is dropped
    TooManyRedirects,
    BadAddress,         // not an http or https address
    Transfer,           // anything else that broke the exchange
};

std::string_view        HttpErrorName(HttpError error);

// What came back. A network error (no answer at all) has status 0 and is told apart from an
// answer with an empty body by IsNetworkError.
struct HttpResult {
    bool                success = false;
    int                 status = 0;
    std::string         body;
    HttpError           error = HttpError::Transfer;
    std::string         errorText;

    bool                IsNetworkError() const { return error != HttpError::None && error != HttpError::HttpStatus; }
    std::span<const std::uint8_t> Bytes() const {
                            return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
                        }
};

}  // namespace platform
