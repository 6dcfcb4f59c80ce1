/*
 * Keeps the seats of one room and passes messages between the players in them. Join fills a seat,
 * Leave empties it or keeps it for a while, and EverySecond clears kept seats whose time is up and
 * starts a new second of traffic shares. A seat without a peer is a kept one and gets no messages.
 * One connected player is the master, who alone may change the room or start a game. Requests that
 * break a rule are thrown back as Refused, and the class takes no lock of its own.
 */
#include "server/rooms/Room.h"

#include <algorithm>

namespace zt::server {
namespace {

using wire::Receivers;
using wire::RefusalCode;

constexpr int kMaxTimeToLiveMs = 60'000;
/// What a sender may send one receiver reliably in a second while that receiver's link falls behind: far more than a
/// player sends another in play, and far less than a poor link carries.
constexpr std::size_t kShareBytes = 16 * 1024;
constexpr std::size_t kMaxLabelBytes = 64;
constexpr const char* kClosedText = "This room is closed.";
constexpr const char* kStartedText =
    "Unable to join this in-progress game. Check with the host to see if you're allowed.";

/// The calls that start a game, and the event that hands it to a latecomer.
constexpr std::array<std::string_view, 3> kMasterCalls = {"ReadyEnabled", "StartGame", "GetIsTovin"};
constexpr std::uint8_t kMasterEvent = 30;

// Content without a call name is judged by its event code, and a named call by its name alone.
bool IsMasterOnly(const wire::Content& content) {
    if (content.call.empty()) return content.code == kMasterEvent;
    return std::ranges::find(kMasterCalls, content.call) != kMasterCalls.end();
}

void CheckLabel(const std::string& label) {
    if (label.size() > kMaxLabelBytes) throw Refused{RefusalCode::Invalid, "That name is too long."};
}

void CheckAccess(const wire::RoomAccess& access) {
    if (access.maxPlayers < 1 || access.maxPlayers > wire::kMaxRoomPlayers) {
        throw Refused{RefusalCode::Invalid, "A room holds 1 to 16 players."};
    }
}

}  // namespace

// The requested time is forced into range and not refused: 90,000 ms becomes 60,000 and a negative
// value 0, which keeps no seats. Bad labels or access settings throw, so no room comes to exist.
Room::Room(wire::Transport& transport, std::string name, std::string lobby, const wire::RoomOptions& options)
    : transport(transport),
      timeToLive(std::clamp(options.playerTimeToLiveMs, 0, kMaxTimeToLiveMs)),
      publishUserIds(options.publishUserIds) {
    CheckLabel(name);
    CheckLabel(lobby);
    CheckAccess(options.access);
    info.name = std::move(name);
    info.lobby = std::move(lobby);
    info.access = options.access;
}

int Room::Join(wire::PeerId peer, wire::Player player, const std::string& owner) {
    // Actor numbers start at 1 and lastActor never goes back, so 0 means nobody has joined yet.
    // The first player thus gets in even when the room was set up as closed.
    const bool created = lastActor == 0;
    // Once the master has taken the room into a game, that is why it is closed.
    if (!created && !info.access.open) {
        throw Refused{RefusalCode::RoomClosed, info.scene.empty() ? kClosedText : kStartedText};
    }
    // A seat with the same user id is taken over with its actor number, even in a full room,
    // though not in a closed one. The owner is not compared here; HoldsForAnother answers that.
    const auto kept = std::ranges::find(seats, player.userId, [](auto& seat) { return seat.second.player.userId; });
    if (kept == seats.end() && IsFull()) throw Refused{RefusalCode::RoomFull, "This room is full."};

    const int actor = player.actor = kept == seats.end() ? ++lastActor : kept->first;
    const Seat& seat = seats[actor] = Seat{std::move(player), owner, peer};
    // Master 0 means none, as in a new room or after the last connected player has gone.
    if (info.master == 0) info.master = actor;

    wire::RoomJoined joined{info, actor, created};
    // The newcomer's own seat is already filled, so the list includes him. Kept seats are left
    // out.
    for (const auto& [number, other] : seats) {
        if (other.peer) joined.room.players.push_back(Published(other));
    }
    transport.Send(peer, Encode(wire::ServerMessage(std::move(joined))), wire::Reliability::Reliable);
    TellOthers(actor, wire::PlayerEntered{Published(seat)});
    return actor;
}

void Room::Leave(int actor, bool dropped) {
    Seat& seat = seats.at(actor);
    // Cleared first, so that neither the search for an heir nor TellOthers counts the leaver as
    // connected.
    seat.peer.reset();
    seat.keptUntil = Clock::now() + timeToLive;
    if (info.master == actor) {
        const auto heir = std::ranges::find_if(seats, [](auto& other) { return other.second.peer.has_value(); });
        // With nobody connected the master becomes 0, and the next to join takes over.
        info.master = heir == seats.end() ? 0 : heir->first;
    }
    const bool seatKept = dropped && timeToLive.count() > 0;
    TellOthers(actor, wire::PlayerLeft{Published(seat), seatKept, info.master});
    // Comes last because the message above is still built from this seat.
    if (!seatKept) seats.erase(actor);
}

void Room::EverySecond() {
    // Starting afresh on each call is what makes kShareBytes an amount per second.
    shares.clear();
    const auto now = Clock::now();
    for (auto next = seats.begin(); next != seats.end();) {
        // The iterator moves on before Leave erases the seat, which would invalidate it. The
        // others hear of this player a second time, now with the seat given up.
        const auto& [actor, seat] = *next++;
        if (!seat.peer && seat.keptUntil <= now) Leave(actor, false);
    }
}

void Room::SetProfile(int actor, const wire::SetProfile& profile) {
    Seat& seat = seats.at(actor);
    // Only the nickname and properties are taken over. The user id stays, since Join finds a
    // returning player by it.
    seat.player.nickname = profile.nickname;
    seat.player.properties = profile.properties;
    TellOthers(actor, wire::PlayerChanged{Published(seat)});
}

void Room::Relay(int sender, wire::Relay relay, wire::Reliability reliability) {
    if (IsMasterOnly(relay.content)) RequireMaster(sender);
    // Others and All both skip the sender; AllViaServer sends him his own message back. Master and
    // Actors may include him as well.
    const auto isAddressed = [&](int actor) {
        switch (relay.receivers) {
            case Receivers::Others:
            case Receivers::All: return actor != sender;
            case Receivers::AllViaServer: return true;
            case Receivers::Master: return actor == info.master;
            case Receivers::Actors: return std::ranges::find(relay.actors, actor) != relay.actors.end();
        }
        return false;
    };
    // Encoded once for all receivers. The content is moved out here, so the master check has to
    // come before this line.
    const wire::Bytes packet = Encode(wire::ServerMessage(wire::Delivery{sender, std::move(relay.content)}));
    bool withheld = false;
    receivers.clear();
    for (const auto& [actor, seat] : seats) {
        if (!seat.peer || !isAddressed(actor)) continue;
        if (MayReach(sender, actor, *seat.peer, packet.size(), reliability)) {
            receivers.push_back(*seat.peer);
        } else {
            withheld = true;
        }
    }
    transport.Send(receivers, packet, reliability);
    // Everyone within reach has already been served by now, so the refusal does not mean that
    // nobody got the message. Withheld unreliable messages are dropped without a word.
    if (withheld && reliability == wire::Reliability::Reliable) {
        throw Refused{RefusalCode::Overloaded, "Another player cannot take in so much so fast."};
    }
}

bool Room::MayReach(int sender, int receiver, wire::PeerId peer, std::size_t bytes, wire::Reliability reliability) {
    // A flood must cost its sender and not its receiver, whom the backlog limit would otherwise drop: a receiver who
    // falls behind takes no poses, which would be stale by the time they arrived, and from each sender only his share.
    if (reliability == wire::Reliability::Unreliable) return !transport.IsCongested(peer);
    // Counted for each pair of sender and receiver, so one player's flood does not use up
    // another's share.
    std::size_t& share = shares[{sender, receiver}];
    share += bytes;
    // Up to 16,384 bytes pass even on a congested link: 10,000 and then 6,000 get through, but
    // another 1,000 make 17,000 and pass only while the link is not congested.
    return share <= kShareBytes || !transport.IsCongested(peer);
}

void Room::Change(int actor, const wire::AccessChange& change) {
    RequireMaster(actor);
    // Both checks come before the assignment, so a refused change leaves the room as it was.
    // Lowering the maximum unseats nobody.
    CheckAccess(change.access);
    info.access = change.access;
    TellOthers(actor, change);
}

void Room::Change(int actor, const wire::SceneChange& change) {
    RequireMaster(actor);
    CheckLabel(change.scene);
    // Join reads this too: in a closed room, a scene that is not empty changes the refusal to the
    // one about a game in progress.
    info.scene = change.scene;
    TellOthers(actor, change);
}

int Room::PlayerCount() const {
    // Kept seats do not count, so this can be 0 while seats still wait for their players.
    return static_cast<int>(std::ranges::count_if(seats, [](auto& seat) { return seat.second.peer.has_value(); }));
}

bool Room::Matches(const wire::JoinRandomRoom& wish) const {
    // The size must be equal, not merely sufficient: a wish for 4 players does not match a room
    // for 8.
    return info.lobby == wish.lobby && info.access.maxPlayers == wish.options.access.maxPlayers && info.access.open &&
           info.access.visible && !IsFull();
}

bool Room::HoldsForAnother(const std::string& userId, const std::string& owner) const {
    // False for the owner's own seat, so that he can come back to it.
    return std::ranges::any_of(
        seats, [&](auto& seat) { return seat.second.player.userId == userId && seat.second.owner != owner; });
}

wire::Player Room::Published(const Seat& seat) const {
    // Works on a copy, because the seat must keep the user id that is blanked for the other
    // players.
    wire::Player player = seat.player;
    if (!publishUserIds) player.userId.clear();
    return player;
}

void Room::RequireMaster(int actor) const {
    if (actor != info.master) throw Refused{RefusalCode::NotMaster, "Only the room's host may do that."};
}

void Room::TellOthers(int actor, const wire::ServerMessage& message) {
    // The same list serves Relay, so its contents last only until the next send.
    receivers.clear();
    for (const auto& [other, seat] : seats) {
        if (seat.peer && other != actor) receivers.push_back(*seat.peer);
    }
    transport.Send(receivers, Encode(message), wire::Reliability::Reliable);
}

}  // namespace zt::server
