/*
 * Keeps the button's picture in step with the pause state by asking the game controller in every
 * Update, and flips that state through the same controller when Pause is called. Start looks the
 * controller up for both.
 */
#include "game/frontend/PauseMobileScript.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {

const Registration<PauseMobileScript> registration{"PauseMobileScript"};

void PauseMobileScript::Describe(Fields& fields) {
    fields.Required("image", &PauseMobileScript::image).Optional("imageColor", &PauseMobileScript::imageColor);
    fields.Required("play", &PauseMobileScript::play)
        .Required("pause", &PauseMobileScript::pause)
        .Action("Pause", &PauseMobileScript::Pause);
}

void PauseMobileScript::Start() {
    gc = Find<GameControllerScript>();
    image->color = imageColor;
}

void PauseMobileScript::Update() {
    // Without a controller the pause picture is shown.
    image->image = gc && gc->gamePaused ? play : pause;
}

void PauseMobileScript::Pause() const {
    if (gc->gamePaused) {
        gc->UnpauseGame();
    } else {
        gc->PauseGame();
    }
}

}  // namespace zt
