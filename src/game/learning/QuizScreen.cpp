/*
 * Runs a quiz from the first question to the result, while subclasses supply the questions, the
 * judging and the praise. Start asks the first question through NewProblem; ButtonOK leads to
 * CheckAnswer, which judges, marks and rewards or punishes the answer and calls NewProblem again.
 * Past the last question NewProblem shows the result, and Update counts endDelay down to ExitGame,
 * where the quiz takes effect on Tovin. The counters problem and problemsWrong steer the whole
 * course, and gc->spoopMode decides between friendly and hostile behaviour.
 */
#include "game/learning/QuizScreen.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/characters/TovinScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/modes/Festoria.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

constexpr float kResultSeconds = 5;
/// In multiplayer, moving faster than this puts the result away.
constexpr float kLeavingSpeed = 0.8f;
constexpr float kPassingAnger = 0.25f;
constexpr float kFailureNoise = 7;

constexpr std::array kEndlessText{"READY FOR ANOTHER CHALLANGE?", "WOWIE! YOU GOT AN ANOTHER NOTEBOOK."};

/// Time goes on in multiplayer, so the player is held instead.
void HoldPlayer(bool held) {
    if (PlaysStudent()) MultiplayerManager::instance->PauseMovement = held;
}

}  // namespace

void QuizScreen::Describe(Fields& fields) {
    using Self = QuizScreen;
    fields.Required("results", &Self::results)
        .Required("correct", &Self::correct)
        .Required("incorrect", &Self::incorrect);
    fields.Required("playerAnswer", &Self::playerAnswer).Required("questionText", &Self::questionText);
    fields.Required("questionText2", &Self::questionText2).Required("questionText3", &Self::questionText3);
    fields.Required("tovinFeed", &Self::tovinFeed).Required("tovinAudio", &Self::tovinAudio);
    fields.Optional("tovinAway", &Self::tovinAway);
    fields.Required("tov_problems", &Self::tov_problems).Required("tov_praises", &Self::tov_praises);
    fields.Required("tov_howto", &Self::tov_howto).Required("me_lookout", &Self::me_lookout);
    fields.Required("DontDebugThis_DoTheCode", &Self::DontDebugThis_DoTheCode);
    fields.State("problem", &Self::problem).State("problemsWrong", &Self::problemsWrong);
    fields.State("impossibleMode", &Self::impossibleMode);
    fields.Action("ButtonClear", &Self::ButtonClear).Action("Backspace", &Self::Backspace);
    fields.Action("ButtonOK", &Self::ButtonOK);
}

void QuizScreen::TakeFrom(const NotebookScript& notebook) {
    LearningScreen::TakeFrom(notebook);
    tovinScript = gc->tovinScrpt;
}

void QuizScreen::Start() {
    HoldPlayer(true);
    ClearCaptions();
    tovinAudio->pitch = TimeSpeed();
    LearningScreen::Start();
    // Must be read before Introduce and NewProblem, which both choose by the notebook count.
    notebooks = gc->notebooks;
    Introduce();
    NewProblem();
    if (gc->spoopMode) HideFeed();
}

void QuizScreen::HideFeed() {
    tovinFeed->Get<Image>()->SetEnabled(false);
    if (tovinAway) tovinAway->SetActive(true);
}

void QuizScreen::Update() {
    Speak();
    if (!gc->onConsole && (Input::WentDown(Key::Return) || Input::WentDown(Key::KeypadEnter))) ButtonOK();
    // Written again in each frame, so a pinned reply outlasts the question or result that
    // NewProblem puts up after it.
    if (!pinnedText.empty()) ShowOnly(pinnedText);

    if (!IsOver()) {
        // A click on a key, or a stray Escape, must not leave the keyboard dead.
        // Unless the keys or a pad are steering to the keypad.
        const bool isSteeredAway = Navigation::IsShown() && !Navigation::IsShownOn(playerAnswer->object);
        if (!InputManager::usingTouch() && !TextField::Focused() && !isSteeredAway) playerAnswer->Focus();
        return;
    }
    endDelay -= Time::UnscaledDelta();
    if (endDelay <= 0 || (IsMultiplayer() && gc->player->MovingMagintude() > kLeavingSpeed)) ExitGame();
}

// The keys.

void QuizScreen::ButtonClear() {
    playerAnswer->SetValue("");
}

