#include "game/learning/NoteQuizScript.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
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
    ButtonOK();
}

void NoteQuizScript::ButtonOK() {
    if (problem >= questions.size()) return Dismiss();
    questionText->text = questions[problem++];
    hintTMPText->text = "...";
}

}  // namespace zt
