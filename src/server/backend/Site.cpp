/*
 * Runs the web server under the backend: it accepts connections, bounds what a request may cost,
 * and passes complete requests to the routes. The library calls back from its own threads; a
 * request's body is gathered over several calls, then `Handle` finds the route, runs it on an
 * `Exchange` and returns the answer to send. A separate thread shuts connections whose request
 * takes too long to arrive. Routes must all be added before `Listen`, because the threads read the
 * list without a lock.
 */
#include "server/backend/Site.h"

#include <condition_variable>
#include <thread>
#include <unordered_map>

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>

#include "engine/base/Strings.h"
#include "server/ServerLog.h"

namespace zt::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A body of exactly this size is still accepted.
constexpr std::size_t kMaxBodyBytes = 4096;
constexpr std::size_t kMaxPathBytes = 256;
constexpr unsigned kThreads = 16;
/// Waiting costs no thread, so the sockets are the limit.
constexpr unsigned kConnections = 8192;
// Keeps one address from taking more than 64 of the 8192 connections.
constexpr unsigned kConnectionsPerAddress = 64;
// With every connection in use, these pools come to 8192 times 32 KiB, or 256 MiB.
constexpr std::size_t kMemoryPerConnection = 32 * 1024;
/// A caller that sends nothing for this long is dropped.
constexpr unsigned kIdleSeconds = 10;
/// And one that trickles: from its first byte, a request must be read whole within this.
constexpr auto kRequestDeadline = 10s;
// How late a deadline may be noticed: a request is cut off after 10 to about 10.25 seconds.
constexpr auto kSweepPeriod = 250ms;

/// Holds the field that each of the game's readers looks for.
void ReplyFailure(Exchange& exchange, HttpStatus status, const std::string& message) {
    exchange.Reply({{"success", false}, {"valid", false}, {"error", message}, {"message", message}}, status);
}

// A value that is missing and one that is empty both come back as an empty text.
std::string Value(MHD_Connection& connection, MHD_ValueKind kind, const std::string& name) {
    const char* value = MHD_lookup_connection_value(&connection, kind, name.c_str());
    return value ? value : "";
}

/// A request being read.
struct Reading {
    std::string body;
};

/// Turns away, before its body is read, a request whose size is not declared or is too large, or that would need
/// unpacking.
bool IsBounded(MHD_Connection& connection, std::string_view method, std::string_view path) {
    const bool bodiless = method == "GET" || method == "HEAD" || method == "DELETE";
    const std::string length = Value(connection, MHD_HEADER_KIND, "Content-Length");
    // A GET may omit the length or say 0. A POST must state one: 4096 passes, while 4097, a
    // negative number or no length at all is refused.
    const bool declared = bodiless ? length.empty() || length == "0"
                                   : !length.empty() && ParseInt(length).value_or(-1) >= 0 &&
                                         static_cast<std::size_t>(ParseInt(length).value_or(0)) <= kMaxBodyBytes;
    return declared && Value(connection, MHD_HEADER_KIND, "Transfer-Encoding").empty() &&
           Value(connection, MHD_HEADER_KIND, "Content-Encoding").empty() && path.size() <= kMaxPathBytes;
}

MHD_Result Send(MHD_Connection& connection, const Answer& answer) {
    // The library sends after this function has returned, when the answer may be gone, so it has
    // to take a copy. The cast only satisfies its signature.
    MHD_Response* response = MHD_create_response_from_buffer(
        answer.content.size(), const_cast<char*>(answer.content.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, "Content-Type", answer.type.c_str());
    MHD_add_response_header(response, "Cache-Control", "no-store");
    MHD_add_response_header(response, "Referrer-Policy", "no-referrer");
    // One request a connection: an idle one would hold a socket of its address's few.
    MHD_add_response_header(response, "Connection", "close");
    const MHD_Result queued = MHD_queue_response(&connection, answer.status, response);
    // Gives up this function's hold on the response; the queued connection keeps its own until the
    // sending is done.
    MHD_destroy_response(response);
    return queued;
}

}  // namespace