void QuizScreen::Backspace() {
    const std::string answer = playerAnswer->Value();
    if (!answer.empty()) playerAnswer->SetValue(Left(answer, CharacterCount(answer) - 1));
}

void QuizScreen::ButtonOK() {
    if (!IsOver()) {
        CheckAnswer();
    } else if (IsMultiplayer()) {
        // Update subtracts from this and finds it at or below 0, so the screen closes without the
        // remaining wait. In single player, OK does nothing once the quiz is over.
        endDelay = 0;
    }
}

// Asking.

void QuizScreen::Introduce() {
    if (notebooks == 1) QueueAudio(tov_howto);
}

// The number goes up first, so the music stage, the clip and the heading belong to the new
// question. Numbers start at 1, hence the index problem - 1.
void QuizScreen::NewProblem() {
    ButtonClear();
    gc->SetLearnMusicStage(++problem);
    if (IsOver()) return ShowResult();

    QueueAudio(tov_problems.at(problem - 1));
    if (IsImpossible()) {
        impossibleMode = true;
        AskImpossible();
    } else {
        // AskOrdinary may fill just the first line, so what an earlier question left in the other
        // two is wiped here.
        ShowOnly("");
        AskOrdinary();
    }
}

// One wrong answer rules it out for the rest of the quiz. In story mode the last question is
// impossible from the second notebook on, in endless mode just in the second, and in modes not
// named here each question is.
bool QuizScreen::IsImpossible() const {
    if (problemsWrong > 0 || gc->mode == kEventMode) return false;
    if (gc->mode == kStoryMode) return problem == kProblemCount && notebooks >= 2;
    if (gc->mode == kEndlessMode) return problem == kProblemCount && notebooks == 2;
    return true;
}

std::string QuizScreen::Heading() const {
    return format("SOLVE {} Q{}: \n", Subject(), problem);
}

// Answering.

bool QuizScreen::IsFourtyTwoMode() {
    return Settings::GetString("FourtyTwoMode", "") == "true";
}

void QuizScreen::CheckAnswer() {
    const std::string answer = playerAnswer->Value();
    // A code is still judged as an answer afterwards. This comes before the marks because the
    // jumpscare code moves problem to the last question, whose mark is then the one set.
    ApplyHiddenCode(answer);
    const Verdict verdict = Judge(answer);
    // The question stays open, with no mark, no anger and no change of number.
    if (verdict == Verdict::NotAnAnswer) return;

    // Clears the clips still waiting, so that the praise is not queued behind them.
    Hush();
    results.at(problem - 1)->image = verdict == Verdict::Right ? correct : incorrect;
    results.at(problem - 1)->SetEnabled(true);
    // Both read problem as the number of the question just answered, so NewProblem has to come
    // after them.
    verdict == Verdict::Right ? Praise() : Punish();
    NewProblem();
}

void QuizScreen::ApplyHiddenCode(std::string_view answer) {
    if (answer == kTestRoomCode) {
        CheatText("THIS IS WHERE IT ALL BEGAN");
        if (MayLeaveForTestRoom()) Scenes::LoadAsync("TestRoom");
    } else if (answer == kGravityCode) {
        CheatText("USE THESE TO STICK TO THE CEILING!");
        gc->Fliparoo();
    } else if (answer == kJumpscareCode) {
        CheatText(GlitchLine());
        HideFeed();
        jumpscareCodeTyped = true;
        // NewProblem then counts past the last question, so the result follows this answer
        // directly.
        problem = kProblemCount;
    }
}

void QuizScreen::Praise() {
    // A good finish does not make up for a bad start.
    if (problemsWrong > 0 && problem == kProblemCount) Anger(1, -kPassingAnger);
    ClearCaptions();
    QueueAudio(Random::PickRounded(tov_praises));
}

