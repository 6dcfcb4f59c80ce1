/*
 * Sends the player to a distant spot under a red background when switched on, and brings the
 * player back when switched off, using the position that OnEnable stored.
 */
#include "game/events/FGScript.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/events/RandomEvent.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<FGScript> registration{"FGScript"};

constexpr Vec3 kArrival{10018.53f, 4, 10002.09f};

void PaintSkyRed(bool red) {
    for (const Ref<Camera>& camera : FindAll<Camera>()) {
        camera->showsSky = !red;
        // Switching back sets black and does not recall what a camera had before.
        camera->background = red ? kRed : kBlack;
    }
}

}  // namespace

void FGScript::Describe(Fields& fields) {
    fields.Required("player", &FGScript::player).Required("whiteSkybox", &FGScript::whiteSkybox);
}

void FGScript::OnEnable() {
    PaintSkyRed(true);
    regularPosition = player->Position();
    player->SetPosition(kArrival);
}

void FGScript::OnDisable() {
    // An object switched off by itself reads false here. When it still reads true, something else
    // disabled the component, such as the scene's end, and nothing is put back.
    const bool sceneEnds = object.IsActiveSelf();
    if (sceneEnds) return;
    PaintSkyRed(false);
    player->SetPosition(regularPosition);
    RandomEvent::instance->RestoreSchoolMusic();
    RandomEvent::instance->ResumeRandomEvents();
    Atmosphere::Current().sky = whiteSkybox;
}

}  // namespace zt
