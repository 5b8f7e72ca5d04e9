/*
 * Names error codes for log lines. The switch has no default, which lets a compiler warn about an
 * unhandled enumerator; a value outside the enum ends up as "Transfer".
 */
#include "platform/net/HttpResult.h"

namespace platform {

std::string_view HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None: return "None";
        case HttpError::HttpStatus: return "HttpStatus";
        case HttpError::Timeout: return "Timeout";
        case HttpError::Unreachable: return "Unreachable";
        case HttpError::Tls: return "Tls";
        case HttpError::TooLarge: return "TooLarge";
        case HttpError::TooManyRedirects: return "TooManyRedirects";
        case HttpError::BadAddress: return "BadAddress";
        case HttpError::Transfer: return "Transfer";
    }
    return "Transfer";
}

}  // namespace platform
