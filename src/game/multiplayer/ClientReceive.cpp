// What the other players may send, and who may send it. Each row is checked by the inbox before its handler runs.

#include "game/events/RandomEvent.h"
#include "game/multiplayer/Chat.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/ClientHandle.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Item.h"
#include "wire/Codec.h"
#include "wire/Names.h"

namespace zt {
namespace {

using net::From;
using net::When;
namespace arg = net::arg;
namespace field = net::field;
namespace handle = ClientHandle;

/// The game's rules and a snapshot of a running game travel as JSON.
constexpr std::size_t kMaxJsonBytes = wire::kMaxTextBytes;

const arg::Text kName{net::kMaxNameBytes};
const arg::Int kItemId{0, kItemCount - 1};
/// The doctor's looks count up to -1, his states from 0; the principal's detention is 0.
const arg::Int kCharacterState{-3, 8};
const arg::Int kSeconds{0, std::numeric_limits<int>::max()};

/// A field naming a player, a door or an item may be wrong; the handler logs it in the words the log has always used.
const field::Maybe<field::Int> kNumberField{};
/// Where a noise is heard when its place does not arrive whole.
const field::Vector kNoiseField{{5, 1.64f, 125}};
/// A notebook count beyond any school, which only respawning could reach.
constexpr int kMostNotebookCount = 9999;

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
        // The claimed user id must be the sender's own; the nickname is the room's, whatever the text says.
        net::Call(
            "QEN_Action", From::Anyone, When::InGame,
            [this](const net::Sender& sender, const std::string& action, const std::string& userId,
                   const std::string&) {
                if (userId != sender.player.userId) return false;
                inbox.Action(action, sender);
                return true;
            },
            arg::Text{}, kName, arg::Or<arg::Text>{kName, ""}),
        net::Call("QEN_PlayAudio", From::Anyone, When::InGame, handle::PlaySound, kName, kName),
        net::Call("QEN_StartJumprope", From::Anyone, When::Always, handle::StartJumprope, arg::Actor{}),
        net::Call("QEN_EndJumprope", From::Anyone, When::Always, handle::EndJumprope, arg::Flag{}),
        net::Call("QEN_RandomEvent", From::MainPlayer, When::InGame, handle::OnRandomEvent,
                  arg::Int{0, RandomEvent::kCount - 1}),
        net::Call("StateCharacterSet", From::Anyone, When::Always, handle::CharacterState, kName, kCharacterState),
        net::Call("ItemDropped", From::Anyone, When::Always, handle::ItemDropped, kItemId, arg::Position{}),
        // Whether the rider is the head teacher is the room's to say, not the sender's.
        net::Call(
            "OnElevatorEvent", From::Anyone, When::Always,
            [](const net::Sender& sender, bool up, bool cooldown, bool tovin) {
                if (tovin != sender.headTeacher) return false;
                handle::OnElevatorEventFromPlayer(up, cooldown, tovin);
                return true;
            },
            arg::Flag{}, arg::Flag{}, arg::Flag{}),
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
        net::Event(NetEvent::kPlayerPose, From::Anyone, When::InGame, handle::PlayerMovement, arg::Position{},
                   arg::Angles{}),
        net::Event(NetEvent::kCharacterPose, From::HeadTeacherOrMain, When::InGame, handle::NPCMovement, kName,
                   arg::Position{}, arg::Angles{}),
        net::Event(
            NetEvent::kNamedPlayerPose, From::Anyone, When::InGame,
            [](const net::Sender& sender, const std::string&, const std::string& userId, Vec3 position, Vec3 rotation) {
                return handle::OtherPlayerMovement(sender, userId, position, rotation);
            },
            kName, kName, arg::Position{}, arg::Angles{}),
        net::Event(NetEvent::kRetarget, From::Anyone, When::InGame, handle::Retarget, kName, arg::Position{}),
        net::Event(NetEvent::kDoctorAnimation, From::MainPlayer, When::InGame, handle::DoctorAnimation, kName,
                   arg::Int{}, kName, arg::Setting{}),
        net::Event(NetEvent::kAlarmPlaced, From::Anyone, When::InGame, handle::AlarmPlaced, arg::Position{}),
        net::Event(NetEvent::kAlarmWound, From::Anyone, When::InGame, handle::AlarmWound, kSeconds, arg::Position{}),
    };

    // In the order in which they are tried; no verb begins another.
    std::vector<net::Rule> actions{
        net::Action("apple", From::Anyone, handle::Apple),
        net::Action("quarter", From::Anyone, handle::Quarter),
        net::Action("end", From::Anyone, handle::End),
        net::Action("vudi.summon", From::Anyone, handle::VudiSummon),
        net::Action("vudi.happy", From::MainPlayer, handle::VudiHappy),
        net::Action("captured.end", From::Anyone, handle::CapturedEnd),
        // One fixed text, whose numbers are not read.
        net::Action(
            "teleport:", From::Anyone, [](const auto&, const auto&) { handle::Teleport(); },
            field::Maybe<field::Word>{}, field::Maybe<field::Word>{}),
        net::Action("hear:", From::Anyone, handle::Hear, kNoiseField),
        net::Action("WOHOO:", From::Anyone, handle::Whistle, kNoiseField),
        net::Action("soda:", From::Anyone, handle::Soda, field::Vector{}, field::Vector{}),
        net::Action("chalkcloud:", From::Anyone, handle::ChalkCloud, field::Vector{}),
        net::Action("zuriz_spawngum:", From::MainPlayer, handle::ZurizSpawnGum, field::Vector{}, field::Vector{}),
        net::Action("gumhit:npc:", From::Anyone, handle::GumHitCharacter, field::Word{}),
        net::Action("gumhit:player:", From::Anyone, handle::GumHitPlayer, kNumberField),
        net::Action("item:", From::Anyone, handle::ItemTaken, field::Vector{}, field::Word{}),
        net::Action("bully:", From::Anyone, handle::Bully, field::Point{}),
        net::Action("notebook:", From::Anyone, handle::Notebook, field::Word{},
                    field::Maybe<field::Int>{{0, kMostNotebookCount}}, field::Flag{}),
        net::Action("exit:", From::Anyone, handle::Exit, field::Word{}),
        net::Action("select:", From::Anyone, handle::Select, field::Maybe<field::Int>{{0, kItemCount - 1}}),
        net::Action("captured:", From::Anyone, handle::Captured, kNumberField),
        net::Action("escaped:", From::Anyone, handle::Escaped, kNumberField),
        net::Action("lock:", From::Anyone, handle::Lock, kNumberField),
        net::Action("lock_dark:", From::Anyone, handle::LockDark, kNumberField),
        net::Action("window:", From::Anyone, handle::Window, kNumberField),
        net::Action("antihearing:", From::Anyone, handle::AntiHearing, kNumberField),
        net::Action("mathmachine:", From::Anyone, handle::MathMachineSolved, kNumberField),
        net::Action("squish:", From::Anyone, handle::Squish, field::Word{}),
        net::Action("squish_player:", From::Anyone, handle::SquishPlayer, kNumberField),
        net::Action("anger:", From::Anyone, handle::Anger, field::Maybe<field::Number>{}),
        net::Action("tempanger:", From::Anyone, handle::TempAnger, field::Maybe<field::Number>{}),
    };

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
