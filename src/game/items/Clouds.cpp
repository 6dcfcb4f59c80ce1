/*
 * Runs a dust cloud from its start to its removal. Start picks the lifetime and hands over to
 * Live, which fades the cloud in stages, while a subscription keeps its shader in step with the
 * setting.
 */
#include "game/items/Clouds.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/Settings.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

const Registration<Clouds> registration{"Clouds"};

constexpr float kShortestLife = 50;
constexpr float kLongestLife = 60;
constexpr float kThinningSeconds = 2;
constexpr float kSettlingSeconds = 3;

}  // namespace

void Clouds::Describe(Fields& fields) {
    fields.Required("dust", &Clouds::dust).Required("tcollider", &Clouds::tcollider);
    fields.State("Duration", &Clouds::Duration);
}

void Clouds::Start() {
    const auto shade = [this](bool diffuse) { dust->shader = diffuse ? Shader::Diffuse : Shader::Standard; };
    shade(Settings::GetBool("1.4Shaders", false));
    watching = Settings::Watch<bool>("1.4Shaders", shade);
    // Must be set before Live starts, since a Duration of 0 would end the cloud at once.
    Duration = Random::Float(kShortestLife, kLongestLife);
    StartRoutine(Live());
}

Routine Clouds::Live() {
    while (Time::CountDown(Duration)) co_await NextFrame();
    dust->Stop();
    co_await Seconds(kThinningSeconds);
    // The collider outlasts the emission by 2 seconds, and the object goes 3 seconds later, 55 to
    // 65 seconds after the start.
    tcollider->SetEnabled(false);
    co_await Seconds(kSettlingSeconds);
    if (IsMultiplayer()) --Find<GameControllerScript>()->Clouds;
    Destroy(object);
}

}  // namespace zt
