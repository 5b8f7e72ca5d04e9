/*
 * Builds requests from arguments it takes over by move, leaving limits unset so that
 * HttpClient::Start fills in the client's defaults.
 */
#include "platform/net/HttpRequest.h"

namespace platform {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, std::vector<FormField> fields) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.form = std::move(fields);
    return request;
}

}  // namespace platform
