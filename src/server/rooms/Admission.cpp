#include "server/rooms/Admission.h"

namespace zt::server {

std::string Identity::Nickname() const {
    return guest ? std::string(wire::kGuestMark) + name : name;
}

std::string Admission::IssueTicket(std::string_view sessionId, std::string_view nickname) {
    if (!sessionId.empty()) {
        const auto account = accounts.FindBySession(sessionId);
        if (!account) throw std::invalid_argument("Your session has expired. Please login again.");
        return tickets.Issue({account->name, false});
    }
    if (nickname.starts_with(wire::kGuestMark)) nickname.remove_prefix(wire::kGuestMark.size());
    if (!wire::IsValidName(nickname)) throw std::invalid_argument("That nickname cannot be used.");
    if (accounts.Find(nickname)) {
        throw std::invalid_argument("That nickname belongs to an account. Login, or choose another one.");
    }
    return tickets.Issue({std::string(nickname), true});
}

bool Admission::MayUseNickname(const Identity& identity, std::string_view nickname) {
    if (nickname == identity.Nickname()) return true;
    if (!identity.guest || !nickname.starts_with(wire::kGuestMark)) return false;
    nickname.remove_prefix(wire::kGuestMark.size());
    return wire::IsValidName(nickname) && !accounts.Find(nickname);
}

}  // namespace zt::server
