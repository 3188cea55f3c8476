#pragma once
// What an HTTP GET came to: a status and text body, or an error.
#include <string>

namespace tavro {

struct HttpResponse {
    enum class Error {
        None,      // the server answered: status and body are set (any status, 404 included)
        Io,        // no answer: refused connection, unknown host, broken transfer
        Timeout,   // no whole answer within the request's time-out
        Refused,   // not an http/https address, or redirected to another scheme
        TooLarge,  // the body is over the cap; no part of it is given
    };
    Error error = Error::None;
    int status = 0;
    std::string body;
    std::string url;       // as requested
    std::string finalUrl;  // after redirects
    std::string message;   // for the log, when error is set

    bool ok() const { return error == Error::None; }
};

}  // namespace tavro
