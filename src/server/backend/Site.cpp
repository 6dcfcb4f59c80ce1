#include "server/backend/Site.h"

#include "engine/base/Strings.h"
#include "server/ServerLog.h"

namespace zt::server {
namespace {

constexpr std::size_t kMaxBodyBytes = 4096;
constexpr std::size_t kMaxPathBytes = 256;
constexpr std::size_t kThreads = 16;

std::unique_ptr<httplib::Server> MakeServer(const Path& certificate, const Path& privateKey) {
    if (certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(certificate.c_str(), privateKey.c_str());
    if (!server->is_valid()) throw std::runtime_error("The certificate or its key cannot be used.");
    return server;
}

/// Turns away, before its body is read, a request whose size is not declared or that the library would unpack.
httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) {
    // The library would cut even a refusal to the ranges, and does not survive all of them.
    const_cast<httplib::Request&>(request).ranges.clear();
    const bool bodiless = request.method == "GET" || request.method == "HEAD" || request.method == "DELETE";
    const bool bounded = (bodiless || request.has_header("Content-Length")) &&
                         !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
                         request.path.size() <= kMaxPathBytes;
    if (bounded) return httplib::Server::HandlerResponse::Unhandled;
    response.status = kBadRequest;
    return httplib::Server::HandlerResponse::Handled;
}

/// Holds the field that each of the game's readers looks for.
void ReplyFailure(Exchange& exchange, HttpStatus status, const std::string& message) {
    exchange.Reply({{"success", false}, {"valid", false}, {"error", message}, {"message", message}}, status);
}

}  // namespace

Json Exchange::Field(const char* field) const {
    const Json body = Json::parse(request.body, nullptr, false);
    return body.contains(field) && body.at(field).is_primitive() ? body.at(field) : Json();
}

std::string Exchange::Text(const char* field) const {
    const Json value = Field(field);
    if (!value.is_string()) throw HttpError{kBadRequest, format("\"{}\" must be a text.", field)};
    return value;
}

std::string Exchange::OptionalText(const char* field) const {
    return Field(field).is_null() ? "" : Text(field);
}

int Exchange::Count(const char* field) const {
    const Json value = Field(field);
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > std::numeric_limits<int>::max()) {
        throw HttpError{kBadRequest, format("\"{}\" must be a whole number from 0.", field)};
    }
    return value;
}

std::string Exchange::AddressOf(std::string_view path) const {
    return format("{}://{}/{}", scheme, Header("Host"), path);
}

void Exchange::Reply(const Json& record, HttpStatus status) {
    Reply(record.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json", status);
}

void Exchange::Reply(const std::string& content, const char* type, HttpStatus status) {
    response.status = status;
    response.set_content(content, type);
}

Site::Site(Accounts& accounts, const Path& certificate, const Path& privateKey)
    : accounts(accounts), scheme(certificate.empty() ? "http" : "https"), http(MakeServer(certificate, privateKey)) {
    http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };  // The library owns it.
    http->set_payload_max_length(kMaxBodyBytes);
    http->set_pre_routing_handler(Screen);
    // An idle connection would hold a thread, and delay stopping.
    http->set_keep_alive_max_count(1);
    http->set_tcp_nodelay(true);
    http->set_default_headers({{"Cache-Control", "no-store"}, {"Referrer-Policy", "no-referrer"}});
    // The library's default would let a second server share the port unnoticed.
    http->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

void Site::Serve(Method method, const std::string& pattern, Route route) {
    const auto handler = [this, route = std::move(route)](const httplib::Request& request,
                                                          httplib::Response& response) {
        Exchange exchange(request, response, scheme);
        try {
            route(exchange);
        } catch (const HttpError& error) {
            ReplyFailure(exchange, error.status, error.message);
        } catch (const std::invalid_argument& error) {
            ReplyFailure(exchange, kBadRequest, error.what());
        } catch (const Busy& busy) {
            ReplyFailure(exchange, kServerError, busy.what());
        } catch (const std::exception& error) {
            LogError(format("{} {} failed: {}", request.method, request.path, error.what()));
            ReplyFailure(exchange, kServerError, "The server ran into a problem.");
        }
    };
    switch (method) {
        case Method::Get: http->Get(pattern, handler); break;
        case Method::Post: http->Post(pattern, handler); break;
        case Method::Put: http->Put(pattern, handler); break;
        case Method::Delete: http->Delete(pattern, handler); break;
    }
}

Account Site::RequireSession(std::string_view sessionId) {
    const std::optional<Account> account = accounts.FindBySession(sessionId);
    if (!account) throw HttpError{kUnauthorized, "Session does not exist or has expired."};
    return *account;
}

}  // namespace zt::server