// The first mistake starts the chase; later ones find spoopMode set and just add anger. In story
// mode a miss before the last question costs 0.25 passing anger, and a miss on the last costs 1
// lasting. In other modes each miss costs 1 lasting.
void QuizScreen::Punish() {
    ++problemsWrong;
    if (const Ref<Festoria> party = Festoria::Instance; party && TellsTheParty()) party->GlitchBook();
    if (!gc->spoopMode) {
        tovinFeed->SetTrigger("angry");
        ClearCaptions();
        gc->ActivateSpoopMode();
        if (jumpscareCodeTyped) {
            // Comes after ActivateSpoopMode, so that whatever this source is playing by then gives
            // way to the two clips.
            gc->audioDevice->Stop();
            PlayOneShotWC(*gc->audioDevice, gc->aud_Hang);
            PlayOneShotWC(*gc->audioDevice, me_lookout);
        }
    }
    gc->mode == kStoryMode&& problem < kProblemCount ? Anger(0, kPassingAnger) : Anger(1, 0);
}

// A part given as 0 is skipped, and a negative one calms him. Without a tovinScript nothing
// happens.
void QuizScreen::Anger(float lasting, float passing) const {
    if (!tovinScript) return;
    if (passing != 0) tovinScript->GetTempAngry(passing, true);
    if (lasting != 0) tovinScript->GetAngry(lasting, true);
}

// The result.

void QuizScreen::ShowResult() {
    HoldPlayer(false);
    playerAnswer->object.SetActive(false);
    endDelay = kResultSeconds;
    gc->spoopMode ? ShowOnly(ChaseResult()) : Congratulate();
    OnResult();
}

// The checks go from special to general, and the first that fits wins. A clean quiz in story mode
// never reaches the party's line, and a quiz with some right and some wrong falls through to the
// last two.
std::string QuizScreen::ChaseResult() {
    const bool isStory = gc->mode == kStoryMode;
    if (problemsWrong == 0 && isStory) return format("YOU PASSED {} BUT I'M STILL MAD!", Subject());
    if (problemsWrong == 0 && gc->mode == kEndlessMode) return Random::PickRounded(kEndlessText);
    if (problemsWrong == kProblemCount && isStory) {
        // Because of this count the method must run once for each quiz; a second call for the text
        // alone would count the failure twice.
        ++gc->failedNotebooks;
        return format("YOU FAILED {}! WHY?", Subject());
    }
    if (const Ref<Festoria> party = Festoria::Instance; party && party->glitchActive && TellsTheParty()) {
        return "Object reference not set to an instance of an object.";
    }
    return Random::Rounded(0, 1) == 0 ? "READY OR NOT, HERE I COME!" : format("DO YOU KNOW {}?", Subject());
}

void QuizScreen::ShowOnly(const std::string& line) const {
    questionText->text = line;
    questionText2->text = questionText3->text = "";
}

void QuizScreen::Taunt() const {
    questionText2->text = "CAN YOU READ THIS, PLAYER?";
    questionText3->text = "I BET YOU CAN'T READ THIS PROPERLY!";
}

// A clean quiz during the chase takes 1 off Tovin's lasting anger, the same amount that a miss
// outside story mode adds. A quiz with no right answer calls him to the player instead. Dismiss
// comes last, once the effects on the session are done.
void QuizScreen::ExitGame() {
    if (problemsWrong == 0 && gc->spoopMode) {
        Anger(-1, 0);
        if (IsMultiplayer() && EarnsSharedQuarter()) {
            gc->quarter->SetActive(true);
            // The coin is switched on here and announced, so that the other player's game can do
            // the same.
            ClientSend::SendActionToOtherPlayer("quarter");
        }
    }
    if (problemsWrong == kProblemCount) AlertTovin(*gc, gc->player->Position(), kFailureNoise);
    if (jumpscareCodeTyped && tovinScript) tovinScript->SpoopyJumpscare();
    Dismiss();
}

// The voice.

/// Once the chase is on he has nothing more to say.
void QuizScreen::Speak() {
    const bool isTalking = tovinAudio->IsPlaying();
    tovinFeed->SetBool("talking", isTalking);
    // One clip starts at a time, and the next waits until the source falls silent. During the
    // chase the queue is left as it is, not emptied.
    if (isTalking || gc->spoopMode || audioQueue.empty()) return;
    PlayOneShotWC(*tovinAudio, audioQueue.front());
    audioQueue.pop_front();
}

void QuizScreen::Hush() {
    // Stopping the source alone would let Speak start the next queued clip in the following frame.
    audioQueue.clear();
    tovinAudio->Stop();
}

void QuizScreen::ClearCaptions() const {
    if (gc->CM && gc->CM->IsActiveAndEnabled()) gc->CM->DestroyAllCaptions2D();
}

}  // namespace zt
