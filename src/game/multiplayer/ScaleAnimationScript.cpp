/*
 * Pulses an icon whose colour and speed tell how the connection is doing, and closes a connection
 * that stays outside a room. Update first moves the pulse at the speed chosen the frame before,
 * then picks the next look: from the ping in a room, or plain red without one. Start destroys the
 * object if there is no connection, and otherwise ties its visibility to a setting.
 */
#include "game/multiplayer/ScaleAnimationScript.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/Settings.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/MultiplayerManager.h"

namespace zt {
namespace {

const Registration<ScaleAnimationScript> registration{"ScaleAnimationScript"};

constexpr std::string_view kSetting = "ShowBadConnection";
constexpr float kLargest = 1.5f;
constexpr float kSmallest = 1;
constexpr float kAlpha = 0.7f;
/// Without a room the sign pulses faster than any ping makes it, and faster still before a game ever ran.
constexpr float kNoRoomSpeed = 7;
constexpr float kRoomGoneSpeed = 5;

Ref<Client> TheClient() {
    const Ref<MultiplayerManager> manager = MultiplayerManager::instance;
    return manager ? manager->client : nullptr;
}

Color Html(std::string_view text) {
    return Color::FromHtml(text).value_or(kRed);
}

}  // namespace

void ScaleAnimationScript::Describe(Fields& fields) {
    fields.Required("icon", &ScaleAnimationScript::icon).Optional("r", &ScaleAnimationScript::r);
    fields.State("t", &ScaleAnimationScript::t).State("f", &ScaleAnimationScript::f);
}

// Tested from the worst down, so the first match wins: 700 misses 1000, meets 600 and pulses at
// 3.5. The white look below 170 is reached while a shown ping falls back towards 0.
ScaleAnimationScript::Look ScaleAnimationScript::LookOf(float ping) {
    constexpr float kDire = 1000;
    constexpr float kAwful = 600;
    constexpr float kPoor = 250;
    constexpr float kSlow = 170;
    if (ping >= kDire) return {Html("#ff0000").WithAlpha(kAlpha), 4};
    if (ping >= kAwful) return {Html("#db230b").WithAlpha(kAlpha), 3.5f};
    if (ping >= kPoor) return {Html("#db990b").WithAlpha(kAlpha), 2};
    if (ping >= kSlow) return {kYellow.WithAlpha(kAlpha), 1};
    return {kWhite.WithAlpha(kAlpha), 0.75f};
}

void ScaleAnimationScript::Start() {
    const Ref<Client> client = TheClient();
    if (!client || !client->service.IsConnected()) return Destroy(object);
    b = true;
    const auto apply = [this](const std::string& shown) { object.SetActive(shown == "true"); };
    watching = Settings::Watch<std::string>(std::string(kSetting), apply);
    // Applied once by hand, so the saved value counts from the start and not from the next change.
    apply(Settings::GetString(kSetting, "true"));
}

void ScaleAnimationScript::Pulse(float delta) {
    if (!icon->object.IsActiveSelf()) return;
    // At a speed of 2 the scale climbs from 1 to 1.5 in a quarter of a second, then b turns it
    // round.
    f += (b ? 1.0f : -1.0f) * delta * r;
    if (f > kLargest) b = false;
    if (f <= kSmallest) b = true;
    object.SetLocalScale({f, f, 0});
}

float ScaleAnimationScript::Shown(float shown, float ping, float delta) {
    // A bad ping replaces the shown one at once, even a higher one. After that it drains: 200
    // takes 1.6 seconds to reach 0, drops just below and stays there, which hides the icon.
    if (ping >= kBadPing) return ping;
    return shown >= 0 ? shown - kRecovery * delta : shown;
}

void ScaleAnimationScript::ShowPing(float ping, float delta) {
    t = Shown(t, ping, delta);
    icon->object.SetActive(t >= 0);
    if (t < 0) return;
    const Look look = LookOf(t);
    icon->color = look.color;
    r = look.speed;
}

void ScaleAnimationScript::Update() {
    const float delta = Time::UnscaledDelta();
    Pulse(delta);
    const Ref<Client> client = TheClient();
    const bool connected = client && client->service.IsConnected();
    const bool inRoom = connected && client->service.InRoom();
    if (connected && !inRoom) {
        // Capped at the limit, so the test below keeps holding and Disconnect is repeated until
        // the service reports no connection.
        g = std::min(g + delta, kRoomless);
        if (g >= kRoomless) client->service.Disconnect();
    }
    if (inRoom) return ShowPing(static_cast<float>(client->service.RoundTripMs()), delta);
    icon->object.SetActive(true);
    icon->color = kRed;
    r = client && client->Started ? kRoomGoneSpeed : kNoRoomSpeed;
}

}  // namespace zt
