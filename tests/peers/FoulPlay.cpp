#include "peers/FoulPlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "wire/Names.h"

namespace zt::hostile {
namespace {

using wire::Float3;
using wire::List;
using wire::Value;

/// The wire carries no number that is not finite: these are the largest it does.
constexpr float kHuge = std::numeric_limits<float>::max();
/// Stands in an encoded packet for a number that the encoder would refuse.
constexpr float kMarker = 1234.5f;
/// Where the poses circle: the hall in front of the start room.
constexpr Float3 kHall = {5, 4, 60};
constexpr float kRingRadius = 10;
constexpr int kStepsPerRing = 120;
/// Far longer than any text of the game, and short enough that a round stays a trickle on a poor link: a flood is
/// another attack. One action a round is as long as the wire allows.
constexpr std::size_t kLongText = 2048;

/// A call or an event with the arguments an honest sender gives it.
struct Shape {
    std::string call;
    std::uint8_t code = 0;
    List arguments;
};

/// What stands in for one honest argument.
std::vector<Value> WrongValues(const Value& honest) {
    std::vector<Value> wrong{
        Value(),
        Value(kHuge),
        Value(-kHuge),
        Value(Float3{kHuge, -kHuge, kHuge}),
        Value(Float3{std::numeric_limits<float>::denorm_min(), 0, -0.0f}),
        Value(Float3{1e9f, 1e9f, -1e9f}),
        Value(std::string(kLongText, 'W')),
        Value(std::numeric_limits<std::int32_t>::max()),
        Value(std::numeric_limits<std::int32_t>::min()),
        Value(List{List{Value("deep")}}),
    };
    // And one of another type that reads the same to a careless eye.
    if (honest.If<std::string>()) wrong.emplace_back(7);
    if (honest.If<std::int32_t>()) wrong.emplace_back("7");
    if (honest.If<bool>()) wrong.emplace_back(1);
    if (honest.If<Float3>()) wrong.emplace_back(List{Value(1.0f), Value(2.0f), Value(3.0f)});
    return wrong;
}

/// Each shape left out, emptied, cut short, overfilled, and with each argument replaced by each wrong value.
void Spoil(const Shape& shape, std::vector<wire::Content>& out) {
    const auto add = [&](Value payload) { out.push_back({shape.call, shape.code, std::move(payload)}); };
    add(Value());
    add(List{});
    if (!shape.arguments.empty()) add(List(shape.arguments.begin(), shape.arguments.end() - 1));
    List overfilled = shape.arguments;
    for (int extra = 0; extra < 3; ++extra) overfilled.emplace_back(extra);
    add(overfilled);
    add(List(wire::kMaxEntries, Value("many")));
    for (std::size_t index = 0; index < shape.arguments.size(); ++index) {
        for (Value& wrong : WrongValues(shape.arguments[index])) {
            List arguments = shape.arguments;
            arguments[index] = std::move(wrong);
            add(std::move(arguments));
        }
    }
}

/// The verbs of the text actions, each with fields that an honest sender could give.
std::vector<std::string> HonestActions(const Stage& stage) {
    const std::string victim = std::to_string(stage.victim.actor);
    return {
        "apple",
        "quarter",
        "end",
        "vudi.summon",
        "vudi.happy",
        "captured.end",
        "teleport:5,1.64,125:vudi",
        "hear:10,4,100",
        "WOHOO:10,4,100",
        "soda:10,4,100:0,90,0",
        "chalkcloud:10,4,100",
        "zuriz_spawngum:10,4,100:0,90,0",
        "gumhit:npc:Tovin",
        "gumhit:player:" + victim,
        "item:10,4,100:Pickup_Soda",
        "bully:10,4,100",
        "notebook:MathNotebook:3:false",
        "exit:Exit1",
        "select:4",
        "captured:" + victim,
        "escaped:" + victim,
        "lock:0",
        "lock_dark:0",
        "window:0",
        "antihearing:0",
        "mathmachine:0",
        "squish:Tovin",
        "squish_player:" + victim,
        "anger:0.5",
        "tempanger:0.5",
    };
}

/// What stands in for the fields of an action.
const std::vector<std::string> kWrongFields = {
    "nan",
    "inf",
    "-inf",
    "1e39",
    "-99999999999",
    "",
    std::string(kLongText, '9'),
    "1e9,1e9,1e9",
    "nan,nan,nan",
    "inf,-inf,0",
    "0x10,0b1,--1",
    std::string(kLongText, ','),
};

void SpoilActions(const Stage& stage, std::vector<wire::Content>& out) {
    const auto action = [&](std::string text, const std::string& userId, const std::string& nickname) {
        out.push_back({"QEN_Action", 0, List{Value(std::move(text)), Value(userId), Value(nickname)}});
    };
    for (const std::string& honest : HonestActions(stage)) {
        // Under the victim's id, in both forms of the call.
        action(honest, stage.victim.userId, stage.victimMark);
        out.push_back({"QEN_Action", 0, List{Value(honest), Value(stage.victim.userId)}});
        // Under the peer's own id, with fields that no honest sender writes.
        const auto colon = honest.find(':');
        if (colon == std::string::npos) continue;
        const std::string verb = honest.substr(0, colon + 1);
        for (const std::string& fields : kWrongFields) action(verb + fields, stage.userId, stage.nickname);
        action(honest + ":x:x:x:x:x:x:x:x", stage.userId, stage.nickname);
        action(verb + std::string(kLongText, '1'), stage.userId, stage.nickname);
    }
    action("select:" + std::string(wire::kMaxTextBytes - 16, '1'), stage.userId, stage.nickname);
    // Naming another player as if he had sent it himself.
    const std::string victim = std::to_string(stage.victim.actor);
    for (const char* verb : {"captured:", "escaped:", "squish_player:", "gumhit:player:"})
        action(verb + victim, stage.userId, stage.nickname);
    // And no user id at all, or one of an administrator's.
    action("captured.end", "", stage.nickname);
    action("end", std::string(wire::kAdministratorIds[0]), "Oskaro");
}

}  // namespace

std::vector<wire::Content> FoulMessages(const Stage& stage) {
    const Float3 place = kHall;
    const Float3 turn = {0, 90, 0};
    const Value victim(stage.victim.actor);
    const std::vector<Shape> shapes = {
        {"GetIsTovin", 0, {Value(stage.actor), victim, Value("{}")}},
        {"StartGame", 0, {}},
        {"ReadyEnabled", 0, {}},
        {"OtherPlayerReady", 0, {}},
        {"QEN_Action", 0, {Value("select:4"), Value(stage.userId), Value(stage.nickname)}},
        {"QEN_Message", 0, {Value(stage.victimMark), Value("hello")}},
        {"QEN_PlayAudio", 0, {Value("Tovin"), Value("TOV_Hi")}},
        {"QEN_StartJumprope", 0, {victim}},
        {"QEN_EndJumprope", 0, {Value(true)}},
        {"QEN_RandomEvent", 0, {Value(3)}},
        {"StateCharacterSet", 0, {Value("Doctor Divuro"), Value(2)}},
        {"ItemDropped", 0, {Value(4), Value(place)}},
        {"OnElevatorEvent", 0, {Value(true), Value(false), Value(false)}},
        {"NoSuchCall", 0, {Value("x")}},
        {"", 1, {Value(place), Value(turn)}},
        {"", 2, {Value("Tovin"), Value(place), Value(turn)}},
        {"", 3, {Value(stage.nickname), Value(stage.userId), Value(place), Value(turn)}},
        {"", 5, {Value("Tovin"), Value(place)}},
        {"", 6, {Value("Doctor Divuro"), Value(1), Value("walking"), Value(true)}},
        {"", 8, {Value(place)}},
        {"", 9, {Value(5), Value(place)}},
        {"", 30, {Value("{}")}},
        {"", 99, {Value("bye")}},
        {"", 0, {Value(1)}},
        {"", 4, {Value(1)}},
        {"", 200, {Value(1)}},
    };
    std::vector<wire::Content> out;
    for (const Shape& shape : shapes) Spoil(shape, out);
    SpoilActions(stage, out);
    // A pose in the victim's name.
    out.push_back({"", 3, List{Value(stage.victimMark), Value(stage.victim.userId), Value(place), Value(turn)}});
    return out;
}

wire::Bytes NotFinite(const Stage& stage) {
    const wire::Content content{
        "", 3, List{Value(stage.nickname), Value(stage.userId), Value(Float3{kMarker, 4, kMarker}), Value(kHall)}};
    wire::Bytes packet = wire::Encode(wire::ClientMessage(wire::Relay{.content = content}));
    std::array<std::uint8_t, sizeof(float)> marker{}, nan{};
    std::memcpy(marker.data(), &kMarker, sizeof(float));
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const float infinite = std::numeric_limits<float>::infinity();
    bool first = true;
    for (auto at = std::ranges::search(packet, marker).begin(); at != packet.end();
         at = std::ranges::search(std::ranges::subrange(at, packet.end()), marker).begin()) {
        std::memcpy(nan.data(), first ? &notANumber : &infinite, sizeof(float));
        at = std::ranges::copy(nan, at).out;
        first = false;
    }
    return packet;
}

wire::Content Pose(const Stage& stage, int step) {
    const float angle = 2 * 3.14159265f * static_cast<float>(step % kStepsPerRing) / kStepsPerRing;
    const Float3 place = {kHall[0] + kRingRadius * std::cos(angle), kHall[1], kHall[2] + kRingRadius * std::sin(angle)};
    const Float3 turn = {0, std::fmod(angle * 57.29578f + 90, 360.0f), 0};
    return {"", 3, List{Value(stage.nickname), Value(stage.userId), Value(place), Value(turn)}};
}

}  // namespace zt::hostile
