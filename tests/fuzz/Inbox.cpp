// Covers: game/multiplayer/Inbox.cpp wire/Codec.cpp
#include "game/multiplayer/Inbox.h"

#include <cmath>
#include <cstdlib>

#include "wire/Codec.h"

namespace {

using namespace zt;
using net::From;
using net::When;

// Ending the process is what makes libFuzzer report the input. Unlike assert, this check also
// works in builds that define NDEBUG.
void Require(bool holds) {
    if (!holds) std::abort();
}

// The limit is inclusive: a component of exactly kWorldLimit or its negative passes.
void RequireWithin(Vec3 vector) {
    for (int i = 0; i < 3; ++i) Require(std::isfinite(vector[i]) && std::abs(vector[i]) <= net::kWorldLimit);
}

/// One rule of every kind, whose handlers check that nothing out of its kind's range ever reaches them. The calls'
/// names and the events' codes are the bytes' own, so that mutation finds them.
net::Inbox MakeInbox() {
    // After an optional leading Sender, handler parameters pair with the trailing descriptors in
    // order: Int{-3, 9} feeds number, Number{0, 50} feeds real. Change a descriptor's range and
    // the handler's check together.
    std::vector<net::Rule> calls{
        net::Call(
            "a", From::Anyone, When::Always,
            [](int number, float real, Vec3 position, Vec3 angles, const std::string& text, bool) {
                Require(number >= -3 && number <= 9);
                Require(std::isfinite(real) && real >= 0 && real <= 50);
                RequireWithin(position);
                for (int i = 0; i < 3; ++i) Require(std::isfinite(angles[i]));
                Require(text.size() <= 16);
            },
            net::arg::Int{-3, 9}, net::arg::Number{0, 50}, net::arg::Position{}, net::arg::Angles{}, net::arg::Text{16},
            net::arg::Flag{}),
        net::Call(
            "b", From::Master, When::InGame,
            [](const net::Sender& sender, int actor, const wire::Value& setting,
               const std::optional<std::string>& text) {
                Require(sender.master && actor >= -1);
                // A float can be NaN or infinite, so it needs this test; a setting holding another
                // type passes unexamined.
                if (const float* number = setting.If<float>()) Require(std::isfinite(*number));
                Require(!text || text->size() <= net::kMaxTextBytes);
            },
            net::arg::Actor{}, net::arg::Setting{}, net::arg::Maybe<net::arg::Text>{}),
    };
    std::vector<net::Rule> events{
        net::Event(
            1, From::Anyone, When::InGame, [](Vec3 position) { RequireWithin(position); }, net::arg::Position{}),
        net::Event(
            2, From::MainPlayer, When::InGame,
            [](const std::string& name, Vec3 position, Vec3) {
                Require(name.size() <= net::kMaxNameBytes);
                RequireWithin(position);
            },
            net::arg::Text{net::kMaxNameBytes}, net::arg::Position{}, net::arg::Angles{}),
    };
    // Actions are matched on text and take no When, so the gates play no part in them.
    std::vector<net::Rule> actions{
        net::Action(
            "p:", From::Anyone,
            [](const std::string& name, int count, bool, Vec3 place, const std::optional<float>& value) {
                Require(!name.empty() && name.size() <= net::kMaxNameBytes);
                Require(count >= 0 && count <= 99);
                RequireWithin(place);
                // An absent value is acceptable; a present one must lie within the same 50 either
                // way that its field declares.
                Require(!value || (std::isfinite(*value) && std::abs(*value) <= 50));
            },
            net::field::Word{}, net::field::Int{0, 99}, net::field::Flag{}, net::field::Vector{{5, 1, 2}},
            net::field::Maybe<net::field::Number>{{-50, 50}}),
        net::Action("q", From::HeadTeacher, [](const net::Sender& sender) { Require(sender.headTeacher); }),
    };
    return net::Inbox(std::move(calls), std::move(events), std::move(actions));
}

}  // namespace

/// Whatever a peer sends: the service's delivery of a call, an event or a text action, from a sender whose roles the
/// first byte chooses.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Built once and shared by the inputs of a run, so state the inbox keeps carries over from one
    // input to the next.
    static net::Inbox inbox = MakeInbox();
    // Without a first byte there are no roles, and size - 1 below would wrap around to a huge
    // length.
    if (size < 1) return 0;
    const std::uint8_t roles = bytes[0];
    // The low three bits give an actor from 0 to 7, and the next four are flags. For example, 74
    // is 64 + 8 + 2: actor 2, master, game started. The top bit is ignored.
    net::Sender sender{.player = {.actor = roles & 7},
                       .master = (roles & 8) != 0,
                       .mainPlayer = (roles & 16) != 0,
                       .headTeacher = (roles & 32) != 0};
    const net::Gates gates{.started = (roles & 64) != 0};
    wire::ServerMessage message;
    try {
        message = wire::DecodeServerMessage({bytes + 1, size - 1});
    } catch (const wire::WireError&) {
        // Bytes that are no server message are tried as a text action, so mutation reaches that
        // parser without first forming a valid packet.
        inbox.Action(std::string_view(reinterpret_cast<const char*>(bytes + 1), size - 1), sender);
        return 0;
    }
    if (const auto* delivery = std::get_if<wire::Delivery>(&message)) {
        const wire::Content& content = delivery->content;
        // An empty call name means that the delivery is an event, identified by its code.
        if (content.call.empty()) {
            inbox.Event(content.code, content.payload, sender, gates);
        } else {
            // The same name goes to both parsers, since a delivered call may also be spelled like
            // a text action.
            inbox.Call(content.call, content.payload, sender, gates);
            inbox.Action(content.call, sender);
        }
    }
    return 0;
}
