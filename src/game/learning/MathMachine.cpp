/*
 * Sets a one-digit sum on a four-field screen, releases balloons into the room and takes a number
 * through AnswerProblem, which raises the notebook or angers Tovin. Update watches the notebook:
 * once it has been taken and is up again a new sum is drawn, and while it is switched off the
 * screen saver runs. Blinking and the screen saver are routines that share the fields and the
 * material, so a new state stops the old routines before it draws. lastText holds what the screen
 * goes back to.
 */
#include "game/learning/MathMachine.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/WorldText.h"
#include "game/characters/TovinScript.h"
#include "game/events/RandomEvent.h"
#include "game/learning/MathBalloon.h"
#include "game/modes/Festoria.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/ObjectIds.h"
#include "game/session/Roles.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/school/NotebookScript.h"

namespace zt {
namespace {

const Registration<MathMachine> registration{"MathMachine"};
const Registration<MathMachineTrigger> triggerRegistration{"MathMachineTrigger"};

constexpr int kLargestDigit = 9;
/// A draw up to this is rounded, so that minus comes a little more often than plus.
constexpr float kOperatorDraw = 1.2f;
constexpr float kWrongAnswerPriority = 5;

constexpr int kBlinkPhases = 7;
constexpr float kBlinkSeconds = 0.25f;
constexpr float kLetterSeconds = 0.8f;
constexpr float kAlternateSeconds = 0.5f;
constexpr float kTitleSeconds = 5;
constexpr float kRestSeconds = 10;

struct Sum {
    int left = 0;
    bool minus = false;
    int right = 0;

