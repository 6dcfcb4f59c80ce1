/*
 * Takes a player from a room ticket, fetched over HTTP, to a seat in a room over the wire
 * transport. `Connect` starts the ticket request; `Poll` takes its answer, opens the transport,
 * collects decoded messages in `queue` and passes each to the `Handle` overload for its type,
 * which updates `state`, `room` and `local` and tells the listener. Operations such as `JoinRoom`
 * check `state`, send a message and leave the outcome to a later `Poll`. `Disconnect` likewise
 * tears down at once but is reported by the next `Poll`, so the owner has to keep polling.
 */
#include "engine/net/RoomClient.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace zt {
namespace {

using enum RoomClientState;

constexpr wire::PeerId kService = 0;
/// What is queued and the farewell take two round trips, some 400 ms over a slow link; this leaves room for a resend
/// of either.
constexpr int kFarewellMs = 1500;

/// A guest has no account's secret to send, and so can also reach a server without a certificate. His key holds no
/// more than his name for the few seconds that a dropped guest's seat is kept.
WebRequest TicketRequest(const RoomClient::Login& login, std::string_view guestKey) {
    const std::string address = login.backend + "roomTicket";
    if (login.session.empty()) {
        std::string query = address + "?u=" + WebRequest::Escape(login.nickname);
        if (!guestKey.empty()) query += "&k=" + WebRequest::Escape(guestKey);
        return WebRequest::Get(query);
    }
    const nlohmann::json body = {{"session", login.session}, {"u", login.nickname}};
    // `dump` would throw on a nickname that is not valid UTF-8; the `replace` handler puts a
    // substitute character there instead. Having a body also marks the request as secret, so
    // `WebRequest` holds it to HTTPS or this machine.
    WebRequest request = WebRequest::Post(address, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    request.SetHeader("Content-Type", "application/json");
    return request;
}

}  // namespace

// Says farewell if a transport is open. No `Poll` follows, so the listener hears nothing of it.
RoomClient::~RoomClient() {
    Disconnect();
}

// True means only that the attempt has begun. A bad address also returns true and is reported by
// the next `Poll`. `state` leaves `Disconnected` before that check because `Disconnect` ignores a
// client that is already disconnected.
bool RoomClient::Connect(Login newLogin) {
    if (state != Disconnected) return false;
    login = std::move(newLogin);
    refusedAdmission.clear();
    local.nickname = login.nickname;
    local.userId = login.userId;
    state = Authenticating;
    if (HostOf(login.backend).empty()) {
        Disconnect(DisconnectCause::ServerAddressInvalid);
    } else {
        const auto key = guestKeys->find(login.nickname);
        ticketRequest.emplace(TicketRequest(login, key != guestKeys->end() ? key->second : "")).Start();
    }
    return true;
}

// Drops everything tied to the connection and stops at `Disconnecting`; `Poll` makes the last step
// to `Disconnected`. A second call before then changes nothing, so the first cause is the one
// reported.
void RoomClient::Disconnect(DisconnectCause newCause) {
    if (state == Disconnected || state == Disconnecting) return;
    // The service keeps the seat of a player who leaves without a cause, so the farewell always names one.
    if (transport) transport->CloseAcknowledged(kService, DisconnectCause::ClientLogic, kFarewellMs);
    transport.reset();
    ticketRequest.reset();
    queue.clear();
    queuePaused = false;
    closedByService.reset();
    ForgetRoom();
    cause = newCause;
    state = Disconnecting;
}

// The order matters: state changes made since the last call are reported first, then the ticket,
// new packets and queued messages are dealt with, and the end of the connection comes last.
void RoomClient::Poll() {
    Report();
    if (ticketRequest && ticketRequest->IsDone()) TakeTicket();
    if (transport) transport->Poll(0, [this](const auto& event) { OnTransportEvent(event); });
    // `queuePaused` is read on each turn because a callback may set it. With a scene change and an
    // event queued, the first turn stores the scene and the second calls `OnFollowScene`; if the
    // listener pauses there, the event stays queued until the scene has loaded.
    while (!queuePaused) {
        if (scenesInStep && std::exchange(sceneToFollow, false)) {
            // Passes a copy, since a callback that leaves the room resets `room.scene`.
            Log::Guarded([this] { listener.OnFollowScene(std::string(room.scene)); });
            continue;
        }
        if (queue.empty()) break;
        // Taken out of the queue before it is handled, because a callback may call `Disconnect`,
        // which clears the queue.
        const wire::ServerMessage message = std::move(queue.front());
        queue.pop_front();
        Log::Guarded([&] { std::visit([this](const auto& content) { Handle(content); }, message); });
    }
    if (closedByService) {
        // Copied because `Disconnect` resets `closedByService`, and the cause is still needed
        // below.
        const DisconnectCause closed = *closedByService;
        Disconnect(closed);
        if (closed == DisconnectCause::CustomAuthenticationFailed && !refusedAdmission.empty()) {
            listener.OnAuthenticationRefused(std::exchange(refusedAdmission, {}));
        }
    }
    if (state == Disconnecting) {
        // Set before the callback, so that the listener can call `Connect` again from
        // `OnDisconnected`.
        state = Disconnected;
        Report();
        listener.OnDisconnected(cause);
    }
}

void RoomClient::Flush() {
    if (transport) transport->Flush();
}

// Turns the backend's answer into an open transport, or into a disconnect that the same `Poll`
// goes on to report.
void RoomClient::TakeTicket() {
    // Moved to a local so that the member is free again before any callback runs.
    const WebRequest request = std::move(*ticketRequest);
    ticketRequest.reset();
    if (!request.WasAnswered()) {
        Log::Warning("No room ticket from " + request.Address() + " | " + request.ErrorText());
        return Disconnect(DisconnectCause::ExceptionOnConnect);
    }
    int port = 0;
    // One handler covers an answer that is not JSON as well as a field that is absent or of the
    // wrong type. An HTTP error status still counts as answered, and its text is read for the
    // backend's message.
    try {
        const auto answer = nlohmann::json::parse(request.Text());
        if (!request.Succeeded()) {
            const std::string message = answer.at("error");
            Disconnect(DisconnectCause::CustomAuthenticationFailed);
            return listener.OnAuthenticationRefused(message);
        }
        ticket = answer.at("ticket");
        port = answer.at("port");
        if (login.session.empty() && answer.contains("key")) (*guestKeys)[login.nickname] = answer.at("key");
    } catch (const nlohmann::json::exception&) {
        return Disconnect(DisconnectCause::ExceptionOnConnect);
    }
    transport = std::make_unique<wire::Transport>();
    if (!transport->Connect(HostOf(login.backend), port)) return Disconnect(DisconnectCause::DnsExceptionOnConnect);
    // The default holds until the welcome, which brings in the timeout chosen through
    // `SetKeepAlive`.
    transport->SetTimeout(kService, wire::kDefaultKeepAliveMs);
    state = Connecting;
    listener.OnAuthenticated();
    Report();
}

// Runs inside `transport->Poll`, so it only notes an ending in `closedByService`. Calling
// `Disconnect` here would destroy the transport in the middle of its own call.
void RoomClient::OnTransportEvent(const wire::Transport::Event& event) {
    using Kind = wire::Transport::Event::Kind;
    if (event.kind == Kind::Connected) {
        Send(wire::Hello{std::exchange(ticket, {}), login.userId, login.region});
    } else if (event.kind == Kind::Closed) {
        // A close without a cause means that the other end fell silent: before the welcome the
        // connection never came about, afterwards it timed out.
        const auto silence = state == Connecting ? DisconnectCause::ExceptionOnConnect : DisconnectCause::ClientTimeout;
        closedByService = event.cause == DisconnectCause::None ? silence : event.cause;
    } else if (!queuePaused || event.reliability == Reliability::Reliable) {
        try {
            queue.push_back(wire::DecodeServerMessage(event.packet));
        } catch (const wire::WireError&) {
            closedByService = DisconnectCause::Exception;
        }
    }
}

// Reports the step from the last reported state to the present one, so quick changes merge:
// `JoinRoom` and `LeaveRoom` between two polls give one report, `InLobby` to `Leaving`.
// `reportedState` is updated before the call, so a nested `Report` does not repeat it.
void RoomClient::Report() {
    if (reportedState != state) listener.OnStateChange(std::exchange(reportedState, state), state);
}

void RoomClient::Handle(const wire::Welcome& welcome) {
    login.region = welcome.region;
    // Has to come before `PublishProfile`, which sends only once `IsConnected` holds.
    state = InLobby;
    transport->SetTimeout(kService, keepAliveMs);
    Send(wire::SetKeepAlive{keepAliveMs});
    if (!local.properties.empty()) PublishProfile();
    Report();
    listener.OnConnectedToMaster();
}

void RoomClient::Handle(const wire::Statistics& update) {
    statistics = update;
    listener.OnStatistics(update);
}

void RoomClient::Handle(const wire::Refusal& refusal) {
    // Before the welcome, it says why the service is about to end the connection.
    if (state == Connecting) {
        refusedAdmission = refusal.message;
        return;
    }
    // Only a refused room operation ends the join. After `LeaveRoom` the state is `Leaving`, and a
    // late refusal does not alter that.
    if (state == Joining && refusal.operation != wire::Operation::Other) state = InLobby;
    Report();
    listener.OnRefused(refusal);
}

void RoomClient::Handle(const wire::RoomJoined& joined) {
    // A join cancelled by `LeaveRoom` may still be answered; the state is then `Leaving`, and the
    // answer must not put the player back in the room.
    if (state != Joining) return;
    room = joined.room;
    local.actor = joined.actor;
    sceneToFollow = !room.scene.empty();
    // Qualified because `InRoom` alone names the member function here.
    state = RoomClientState::InRoom;
    Report();
    if (joined.created) listener.OnCreatedRoom();
    listener.OnJoinedRoom();
}

void RoomClient::Handle(const wire::RoomLeft& /*left*/) {
    state = InLobby;
    Report();
    listener.OnLeftRoom();
}

void RoomClient::Handle(const wire::PlayerEntered& entered) {
    if (!InRoom()) return;
    // Keeps players in ascending order of actor: with 1, 2 and 5 present, 3 goes in before 5.
    room.players.insert(std::ranges::upper_bound(room.players, entered.player.actor, {}, &RoomPlayer::actor),
                        entered.player);
    listener.OnPlayerEntered(entered.player);
}

void RoomClient::Handle(const wire::PlayerChanged& changed) {
    const auto player = std::ranges::find(room.players, changed.player.actor, &RoomPlayer::actor);
    if (player != room.players.end()) *player = changed.player;
}

// Comes twice for a player whose seat was kept; the second time there is nobody to erase, but the
// listener is still told. If master 1 leaves and 2 takes over, the exchange yields 1, which
// differs from 2, so `OnMasterSwitched` comes first and `OnPlayerLeft` second.
void RoomClient::Handle(const wire::PlayerLeft& left) {
    if (!InRoom()) return;
    std::erase_if(room.players, [&](const RoomPlayer& player) { return player.actor == left.player.actor; });
    const bool switched = std::exchange(room.master, left.master) != left.master;
    if (const auto master = FindPlayer(left.master); master && switched) listener.OnMasterSwitched(*master);
    listener.OnPlayerLeft(left.player, left.seatKept);
}

void RoomClient::Handle(const wire::Delivery& delivery) {
    // An unreliable event can overtake the news of its sender's coming, or trail that of its leaving.
    const std::optional<RoomPlayer> sender = FindPlayer(delivery.sender);
    if (!sender) return;
    const wire::Content& content = delivery.content;
    // An empty call name marks an event, which is told apart by its code; `Raise` sends it that
    // way.
    if (content.call.empty()) {
        listener.OnEvent(content.code, content.payload, *sender);
    } else {
        listener.OnCall(content.call, content.payload, *sender);
    }
}

void RoomClient::Handle(const wire::AccessChange& change) {
    if (InRoom()) room.access = change.access;
}

void RoomClient::Handle(const wire::SceneChange& change) {
    if (!InRoom()) return;
    room.scene = change.scene;
    // Set even while scenes are not in step. `Poll` leaves the flag alone until they are, and then
    // follows only the latest scene.
    sceneToFollow = true;
}

void RoomClient::SetKeepAlive(float seconds) {
    const int milliseconds = RoundToInt(seconds * 1000);
    // The exchange comes first so that the value is stored even while offline; the welcome then
    // applies it. 2.5 seconds become 2500 ms, and an unchanged value sends nothing.
    if (std::exchange(keepAliveMs, milliseconds) == milliseconds || !IsConnected()) return;
    transport->SetTimeout(kService, keepAliveMs);
    Send(wire::SetKeepAlive{keepAliveMs});
}

void RoomClient::SetNickname(std::string nickname) {
    local.nickname = std::move(nickname);
    PublishProfile();
}

void RoomClient::SetProperty(const std::string& key, wire::Value value) {
    local.properties[key] = std::move(value);
    PublishProfile();
}

bool RoomClient::CreateRoom(std::string name, const wire::RoomOptions& options) {
    return BeginJoin(wire::CreateRoom{std::move(name), options});
}

bool RoomClient::JoinRoom(std::string name) {
    return BeginJoin(wire::JoinRoom{std::move(name)});
}

bool RoomClient::JoinRandomOrCreateRoom(std::string lobby, const wire::RoomOptions& options) {
    return BeginJoin(wire::JoinRandomRoom{std::move(lobby), options});
}

bool RoomClient::LeaveRoom() {
    if (state != Joining && !InRoom()) return false;
    Send(wire::LeaveRoom{});
    ForgetRoom();
    state = Leaving;
    return true;
}

bool RoomClient::Call(std::string name, Receivers receivers, wire::List arguments) {
    return Relay({receivers, {}, {std::move(name), 0, std::move(arguments)}}, Reliability::Reliable);
}

bool RoomClient::Raise(int code, wire::Value payload, Reliability reliability, Receivers receivers,
                       std::vector<int> actors) {
    // The code travels as one byte, so it must lie within 0 to 255.
    return Relay({receivers, std::move(actors), {"", static_cast<std::uint8_t>(code), std::move(payload)}},
                 reliability);
}

bool RoomClient::SetAccess(const wire::RoomAccess& access) {
    if (!IsMaster() || access.maxPlayers < 1 || access.maxPlayers > wire::kMaxRoomPlayers) return false;
    room.access = access;
    Send(wire::AccessChange{access});
    return true;
}

// Leaves `sceneToFollow` alone, since the master leads the change and has nobody to follow.
bool RoomClient::PublishScene(std::string scene) {
    if (!IsMaster()) return false;
    room.scene = scene;
    Send(wire::SceneChange{std::move(scene)});
    return true;
}

int RoomClient::RoundTripMs() const {
    return IsConnected() ? transport->RoundTripMs(kService) : 0;
}

std::vector<RoomPlayer> RoomClient::OtherPlayers() const {
    std::vector<RoomPlayer> others = room.players;
    std::erase_if(others, [this](const RoomPlayer& player) { return player.actor == local.actor; });
    return others;
}

std::optional<RoomPlayer> RoomClient::FindPlayer(int actor) const {
    const auto player = std::ranges::find(room.players, actor, &RoomPlayer::actor);
    if (player == room.players.end()) return std::nullopt;
    return *player;
}

bool RoomClient::BeginJoin(const wire::ClientMessage& message) {
    if (state != InLobby) return false;
    // Sent before the state changes, so that an exception on the way leaves the client in the
    // lobby.
    Send(message);
    state = Joining;
    return true;
}

bool RoomClient::Relay(const wire::Relay& relay, Reliability reliability) {
    if (!InRoom()) return false;
    Send(relay, reliability);
    // The sender's own copy skips the queue, even a paused one. It comes after `Send`, so a value
    // that cannot travel throws before any callback runs.
    if (relay.receivers == Receivers::All) Handle(wire::Delivery{local.actor, relay.content});
    return true;
}

// Also updates the player's own entry in `room.players`. Outside a room that list is empty and
// only `local` keeps the change, which `Welcome` publishes later if there are properties.
void RoomClient::PublishProfile() {
    Handle(wire::PlayerChanged{local});
    if (IsConnected()) Send(wire::SetProfile{local.nickname, local.properties});
}

// Needs a transport. Callers ensure it by checking for a state from `InLobby` to `Leaving`, or by
// answering an event of the transport itself.
void RoomClient::Send(const wire::ClientMessage& message, Reliability reliability) {
    transport->Send(kService, wire::Encode(message), reliability);
}

void RoomClient::ForgetRoom() {
    room = {};
    local.actor = 0;
    sceneToFollow = false;
}

}  // namespace zt
