#pragma once

#include <functional>
#include <memory>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "server/LoginLimits.h"
#include "server/rooms/Admission.h"
#include "wire/Names.h"

struct MHD_Connection;

namespace zt::server {

class Scores;

using Json = nlohmann::json;

enum HttpStatus : std::uint16_t {
    kOk = 200,
    kBadRequest = 400,
    kUnauthorized = 401,
    kForbidden = 403,
    kNotFound = 404,
    kTooManyRequests = 429,
    kServerError = 500,  ///< Also when busy: the game sends a trophy again for this status alone.
};

/// Thrown by a route to answer with a failure record. `std::invalid_argument` does the same for `kBadRequest`.
struct HttpError {
    HttpStatus status;
    std::string message;
};

/// What a route sends back.
struct Answer {
    HttpStatus status = kNotFound;
    std::string content;
    std::string type = "text/plain; charset=utf-8";
};

/// One request and its answer, as a route sees them.
class Exchange {
public:
    Exchange(MHD_Connection& connection, const std::string& body, std::string pathPart, std::string_view scheme)
        : connection(connection), body(body), pathPart(std::move(pathPart)), scheme(scheme) {}

    /// Empty when absent.
    std::string Query(const std::string& name) const;
    std::string Header(const std::string& name) const;
    /// What the group in the route's pattern matched.
    const std::string& PathPart() const { return pathPart; }
    /// The caller's network address, without its port.
    std::string Address() const;
    /// A field of the JSON body. Both throw `HttpError` when it is missing or of another type.
    std::string Text(const char* field) const;
    /// Empty when missing; throws `HttpError` when of another type.
    std::string OptionalText(const char* field) const;
    int Count(const char* field) const;
    /// The whole JSON body; null when it is not JSON.
    Json Body() const { return Json::parse(body, nullptr, false); }
    /// The absolute address of a path on this site, as the caller reaches it.
    std::string AddressOf(std::string_view path) const;

    void Reply(const Json& record, HttpStatus status = kOk);
    void Reply(const std::string& content, const char* type, HttpStatus status = kOk);
    void ReplyText(const std::string& text, HttpStatus status = kOk) {
        Reply(text, "text/plain; charset=utf-8", status);
    }

    const Answer& Result() const { return answer; }

private:
    Json Field(const char* field) const;

    MHD_Connection& connection;
    const std::string& body;
    std::string pathPart;
    std::string_view scheme;
    Answer answer;
};

/// The web server, and what its routes work with. Routes run on several threads at once, while waiting for a
/// request's headers or body holds none: a slow caller costs a socket, and only so many of those per address.
class Site {
public:
    enum class Method { Get, Post, Put, Delete };
    using Route = std::function<void(Exchange&)>;

    /// Serves HTTPS when given a certificate.
    Site(Accounts& accounts, const Path& certificate, const Path& privateKey);
    ~Site();
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    /// Starts serving and returns the port. Port 0 picks a free one. Throws when it cannot be bound.
    int Listen(const std::string& host, int port);

    /// `pattern` is a regular expression for the path; `Function` puts it under the backend's base address.
    void Serve(Method method, const std::string& pattern, Route route);
    void Function(Method method, const std::string& pattern, Route route) {
        Serve(method, format("/{}{}", wire::kFunctionsPath, pattern), std::move(route));
    }

    /// Throws `HttpError` unless the session is a live one.
    Account RequireSession(std::string_view sessionId);
    /// Checks the secret unless the caller or the account has failed too often of late, which throws `HttpError`.
    std::optional<Account> SignIn(const Exchange& exchange, const std::string& name, AccountKind kind,
                                  const std::string& secret);

    /// Answers the request that has been read whole.
    Answer Handle(MHD_Connection& connection, const std::string& method, const std::string& path,
                  const std::string& body);

    Accounts& accounts;
    const std::string scheme;

private:
    struct Entry {
        Method method;
        std::regex pattern;
        Route route;
    };
    struct Daemon;

    std::vector<Entry> routes;
    LoginLimits loginLimits;
    std::string certificate;
    std::string privateKey;
    std::unique_ptr<Daemon> daemon;
};

void AddAccountRoutes(Site& site);
void AddGameServiceRoutes(Site& site);
/// `roomPort` names the UDP port of the rooms for each player who asks for a ticket.
void AddMultiplayerRoutes(Site& site, Admission& admission, std::function<int()> roomPort);
void AddContentRoutes(Site& site, const Path& dataFolder, const Path& packageFolder);
void AddPages(Site& site);
void AddShopRoutes(Site& site, const Path& dataFolder);
void AddScoreRoutes(Site& site, Scores& scores);

}  // namespace zt::server
