/*
 * Turns the cause of a disconnect into text, in a technical wording for the log and a simple one
 * for the player. Both lookups go the same way: a customerrormessage wins, then the table row at
 * the cause's number, then the bare name or number. Nothing here clears customerrormessage, so
 * while it is set it answers for every cause.
 */
#include "engine/base/Strings.h"
#include "game/multiplayer/Client.h"

namespace zt {
namespace {

// The views point at string literals, which live as long as the program, so rows can be constexpr
// and be handed out by pointer. The rows must stand in the order of the DisconnectCause values,
// since position alone picks them; the name inside is not compared.
struct Texts {
    std::string_view name;
    std::string_view technical;  ///< For the log.
    std::string_view simple;     ///< For the player.
};

/// By cause, from 0.
constexpr std::array<Texts, static_cast<size_t>(DisconnectCause::Last) + 1> kTexts = {{
    {"None", "", ""},
    {"ExceptionOnConnect", "The server could not be reached when connecting.",
     "The server you tried to connect is unavailable. Please report a bug with this issue."},
    {"DnsExceptionOnConnect", "The server's name could not be resolved when connecting.",
     "An error occurred with the DNS resolution. Please check your settings or report a bug."},
    {"ServerAddressInvalid", "The server's address is not valid.",
     "This wasn't supposed to happen. Click on this error and report a bug."},
    {"Exception", "The connection failed on this machine.",
     "Your network is unstable and had to be disconnected. Please attempt to rejoin."},
    {"ServerTimeout", "The server stopped hearing from this machine in time.",
     "Server connection had issues, and you had to be disconnected. We're sorry for the inconvenience."},
    {"ClientTimeout", "This machine stopped hearing from the server in time.",
     "Unfortunately, we had to disconnect you due to bad connection. Please check your connection."},
    {"DisconnectByServerLogic", "The room's rules ended the connection.", "The server has disconnected you."},
    {"DisconnectByServerReasonUnknown", "The server ended the connection without giving a reason.",
     "The server has unexpectedly disconnected you. Please report a bug."},
    {"InvalidAuthentication", "The server did not accept this game's credentials.",
     "OH NO! REPORT THIS BUG NOW: Connection to our provider had invalid credentials."},
    {"CustomAuthenticationFailed", "The account server did not vouch for this player.",
     "We were unable to authenticate you. Please try again or restart your game."},
    {"AuthenticationTicketExpired", "The ticket for the room service was no longer valid.",
     "Your ticket to multiplayer has expired. Please re-enter the mode to get your new ticket."},
    {"MaxCcuReached", "The server holds as many players as it may.",
     "Wowie! We have too many players online. Come back later when the player count drops, or try again now."},
    {"InvalidRegion", "The region asked for is not served.",
     "Unfortunately, your region is unable to play multiplayer due to our connection provider. We're sorry!"},
    {"OperationNotAllowedInCurrentState", "The server refused a request that the connection's state does not allow.",
     "Whoa there! You're not allowed to do that. If you're confused, check your logs and report a bug."},
    {"DisconnectByClientLogic", "This machine ended the connection.", "You disconnected from the game."},
    {"DisconnectByOperationLimit", "This machine sent more than the server accepts.",
     "Apparently, we sent too many data that the server couldn't handle and had to disconnect you. Please report "
     "this bug."},
    {"DisconnectMessage", "The server sent a message that ended the connection.",
     "Uh oh! We received a disconnect message. Check your logs for more info."},
}};

// Null for a value outside the table. The cast to size_t turns a negative cause into a huge index,
// so the one comparison rejects both ends.
const Texts* TextsOf(DisconnectCause cause) {
    const auto index = static_cast<size_t>(cause);
    return index < kTexts.size() ? &kTexts[index] : nullptr;
}

// A cause past the table is shown as its number, so 40 would give "40".
std::string NameOf(DisconnectCause cause) {
    const Texts* texts = TextsOf(cause);
    return texts ? std::string(texts->name) : std::to_string(static_cast<int>(cause));
}

}  // namespace

// None has a row with empty texts, so it is left out here and answers with its name, "None",
// instead of a blank message.
std::string Client::GetFailedMessage(DisconnectCause cause) const {
    if (!customerrormessage.empty()) return customerrormessage;
    const Texts* texts = TextsOf(cause);
    if (texts && cause != DisconnectCause::None) return std::string(texts->technical);
    return NameOf(cause);
}

// For None this gives "None: Click on this error to learn more."; for a cause outside the table
// the number stands in front.
std::string Client::GetSimplifedMessage(DisconnectCause cause) const {
    if (!customerrormessage.empty()) return customerrormessage;
    const Texts* texts = TextsOf(cause);
    if (texts && cause != DisconnectCause::None) return std::string(texts->simple);
    return NameOf(cause) + ": Click on this error to learn more.";
}

}  // namespace zt
