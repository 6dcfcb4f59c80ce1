#include "engine/base/Version.h"
#include "server/backend/Site.h"

namespace zt::server {
namespace {

/// Not 0, so that players show their sessions; neither 1 nor 2, which would shut guests out of some rooms.
constexpr int kOpenWithAuthentication = 3;

void ReplyCompatibility(Exchange& exchange) {
    const std::optional<Version> version = Version::Parse(exchange.Query("v"));
    const bool available = version && version->major == kGameVersion.major && version->minor == kGameVersion.minor;
    const std::string message = available ? "Play the school together with other players!"
                                          : "Multiplayer on this server needs version " + kGameVersion.ToString() + ".";
    const HttpStatus status = available ? kOk : kForbidden;
    if (exchange.Header("Accept") == "text/plain") return exchange.ReplyText(message, status);
    exchange.Reply({{"available", available},
                    {"MultiplayerAvailability", kOpenWithAuthentication},
                    {"message", message},
                    {"Delay", false},
                    {"CooperativeAvailable", true},
                    {"Override", ""}},
                   status);
}

}  // namespace

void AddMultiplayerRoutes(Site& site, Admission& admission, int roomPort) {
    using enum Site::Method;
    site.Function(Get, "multiplayerCompatible", ReplyCompatibility);

    const auto admit = [&admission, roomPort](Exchange& exchange, const std::string& session,
                                              const std::string& nickname) {
        exchange.Reply({{"success", true}, {"ticket", admission.IssueTicket(session, nickname)}, {"port", roomPort}});
    };
    site.Function(Get, "roomTicket", [admit](Exchange& exchange) { admit(exchange, "", exchange.Query("u")); });
    site.Function(Post, "roomTicket",
                  [admit](Exchange& exchange) { admit(exchange, exchange.Text("session"), exchange.Text("u")); });
}

}  // namespace zt::server