    int Result() const { return minus ? left - right : left + right; }
    std::array<std::string, 4> Written() const {
        return {std::to_string(left), minus ? "-" : "+", std::to_string(right), std::to_string(Result())};
    }
};

/// Its result is always one digit.
Sum DrawProblem() {
    // Draws from 0.5 to 1.2 round to 1, so an even spread gives minus in 0.7 of 1.2 cases, about
    // 58 in a hundred.
    const bool minus = RoundToInt(Random::Float(0, kOperatorDraw)) == 1;
    const Sum sum{Random::Rounded(0, kLargestDigit), minus, Random::Rounded(0, kLargestDigit)};
    // A result outside 0 to 9 is replaced, not drawn again: 3 - 8 becomes 9 - 7 = 2, and 6 + 8
    // becomes 6 + 3 = 9.
    if (sum.Result() < 0) return {9, true, 7};
    if (sum.Result() > kLargestDigit) return {6, false, 3};
    return sum;
}

// The upper bounds are left out: minus takes 0 to 4 from 6 to 9 and gives at least 2, plus adds 0
// to 4 to 0 to 5 and gives at most 9.
Sum DrawDemonstration(bool minus) {
    return {minus ? Random::Int(6, 10) : Random::Int(0, 6), minus, Random::Int(0, 5)};
}

bool IsSchoolOffline() {
    return RandomEvent::instance && RandomEvent::instance->codeRed;
}

}  // namespace

void MathMachine::Describe(Fields& fields) {
    using Self = MathMachine;
    fields.Required("notebook", &Self::notebook).Required("trigger", &Self::trigger).Required("room", &Self::room);
    fields.Required("balloons", &Self::balloons).Required("audioDevice", &Self::audioDevice);
    fields.Required("wow", &Self::wow).Required("incorrect", &Self::incorrect);
    fields.Required("objects", &Self::objects).Required("texts", &Self::texts).Required("renderer2", &Self::renderer2);
    fields.Required("defaultMesh", &Self::defaultMesh).Required("correctMesh", &Self::correctMesh);
    fields.Required("incorrectMesh", &Self::incorrectMesh).Required("lightUpMesh", &Self::lightUpMesh);
    fields.Optional("notebookIsPickup", &Self::notebookIsPickup).State("solution", &Self::solution);
    fields.State("solved", &Self::solved).Readout("screensaver", &Self::IsScreenSaverOn);
    fields.Action("AnswerProblem", &Self::AnswerProblem).Action("InstantCorrect", &Self::InstantCorrect);
}

void MathMachine::Start() {
    trigger->mathMachine = *this;
    SetProblem();
}

void MathMachine::Update() {
    if (!notebook->isUp) {
        MPPickedUp();
    } else if (solved && notebookIsPickup) {
        // Both flags are cleared first because SetProblem reads notebookIsPickup: while it is set,
        // the sum is a plain 0 + 0 and the notebook is not put down.
        solved = notebookIsPickup = false;
        SetProblem();
    }

    for (const Ref<WorldText>& field : texts) field->SetEnabled(IsMultiplayer() || !IsSchoolOffline());

    const bool isWithoutNotebook = !notebook->IsActiveAndEnabled();
    // The exchange stores the new state and returns the old one, so the rest runs just on a
    // change. It must come before StopScreenSaver, which refuses while hasReacted is true.
    if (std::exchange(hasReacted, isWithoutNotebook) == isWithoutNotebook) return;
    isWithoutNotebook ? StartScreenSaver() : StopScreenSaver();
}

// The problem.

void MathMachine::SetProblem() {
    StopAllRoutines();
    for (const Ref<Object>& light : objects) light->SetActive(false);
    if (!notebookIsPickup) notebook->SetDown(false);

    const Sum problem = notebookIsPickup ? Sum{} : DrawProblem();
    solution = problem.Result();
    lastText = problem.Written();
    lastText.back() = "?";
    Show(lastText, defaultMesh);
    ReleaseBalloons();
}

void MathMachine::ReleaseBalloons() {
    const Object& set = Instantiate(*balloons, room->object);
    for (const Ref<MathBalloon>& balloon : set.GetAllInChildren<MathBalloon>()) balloon->machine = *this;
}

// True means that the answer was taken, not that it was right: with a solution of 7, both 7 and 3
// return true. A wrong one leaves the sum standing for another try.
bool MathMachine::AnswerProblem(int answer) {
    if (IsScreenSaverOn() || solved || hasReacted) return false;
    if (IsSchoolOffline()) {
        Log::Error("SCHOOL IS OFFLINE!");
        return false;
    }
    if (answer == solution) {
        InstantCorrect();
        // Sent from here and not from InstantCorrect, so that a solution coming from another
        // player is not sent back.
        ClientSend::SendActionToOtherPlayer(format("mathmachine:{}", GetIdFromPosition<MathMachine>(Position())));
        return true;
    }

    GameControllerScript& gc = *notebook->gc;
    if (!gc.spoopMode) gc.ActivateSpoopMode();
    if (gc.tovinScrpt) gc.tovinScrpt->GetAngry(1, true);
    AlertTovin(gc, Position(), kWrongAnswerPriority);
    // Once the party is broken, the machines keep quiet.
    if (!Festoria::IsGlitching()) audioDevice->PlayOneShot(incorrect);
    Flash(false);
    return true;
}

void MathMachine::InstantCorrect() {
    if (solved) return;
    if (!Festoria::IsGlitching()) audioDevice->PlayOneShot(wow);
    notebook->SetUp();
    MarkSolved();
}

// Update calls this in each frame while the notebook is not up; the check keeps the blinking from
// starting over.
void MathMachine::MPPickedUp() {
    notebookIsPickup = true;
    if (!solved) MarkSolved();
}

void MathMachine::MarkSolved() {
    solved = true;
    lastText.back() = std::to_string(solution);
    Flash(true);
}

// The display.

void MathMachine::Show(const Display& display) const {
    for (size_t field = 0; field < texts.size(); ++field) texts.at(field)->text = display.at(field);
}

void MathMachine::Show(const Display& display, const MaterialRef& screen) const {
    Show(display);
    renderer2->SetMaterial(screen);
}

// A blink cut short may have left the other light on, so that one is put out. The answer field
// stays blank until Blink ends and restores lastText, with the solution if right and "?" if wrong.
void MathMachine::Flash(bool right) {
    StopAllRoutines();
    Show(lastText, right ? correctMesh : incorrectMesh);
    texts.back()->text.clear();
    objects.at(right ? 1 : 0)->SetActive(false);
    StartRoutine(Blink(objects.at(right ? 0 : 1)));
}

// The light is on in phases 0, 2, 4 and 6, and the whole takes 7 * 0.25 = 1.75 seconds.
Routine MathMachine::Blink(Ref<Object> light) {
    for (int phase = 0; phase < kBlinkPhases; ++phase) {
        light->SetActive(phase % 2 == 0);
        co_await Seconds(kBlinkSeconds);
    }
    light->SetActive(false);
    Show(lastText);
}

// The screen saver.

void MathMachine::StartScreenSaver() {
    if (!IsScreenSaverOn()) screensaver = StartRoutine(ScreenSaver());
}

void MathMachine::StopScreenSaver() {
    if (!IsScreenSaverOn() || hasReacted) return;
    // FlashScreen runs beside ScreenSaver as a routine of its own, and would go on changing the
    // material if just the screen saver were stopped.
    StopAllRoutines();
    Show(lastText, defaultMesh);
}

Routine MathMachine::ScreenSaver() {
    const Display title{"M", "A", "T", "H"};
    for (;;) {
        Show(title, lightUpMesh);
        co_await Seconds(kTitleSeconds);
        for (const bool minus : {false, true, false, true}) {
            StartRoutine(FlashScreen());
            co_await ShowSum(DrawDemonstration(minus).Written());
        }
        renderer2->SetMaterial(defaultMesh);
        co_await Spell(title);
        renderer2->SetMaterial(lightUpMesh);
        co_await Alternate({}, title, true);
        co_await Seconds(kRestSeconds);
    }
}

/// Clears the display, and fills it a field at a time.
Routine MathMachine::Spell(Display display) {
    Show({});
    for (size_t field = 0; field < texts.size(); ++field) {
        co_await Seconds(kLetterSeconds);
        texts.at(field)->text = display.at(field);
    }
}

/// Twice to the first and back to the second, with which the screen may light up.
Routine MathMachine::Alternate(Display first, Display second, bool lightsUp) {
    for (const bool isSecond : {false, true, false, true}) {
        co_await Seconds(kAlternateSeconds);
        Show(isSecond ? second : first);
        if (lightsUp) renderer2->SetMaterial(isSecond ? lightUpMesh : defaultMesh);
    }
}

Routine MathMachine::ShowSum(Display sum) {
    Display question = sum;
    question.back().clear();
    co_await Spell(sum);
    co_await Alternate(question, sum, false);
    co_await Seconds(kAlternateSeconds);
}

// The waits add up to 5.7 seconds, the length of ShowSum: 3.2 to spell, 2 to alternate, 0.5 to
// rest. The screen changes at 0, at 2.4 with the right operand, at 4.2 when the answer returns,
// and at the end.
Routine MathMachine::FlashScreen() {
    for (const float seconds : {2.4f, 1.8f, 1.5f, 0.0f}) {
        meshToggle = !meshToggle;
        renderer2->SetMaterial(meshToggle ? correctMesh : incorrectMesh);
        co_await Seconds(seconds);
    }
}

void MathMachineTrigger::Describe(Fields& fields) {
    fields.Optional("maxTimer", &MathMachineTrigger::maxTimer);
}

void MathMachineTrigger::OnTriggerEnter(Collider& /*other*/) {
    CancelInvokes();
    if (mathMachine) mathMachine->StopScreenSaver();
}

// A countdown still pending is dropped, so a later exit starts the full maxTimer again.
void MathMachineTrigger::OnTriggerExit(Collider& /*other*/) {
    CancelInvokes();
    Invoke(maxTimer, [this] { mathMachine->StartScreenSaver(); });
}

}  // namespace zt
