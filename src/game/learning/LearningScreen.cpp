#include "game/learning/LearningScreen.h"

#include "engine/ui/Image.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/school/NotebookScript.h"

namespace zt {

void LearningScreen::TakeFrom(const NotebookScript& notebook) {
    gc = notebook.gc;
}

void LearningScreen::Start() {
    gc->ActivateLearningGame();
    if (gc->HasSecondHud()) object.Child(0).Get<Image>()->color = kWhite;
}

void LearningScreen::Dismiss() {
    SetEnabled(false);
    gc->DeactivateLearningGame(object);
}

}  // namespace zt
