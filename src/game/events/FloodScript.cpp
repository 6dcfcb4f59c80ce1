/*
 * Raises the water while the event's timer runs and lowers it afterwards, with sound and surface
 * following the FloodFog flag. Switching the object on starts it, Update does the moving, and
 * Drain ends it by switching the object off.
 */
#include "game/events/FloodScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/characters/TovinScript.h"
#include "game/events/FogScript.h"
#include "game/events/RandomEvent.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<FloodScript> registration{"FloodScript"};

// Heights of the object's origin, which lies far below the surface.
constexpr float kDrained = -23;
constexpr float kRisen = -20;
constexpr float kSurfaceAboveOrigin = 22.66377f;

constexpr float kRiseSpeed = 0.9f;
constexpr float kScrollSpeed = 0.2f;

}  // namespace

void FloodScript::Describe(Fields& fields) {
    using Self = FloodScript;
    fields.Required("events", &Self::events).Required("audioDevice", &Self::audioDevice);
    fields.Required("Normal", &Self::Normal).Required("Underwater", &Self::Underwater);
    fields.Required("current", &Self::current).Required("under", &Self::under);
}

bool FloodScript::Covers(Vec3 point) const {
    // Risen, the surface is at -20 + 22.66377, about 2.66; drained, it is at about -0.34. A point
    // at height 2 is thus covered only near the top of the rise.
    return IsActiveAndEnabled() && point.y < Position().y + kSurfaceAboveOrigin;
}

void FloodScript::OnEnable() {
    wasUnderwater = false;
    audioDevice->PlayClip(Normal);
}

void FloodScript::Update() {
    const bool underwater = events->fogScript->FloodFog;
    // std::exchange stores the new state and returns the old one, so the clip changes only on the
    // frame where the flag flips.
    if (std::exchange(wasUnderwater, underwater) != underwater) audioDevice->PlayClip(underwater ? Underwater : Normal);
    Material& surface = (underwater ? under : current)->OwnMaterial();
    // The fraction keeps the offset below 1: 0.95 moved by 0.1 becomes 0.05.
    surface.offset = glm::fract(surface.offset + kScrollSpeed * Time::Delta());

    const bool rises = events->eventEndTimer > 0;
    const float height = MoveTowards(Position().y, rises ? kRisen : kDrained, kRiseSpeed * Time::Delta());
    if (height != Position().y) object.SetPosition(WithY(Position(), height));
    // The exact comparison works because MoveTowards ends on its target. The timer must be above
    // zero before the first Update, or water that starts at kDrained drains at once.
    if (!rises && height == kDrained) Drain();
}

/// A trigger that is switched off gives no exit to those who still touch it.
void FloodScript::Drain() {
    events->gameController->player->inFlood = false;
    events->tovin->inFlood = false;
    object.SetActive(false);
}

}  // namespace zt
