/*
 * Answers the game's questions about playing together: whether this caller may join, how long he
 * waits, and a ticket for a room. The first two routes only read the admission's settings, while
 * both forms of the ticket route end in one shared handler, which gets a ticket from the admission
 * and adds the port to connect to. The handlers hold references to the admission and its settings,
 * so both must outlive the site's routes.
 */
#include "engine/base/Version.h"
#include "server/backend/Site.h"

namespace zt::server {
namespace {

constexpr std::string_view kWelcome = "Play the school together with other players!";

void ReplyCompatibility(Exchange& exchange, const Availability& availability) {
    const std::optional<Version> version = Version::Parse(exchange.Query("v"));
    // Only major and minor are compared: a server at 1.4 accepts 1.4 but refuses 1.5 and 2.4. Text
    // that does not parse counts as incompatible.
    const bool compatible = version && version->major == kGameVersion.major && version->minor == kGameVersion.minor;
    const bool available = compatible && availability.enabled;
    // The first reason that applies wins: a wrong version hides even the configured message, and
    // that message replaces both standard texts, whether multiplayer is on or off.
    std::string message = !compatible ? "Multiplayer on this server needs version " + kGameVersion.ToString() + "."
                          : !availability.message.empty() ? availability.message
                          : available                     ? std::string(kWelcome)
                                                          : "Multiplayer is switched off on this server.";
    const HttpStatus status = available ? kOk : kForbidden;
    if (exchange.Header("Accept") == "text/plain") return exchange.ReplyText(message, status);
    exchange.Reply({{"available", available},
                    {"MultiplayerAvailability", static_cast<int>(availability.level)},
                    {"message", message},
                    {"Delay", !availability.queue.empty()},
                    {"CooperativeAvailable", availability.cooperative},
                    {"Override", ""}},
                   status);
}

/// The seconds that a player of that tag waits before connecting.
void ReplyDelay(Exchange& exchange, const Availability& availability) {
    exchange.Reply({{"Duration", availability.QueueFor(exchange.Query("t")).value_or(0)}});
}

}  // namespace

void AddMultiplayerRoutes(Site& site, Admission& admission, std::function<int()> roomPort) {
    using enum Site::Method;
    const Availability& availability = admission.Settings();
    site.Function(Get, "multiplayerCompatible",
                  [&availability](Exchange& exchange) { ReplyCompatibility(exchange, availability); });
    site.Function(Get, "MPDelayDuration", [&availability](Exchange& exchange) { ReplyDelay(exchange, availability); });

    // A guest's answer holds the key to his name, which he shows again for his next ticket.
    const auto admit = [&admission, roomPort = std::move(roomPort)](Exchange& exchange, const std::string& session,
                                                                    const std::string& nickname,
                                                                    const std::string& guestKey) {
        // Checked again for each ticket, because nothing obliges a caller to ask about
        // compatibility first.
        if (!admission.Settings().enabled) throw HttpError{kForbidden, "Multiplayer is switched off on this server."};
        const Ticket ticket = admission.IssueTicket(session, nickname, guestKey, exchange.Address());
        // The port is asked for at each request, not once when the routes are added.
        Json answer = {{"success", true}, {"ticket", ticket.ticket}, {"port", roomPort()}};
        if (!ticket.guestKey.empty()) answer["key"] = ticket.guestKey;
        exchange.Reply(answer);
    };
    // This form sends no session, only a nickname and perhaps a key. The POST form reads all three
    // from its body and refuses a session or nickname that is not a text.
    site.Function(Get, "roomTicket",
                  [admit](Exchange& exchange) { admit(exchange, "", exchange.Query("u"), exchange.Query("k")); });
    site.Function(Post, "roomTicket", [admit](Exchange& exchange) {
        admit(exchange, exchange.Text("session"), exchange.Text("u"), exchange.OptionalText("k"));
    });
}

}  // namespace zt::server
