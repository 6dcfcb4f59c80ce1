#pragma once

#include <functional>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "server/rooms/Admission.h"

namespace zt::server {

using Json = nlohmann::json;

enum HttpStatus : std::uint16_t {
    kOk = 200,
    kBadRequest = 400,
    kUnauthorized = 401,
    kForbidden = 403,
    kNotFound = 404,
    kServerError = 500,  ///< Also when busy: the game sends a trophy again for this status alone.
};

/// Thrown by a route to answer with a failure record. `std::invalid_argument` does the same for `kBadRequest`.
struct HttpError {
    HttpStatus status;
    std::string message;
};

/// One request and its answer, as a route sees them.
class Exchange {
public:
    Exchange(const httplib::Request& request, httplib::Response& response, std::string_view scheme)
        : request(request), response(response), scheme(scheme) {}

    /// Empty when absent.
    std::string Query(const std::string& name) const { return request.get_param_value(name); }
    std::string Header(const std::string& name) const { return request.get_header_value(name); }
    /// What the group in the route's pattern matched.
    std::string PathPart() const { return request.matches[1]; }
    /// A field of the JSON body. Both throw `HttpError` when it is missing or of another type.
    std::string Text(const char* field) const;
    /// Empty when missing; throws `HttpError` when of another type.
    std::string OptionalText(const char* field) const;
    int Count(const char* field) const;
    /// The caller's network address.
    const std::string& RemoteAddress() const { return request.remote_addr; }
    /// The absolute address of a path on this site, as the caller reaches it.
    std::string AddressOf(std::string_view path) const;

    void Reply(const Json& record, HttpStatus status = kOk);
    void Reply(const std::string& content, const char* type, HttpStatus status = kOk);
    void ReplyText(const std::string& text, HttpStatus status = kOk) {
        Reply(text, "text/plain; charset=utf-8", status);
    }

private:
    Json Field(const char* field) const;

    const httplib::Request& request;
    httplib::Response& response;
    std::string_view scheme;
};

/// The web server, and what its routes work with. Routes run on several threads at once.
class Site {
public:
    enum class Method { Get, Post, Put, Delete };
    using Route = std::function<void(Exchange&)>;

    /// Serves HTTPS when given a certificate.
    Site(Accounts& accounts, const Path& certificate, const Path& privateKey);

    /// `pattern` is a regular expression for the path; `Function` puts it under the backend's base address.
    void Serve(Method method, const std::string& pattern, Route route);
    void Function(Method method, const std::string& pattern, Route route) {
        Serve(method, "/_functions/" + pattern, std::move(route));
    }

    /// Throws `HttpError` unless the session is a live one.
    Account RequireSession(std::string_view sessionId);

    Accounts& accounts;
    const std::string scheme;
    const std::unique_ptr<httplib::Server> http;
};

void AddAccountRoutes(Site& site);
void AddGameServiceRoutes(Site& site);
void AddMultiplayerRoutes(Site& site, Admission& admission, int roomPort);
void AddContentRoutes(Site& site, const Path& dataFolder, const Path& packageFolder);
void AddPages(Site& site);

}  // namespace zt::server
