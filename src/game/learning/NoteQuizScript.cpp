/*
 * Pages through the texts copied from a notebook, one for each call of ButtonOK, and closes after
 * the last. Start makes the first call itself, and in a scene with a NullEndingScript, closing
 * leads on to the ending.
 */
#include "game/learning/NoteQuizScript.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/characters/NullScript.h"
#include "game/core/AchievementManager.h"
#include "game/endings/NullEndingScript.h"
#include "game/session/school/NotebookScript.h"

namespace zt {
namespace {

const Registration<NoteQuizScript> registration{"NoteQuizScript"};

}  // namespace

void NoteQuizScript::Describe(Fields& fields) {
    using Self = NoteQuizScript;
    fields.Required("questionText", &Self::questionText).Required("hintTMPText", &Self::hintTMPText);
    fields.Action("ButtonOK", &Self::ButtonOK);
}

void NoteQuizScript::TakeFrom(const NotebookScript& notebook) {
    LearningScreen::TakeFrom(notebook);
    questions = notebook.questions;
}

void NoteQuizScript::Start() {
    LearningScreen::Start();
    ending = Find<NullEndingScript>();
    // Replaced before ButtonOK shows the first text, so easy mode has this single line.
    if (ending && NullScript::EasyMode) questions = {"Congrats, I guess..."};
    ButtonOK();
}

void NoteQuizScript::ButtonOK() {
    // With two texts the third call closes, counting the one from Start; with none, Start closes
    // at once.
    if (problem >= questions.size()) return Close();
    questionText->text = questions[problem++];
    hintTMPText->text = "...";
}

void NoteQuizScript::Close() {
    Dismiss();
    if (!ending) return;
    if (!NullScript::EasyMode) return ending->InitEnding();
    AchievementManager::Earn(Achievements::undefined);
    Scenes::Load("Starter");
}

}  // namespace zt
