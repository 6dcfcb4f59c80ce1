/*
 * Shows a random taunt and counts endDelay down in Update until Close angers NULL and dismisses
 * the screen. Enter hands the typed text to CheckAnswer, where a known code swaps the taunt for a
 * reply and resets the countdown, and other text closes at once.
 */
#include "game/learning/NullGameScript.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/characters/NullScript.h"
#include "game/modes/NullManager.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<NullGameScript> registration{"NullGameScript"};

constexpr float kTauntAnger = 0.2f;
constexpr float kCodeSeconds = 0.1f;

}  // namespace

void NullGameScript::Describe(Fields& fields) {
    using Self = NullGameScript;
    fields.Required("playerAnswer", &Self::playerAnswer).Required("questionText", &Self::questionText);
    fields.Optional("questionText2", &Self::questionText2).Optional("questionText3", &Self::questionText3);
    fields.Required("endlessText", &Self::endlessText);
    fields.State("endDelay", &Self::endDelay).State("jumpscareCodeTyped", &Self::jumpscareCodeTyped);
    fields.Action("InputAnswer", &Self::InputAnswer).Action("ButtonClear", &Self::ButtonClear);
    fields.Action("Backspace", &Self::Backspace);
}

void NullGameScript::Start() {
    LearningScreen::Start();
    // The upper bound is left out, so the index stays within the list. The list needs at least one
    // taunt, or at() throws.
    questionText->text = endlessText.at(static_cast<size_t>(Random::Int(0, static_cast<int>(endlessText.size()))));
    endDelay = kTauntSeconds;
}

void NullGameScript::Update() {
    if (!IsEnabled()) return;
    if (!gc->onConsole && (Input::WentDown(Key::Return) || Input::WentDown(Key::KeypadEnter))) CheckAnswer();
    // Unscaled time keeps the countdown running even when game time stands still.
    endDelay -= Time::UnscaledDelta();
    if (endDelay <= 0) Close();
}

void NullGameScript::InputAnswer(const std::string& typed) {
    playerAnswer->SetValue(playerAnswer->Value() + typed);
}

void NullGameScript::ButtonClear() {
    playerAnswer->SetValue("");
}

void NullGameScript::Backspace() {
    const std::string answer = playerAnswer->Value();
    // Counts characters, not bytes, so a letter of several bytes goes as a whole. An empty field
    // would give a length of -1.
    if (!answer.empty()) playerAnswer->SetValue(Left(answer, CharacterCount(answer) - 1));
}

void NullGameScript::CheckAnswer() {
    const std::string answer = playerAnswer->Value();
    if (answer == kTestRoomCode) {
        questionText->text = "THIS IS WHERE IT ALL BEGAN";
        Scenes::LoadAsync("TestRoom");
        // The taunt's full three seconds start again here, while the other two codes leave 0.1
        // seconds before Update closes the screen.
        endDelay = kTauntSeconds;
    } else if (answer == kGravityCode) {
        questionText->text = "USE THESE TO STICK TO THE CEILING!";
        gc->Fliparoo();
        endDelay = kCodeSeconds;
    } else if (answer == kJumpscareCode) {
        questionText->text = GlitchLine();
        jumpscareCodeTyped = true;
        endDelay = kCodeSeconds;
    } else {
        Close();
    }
}

void NullGameScript::Close() {
    NullScript& null = *NullManager::Instance->Null;
    null.GetAngry(kTauntAnger);
    // The code just sets a flag when typed; NULL is moved onto the player here, as the screen
    // closes.
    if (jumpscareCodeTyped) null.SetPosition(gc->player->Position());
    Dismiss();
}

}  // namespace zt