/// The library's server, and the watch that drops connections whose request has outrun its deadline.
struct Site::Daemon {
    MHD_Daemon* server = nullptr;
    // Guards `stopping` and `reading`, which the library's threads share with the sweeper.
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    /// The connections still reading a request, with their socket and deadline.
    std::unordered_map<MHD_Connection*, std::pair<int, Clock::time_point>> reading;
    std::thread sweeper;

    void Sweep() {
        std::unique_lock lock(mutex);
        // The lock is released while waiting, so callbacks can add and remove connections between
        // sweeps. The wait returns true only once `stopping` is set, which ends the loop at once
        // instead of after the full period.
        while (!wake.wait_for(lock, kSweepPeriod, [this] { return stopping; })) {
            const auto now = Clock::now();
            std::erase_if(reading, [now](const auto& entry) {
                if (entry.second.second > now) return false;
                // The library closes the connection once it sees the socket shut.
                shutdown(entry.second.first, SHUT_RDWR);
                // Forgotten here, so that the next sweep does not shut it again. The lock is held
                // throughout, and a closing connection needs it to remove its entry, so an entry
                // found here has not yet been given up.
                return true;
            });
        }
    }

    static void OnConnection(void* context, MHD_Connection* connection, void** /*socketContext*/,
                             MHD_ConnectionNotificationCode code) {
        auto& daemon = *static_cast<Daemon*>(context);
        const std::scoped_lock lock(daemon.mutex);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            // The time counts from the opening of the connection, so a slow handshake or slow
            // headers use it up as well.
            daemon.reading.emplace(connection, std::pair(info->connect_fd, Clock::now() + kRequestDeadline));
        } else {
            // Usually the entry is gone already, because its request was read or its time ran out;
            // erasing it again does nothing.
            daemon.reading.erase(connection);
        }
    }

    // Ends the watch over this connection. Without it, a slow route or a long answer could be cut
    // off by a deadline meant for reading alone.
    void Read(MHD_Connection* connection) {
        const std::scoped_lock lock(mutex);
        reading.erase(connection);
    }

    // The library calls this several times for one request: first with the headers and an empty
    // context, then with each piece of the body, and last with an upload size of 0. The context
    // carries the `Reading` from call to call.
    static MHD_Result OnRequest(void* context, MHD_Connection* connection, const char* path, const char* method,
                                const char* /*version*/, const char* upload, std::size_t* uploadSize,
                                void** requestContext) {
        auto& site = *static_cast<Site*>(context);
        auto* reading = static_cast<Reading*>(*requestContext);
        if (!reading) {
            reading = new Reading;  // Freed when the request completes.
            *requestContext = reading;
            if (IsBounded(*connection, method, path)) return MHD_YES;
            // Answered at once, and the library reads no body after that.
            site.daemon->Read(connection);
            return Send(*connection, Answer{kBadRequest, "", "text/plain"});
        }
        if (*uploadSize > 0) {
            // Cannot overrun the declared length, which is bounded.
            reading->body.append(upload, *uploadSize);
            *uploadSize = 0;
            return MHD_YES;
        }
        // Has to come before `Handle`, so that the route's own working time does not count against
        // the deadline.
        site.daemon->Read(connection);
        return Send(*connection, site.Handle(*connection, method, path, reading->body));
    }

    static void OnCompleted(void* /*context*/, MHD_Connection* /*connection*/, void** requestContext,
                            MHD_RequestTerminationCode /*code*/) {
        // The context is null if the request ended before its first call, and deleting null does
        // nothing.
        delete static_cast<Reading*>(*requestContext);
        *requestContext = nullptr;
    }

    // The order matters. Stopping the server ends the callbacks that use the mutex and the map,
    // and it must happen without the lock, since connections closed on the way report to
    // `OnConnection`, which takes it. Only then is the sweeper told to stop and joined, before the
    // members it uses are destroyed. If the server never started, both checks skip their part.
    ~Daemon() {
        if (server) MHD_stop_daemon(server);
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (sweeper.joinable()) sweeper.join();
    }
};

std::string Exchange::Query(const std::string& name) const {
    return Value(connection, MHD_GET_ARGUMENT_KIND, name);
}

std::string Exchange::Header(const std::string& name) const {
    return Value(connection, MHD_HEADER_KIND, name);
}

