#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zt {

class Client;
class Image;

/// The bad-connection sign of the school's HUD: it pulses, yellow to red, while the room answers slowly, lingers a
/// while after the ping recovers, and stays red and fast while the room is missing.
class ScaleAnimationScript : public Component {
public:
    /// From this round trip on, in milliseconds, the sign shows.
    static constexpr float kBadPing = 175;
    /// How fast the shown ping falls back, in milliseconds a second.
    static constexpr float kRecovery = 125;
    /// Seconds connected outside a room before the connection is closed.
    static constexpr float kRoomless = 5;

    float f = 1;
    float g = 0;
    bool b = true;
    float r = 1;
    /// The ping shown; below 0 while there is nothing to show.
    float t = -1;
    Ref<Image> icon;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    /// How a shown ping colours the sign, and how fast it pulses.
    struct Look {
        Color color;
        float speed;
    };
    static Look LookOf(float ping);
    /// The ping shown after `delta` seconds in which the room answered in `ping` milliseconds.
    static float Shown(float shown, float ping, float delta);

private:
    void Pulse(float delta);
    void ShowPing(float ping, float delta);

    Subscription watching;
};

}  // namespace zt
