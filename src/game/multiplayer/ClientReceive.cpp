// What the other players may send, and who may send it. Each row is checked by the inbox before its handler runs.

#include "game/multiplayer/Chat.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientHandle.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "wire/Codec.h"
#include "wire/Names.h"

namespace zt {
namespace {

using net::From;
using net::When;
namespace arg = net::arg;

/// The game's rules and a snapshot of a running game travel as JSON.
constexpr std::size_t kMaxJsonBytes = wire::kMaxTextBytes;

}  // namespace

net::Inbox Client::MakeInbox() {
    std::vector<net::Rule> calls{
        net::Call("ReadyEnabled", From::Master, When::BeforeGame, [this] { ReadyEnabled(); }),
        net::Call("OtherPlayerReady", From::Anyone, When::BeforeGame,
                  [this] {
                      if (service.IsMaster()) OtherPlayerReady();
                  }),
        net::Call("StartGame", From::Master, When::Always, [this] { StartGame(); }),
        net::Call(
            "GetIsTovin", From::Master, When::Always,
            [this](int tovin, int mainPlayer, const std::string& settings) { GetIsTovin(tovin, mainPlayer, settings); },
            arg::Actor{}, arg::Actor{}, arg::Text{kMaxJsonBytes}),
        // A line goes under the name that the room knows the sender by, whatever name it claims.
        net::Call(
            "QEN_Message", From::Anyone, When::InGameOrChat,
            [](const net::Sender& sender, const std::string& /*claimed*/, const std::string& text) {
                ClientHandle::MessageReceive(sender.player.nickname, text);
            },
            arg::Text{net::kMaxNameBytes}, arg::Text{}),
    };

    std::vector<net::Rule> events{
        net::Event(
            NetEvent::kSnapshot, From::Master, When::BeforeGame,
            [this](const std::optional<std::string>& snapshot) { InProgressGame(snapshot); },
            arg::Maybe<arg::Text>{{kMaxJsonBytes}}),
        // Anyone may try; only an administrator succeeds, and the others are reported.
        net::Event(
            NetEvent::kRemoval, From::Anyone, When::Always,
            [this](const net::Sender& sender, const std::optional<std::string>& reason) {
                RemovedBy(sender, reason.value_or(""));
            },
            arg::Maybe<arg::Text>{}),
    };

    std::vector<net::Rule> actions{};

    return net::Inbox(std::move(calls), std::move(events), std::move(actions));
}

net::Sender Client::SenderOf(const RoomPlayer& player) const {
    return {
        .player = player,
        .local = false,
        .master = player.actor == service.Room().master,
        .mainPlayer = Started && player.actor == CurrentActor_HasPingPriority,
        .headTeacher = Started && CurrentActor_Tovin != -1 && player.actor == CurrentActor_Tovin,
        .administrator = std::ranges::find(wire::kAdministratorIds, player.userId) != wire::kAdministratorIds.end()};
}

net::Gates Client::CurrentGates() const {
    return {.started = Started, .chat = static_cast<bool>(Chat::Manager)};
}

}  // namespace zt