std::string Exchange::Address() const {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(&connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    std::array<char, NI_MAXHOST> host{};
    // The address structure differs in size between IPv6 and IPv4, and the lookup needs the one
    // that fits.
    const socklen_t size = info->client_addr->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    // Asks for the numeric form, so no name server is consulted. Failure gives an empty text.
    if (getnameinfo(info->client_addr, size, host.data(), host.size(), nullptr, 0, NI_NUMERICHOST) != 0) return "";
    return host.data();
}

// A missing field, a list and a nested record all come back as null, so the readers below need to
// check only for the type they want.
Json Exchange::Field(const char* field) const {
    const Json record = Body();
    return record.contains(field) && record.at(field).is_primitive() ? record.at(field) : Json();
}

std::string Exchange::Text(const char* field) const {
    const Json value = Field(field);
    if (!value.is_string()) throw HttpError{kBadRequest, format("\"{}\" must be a text.", field)};
    return value;
}

// Only what `Field` reports as null counts as left out; a number or a flag still goes to `Text`
// and is refused.
std::string Exchange::OptionalText(const char* field) const {
    return Field(field).is_null() ? "" : Text(field);
}

int Exchange::Count(const char* field) const {
    const Json value = Field(field);
    // The parser keeps whole numbers from 0 as unsigned, so -1 and 2.0 both fail here. 2147483647
    // is the largest that passes, which makes the conversion to int exact.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > std::numeric_limits<int>::max()) {
        throw HttpError{kBadRequest, format("\"{}\" must be a whole number from 0.", field)};
    }
    return value;
}

// Host and port are the ones the caller named in its own request. The path comes without a leading
// slash, which is added here.
std::string Exchange::AddressOf(std::string_view path) const {
    return format("{}://{}/{}", scheme, Header("Host"), path);
}

void Exchange::Reply(const Json& record, HttpStatus status) {
    // Bytes that are not valid UTF-8 are replaced; by default the library would throw on them
    // while writing the answer.
    Reply(record.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json", status);
}

void Exchange::Reply(const std::string& content, const char* type, HttpStatus status) {
    // Only stored, not sent, so a later reply replaces an earlier one. That lets `Handle` put a
    // failure in place of whatever a route had prepared.
    answer = {status, content, type};
}

// An empty certificate path means plain HTTP. The parameters hide the members of the same name, so
// the contents need `this->`. Both files are read at once, and an unreadable or empty one stops
// the start.
Site::Site(Accounts& accounts, const Path& certificate, const Path& privateKey)
    : accounts(accounts), scheme(certificate.empty() ? "http" : "https") {
    if (!certificate.empty()) {
        this->certificate = ReadFile(certificate).value_or("");
        this->privateKey = ReadFile(privateKey).value_or("");
        if (this->certificate.empty() || this->privateKey.empty())
            throw std::runtime_error("The certificate or its key cannot be read.");
    }
}

// Defined here, where `Daemon` is a complete type, because its owning pointer must be able to
// delete it.
Site::~Site() = default;

// Returns the port really bound, which matters when 0 is passed and the system picks a free one.
int Site::Listen(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
        throw std::runtime_error(format("Cannot listen on {}:{}.", host, port));
    }
    // Frees the list on every way out, including the throws below. Only its first address is used.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, freeaddrinfo);

    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL;
    // The library must be told the family, or it would not take an IPv6 address.
    if (address->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
    if (!certificate.empty()) flags |= MHD_USE_TLS;
    // Must exist before the server starts, since a callback may use it before the start call has
    // even returned.
    daemon = std::make_unique<Daemon>();
    // The options that do not apply to plain HTTP end the list early.
    daemon->server = MHD_start_daemon(
        flags, 0, nullptr, nullptr, &Daemon::OnRequest, this, MHD_OPTION_SOCK_ADDR, address->ai_addr,
        MHD_OPTION_THREAD_POOL_SIZE, kThreads, MHD_OPTION_CONNECTION_LIMIT, kConnections,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, kConnectionsPerAddress, MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, kMemoryPerConnection, MHD_OPTION_NOTIFY_COMPLETED, &Daemon::OnCompleted,
        nullptr, MHD_OPTION_NOTIFY_CONNECTION, &Daemon::OnConnection, daemon.get(),
        certificate.empty() ? MHD_OPTION_END : MHD_OPTION_HTTPS_MEM_CERT, certificate.c_str(), MHD_OPTION_HTTPS_MEM_KEY,
        privateKey.c_str(), MHD_OPTION_END);
    // The half-built daemon stays behind with no server and no thread, which its destructor allows
    // for.
    if (!daemon->server) throw std::runtime_error(format("Cannot listen on {}:{}.", host, port));
    daemon->sweeper = std::thread([this] { daemon->Sweep(); });
    return MHD_get_daemon_info(daemon->server, MHD_DAEMON_INFO_BIND_PORT)->port;
}

void Site::Serve(Method method, const std::string& pattern, Route route) {
    // Compiled once here, so a malformed pattern throws when the route is added and not during a
    // request.
    routes.push_back({method, std::regex(pattern), std::move(route)});
}

Answer Site::Handle(MHD_Connection& connection, const std::string& method, const std::string& path,
                    const std::string& body) {
    // HEAD runs the route of GET, and the library leaves the body out of what it sends.
    constexpr std::pair<Method, const char*> kMethods[] = {{Method::Get, "GET"},
                                                           {Method::Get, "HEAD"},
                                                           {Method::Post, "POST"},
                                                           {Method::Put, "PUT"},
                                                           {Method::Delete, "DELETE"}};
    const auto known = std::ranges::find(kMethods, method, &std::pair<Method, const char*>::second);
    std::smatch matches;
    // The first route that fits wins, so the order of adding counts. An unknown method fits none
    // and gets the same 404 as an unknown path. The search ends on the match, so `matches` still
    // holds the groups of the chosen pattern.
    const auto entry = std::ranges::find_if(routes, [&](const Entry& candidate) {
        return known != std::end(kMethods) && candidate.method == known->first &&
               std::regex_match(path, matches, candidate.pattern);
    });
    // Only the first group of the pattern reaches the route; a pattern without groups gives an
    // empty text.
    Exchange exchange(connection, body, entry != routes.end() && matches.size() > 1 ? matches[1].str() : "", scheme);
    if (entry == routes.end()) {
        ReplyFailure(exchange, kNotFound, "There is nothing here.");
        return exchange.Result();
    }
    // The general handler must stay last, or it would catch the invalid arguments too. The earlier
    // ones pass their message on to the caller, while an unexpected error is written to the log
    // and the caller gets a neutral sentence.
    try {
        entry->route(exchange);
    } catch (const HttpError& error) {
        ReplyFailure(exchange, error.status, error.message);
    } catch (const std::invalid_argument& error) {
        ReplyFailure(exchange, kBadRequest, error.what());
    } catch (const Busy& busy) {
        ReplyFailure(exchange, kServerError, busy.what());
    } catch (const std::exception& error) {
        LogError(format("{} {} failed: {}", method, path, error.what()));
        ReplyFailure(exchange, kServerError, "The server ran into a problem.");
    }
    return exchange.Result();
}

// Returns a copy of the account or throws the 401 that `Handle` turns into an answer, so a route
// can use the result without a check.
Account Site::RequireSession(std::string_view sessionId) {
    const std::optional<Account> account = accounts.FindBySession(sessionId);
    if (!account) throw HttpError{kUnauthorized, "Session does not exist or has expired."};
    return *account;
}

std::optional<Account> Site::SignIn(const Exchange& exchange, const std::string& name, AccountKind kind,
                                    const std::string& secret) {
    const std::string address = exchange.Address();
    // Asked before the secret is looked at, so during the wait even the right one is turned away
    // and no sign-in is attempted.
    const auto wait = loginLimits.Wait(address, name);
    if (wait > LoginLimits::Clock::duration::zero()) {
        // Rounded up, so that 1.2 seconds reads as 2 and nobody is told to return too early.
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(wait).count();
        throw HttpError{kTooManyRequests, format("Too many failed logins. Please try again in {} seconds.", seconds)};
    }
    std::optional<Account> account = accounts.SignIn(name, kind, secret);
    // Counted against the address and the name together. The caller gets an empty result and
    // chooses the answer for it.
    if (!account) loginLimits.Fail(address, name);
    return account;
}

}  // namespace zt::server
