/*
 * Takes a run from its notebooks through the problem screens to the chase and the finale.
 * CollectNotebook keeps the count; ActivateLearningGame sets the game up for a screen, and
 * DeactivateLearningGame puts it back, then gives a prize or announces the finale according to
 * that count. GetAngry starts the chase through ActivateSpoopMode if spoopMode is still off. That
 * flag then ends the prizes, keeps the screens from swapping the music, and tells
 * ActivateFinaleMode whether there are exits to reopen.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "game/characters/TovinScript.h"
#include "game/core/AudioQueueScript.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/core/Settings.h"
#include "game/events/RandomEvent.h"
#include "game/input/Hang.h"
#include "game/modes/Festoria.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/CheatScript.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/exits/EntranceScript.h"
#include "game/session/hud/TovinTV.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/TutorTovin.h"

namespace zt {
namespace {

constexpr float kAnnouncementVolume = 0.8f;
constexpr float kAnnouncementStaticSeconds = 0.25f;

// Leaves entrance_2 alone. The three refs are used untested, so a caller needs a scene that has
// them all.
void OpenExits(GameControllerScript& gc) {
    gc.entrance_0->Raise();
    gc.entrance_1->OpenElevate();
    gc.entrance_3->OpenElevate();
}

void StopLearnMusic(GameControllerScript& gc) {
    for (const auto& layer : {gc.learnMusic, gc.LearnProblem2, gc.LearnProblem3}) layer->Stop();
}

// The lines play in the order given, as they are queued one behind the other. AudMan and
// tovinTutor are not tested, so a scene with tutorTovin must have both.
void TutorSays(GameControllerScript& gc, void (TutorTovin::*mouth)(), std::initializer_list<ClipRef> lines) {
    // At the party he has his own greeting, and says nothing of prizes.
    if (!gc.tutorTovin || Festoria::Instance) return;
    gc.tutorTovin->clip = nullptr;
    for (const ClipRef& line : lines) gc.AudMan->Queue(line);
    (*gc.tovinTutor->Get<TutorTovin>().*mouth)();
}

/// For a notebook finished before the chase.
void GivePrize(GameControllerScript& gc) {
    if (!gc.quarter) return;
    // Comes before the multiplayer return, so the quarter appears there too, but without speech or
    // random items.
    if (gc.notebooks == 1) gc.quarter->SetActive(true);
    if (IsMultiplayer()) return;

    if (gc.notebooks == 1) {
        TutorSays(gc, &TutorTovin::Prize, {gc.aud_Prize, gc.aud_prizeMouse});
        return;
    }
    // Rolls again until CanDrop agrees, since DropItem throws for an item that cannot be dropped.
    Item prize = RandomItem();
    while (!GameControllerScript::CanDrop(prize)) prize = RandomItem();
    gc.DropItem(gc.quarter->Position(), prize);
    // From the third notebook on, the item appears without a word.
    if (gc.notebooks == 2) TutorSays(gc, &TutorTovin::Prize_Notebook2, {gc.aud_NewPrize});
}

void Congratulate(GameControllerScript& gc) {
    if (gc.TV && gc.TV->IsActiveAndEnabled()) {
        gc.TV->DescendTV();
        gc.TV->PlayAudioBeforeAscend(gc.aud_AllNotebooks, kAnnouncementVolume, kAnnouncementStaticSeconds);
    } else {
        PlayOneShotWC(*gc.audioDevice, gc.aud_AllNotebooks, kAnnouncementVolume);
    }
}

// `played` is set last because the test above needs its old value. A later call then skips the
// congratulation.
void AnnounceFinale(GameControllerScript& gc) {
    if (!gc.played) Congratulate(gc);
    if (!gc.finaleMode && !PlaysTovin()) gc.ActivateFinaleMode();
    gc.played = true;
}

void AnnounceChase(GameControllerScript& gc) {
    if (IsMultiplayer() || Settings::GetBool("NoQuiz", false)) {
        if (gc.schoolMusic->IsPlaying()) gc.FadeMusicDown();
        return;
    }
    gc.audioDevice->PlayOneShot(gc.aud_Hang);
    PlayOneShotWC(*gc.audioDevice, gc.aud_RON);
}

}  // namespace

void GameControllerScript::CollectNotebook() {
    ++notebooks;
    // Tested for equality after the increment: with a maximum of 7, the exits open on the step
    // from 6 to 7 and not again at 8.
    if (IsMultiplayer() && notebooks == maxNotebooks) OpenExits(*this);
    UpdateNotebookCount();
    UpdatePresence();
}

void GameControllerScript::ActivateLearningGame() {
    learningActive = true;
    gainStamina = true;
    UnlockMouse();
    if (tutorTovin) {
        // The queue is emptied first, so that no waiting line follows the one cut off.
        AudMan->ClearQueue();
        tutorTovin->Stop();
    }
    if (!spoopMode) {
        schoolMusic->Stop();
        SetLearnMusicStage(1);
        // The layers start together, so that one unmuted by a later stage joins in step with the
        // others.
        for (const auto& layer : {learnMusic, LearnProblem2, LearnProblem3}) layer->Play();
    }
    if (Festoria::IsGlitching()) learnMusic->PlayClip(Festoria::Instance->aud_LearnLoop);
}

void GameControllerScript::DeactivateLearningGame(Ref<Object> subject) {
    learningActive = false;
    gainStamina = false;
    Destroy(subject);
    UpdateNotebookCount();
    LockMouse();
    // A floor, not a refill: 40 becomes 100, while 150 stays 150.
    if (player->staminaRate > 0) player->stamina = std::max(player->stamina, kRestedStamina);
    if (!spoopMode && !schoolMusic->IsPlaying()) {
        schoolMusic->Play();
        StopLearnMusic(*this);
    }
    if (CM) CM->DestroyAllCaptions(false);

    // The notebooks of the endings come after the run, and win nothing in a school that is left behind.
    const bool isPastTheRun = mode == kStoryMode && notebooks > maxNotebooks;
    if (!spoopMode && notebooks > 0 && !isPastTheRun) GivePrize(*this);
    const bool isLast = notebooks == maxNotebooks && mode == kStoryMode;
    if (isLast) AnnounceFinale(*this);
    if (HasSecondHud()) {
        NotebookIcon->SetTrigger("play");
        // On the last notebook this sound gives way to the finale's announcement.
        if (!isLast) PlayOneShotWC(*audioDevice, aud_NotebookCollect);
    }
}

void GameControllerScript::SetLearnMusicStage(int problem) {
    if (Settings::GetBool("CopyrightMusic", true)) return;
    // Stage 1 mutes both layers, stage 2 lets LearnProblem2 through, and stage 3 lets both
    // through. learnMusic is the base and stays as it is.
    LearnProblem2->mute = problem < 2;
    LearnProblem3->mute = problem < 3;
}

void GameControllerScript::GetAngry(float value) {
    if (!spoopMode) ActivateSpoopMode();
    if (tovinScrpt) tovinScrpt->GetAngry(value, true);
}

void GameControllerScript::ActivateSpoopMode() {
    spoopMode = true;
    if (CM) CM->DestroyAllCaptions(false);
    if (entrance_0) entrance_0->Lower();
    // entrance_1 answers for the pair, so entrance_3 must exist wherever it does. With the pair
    // already shut, nothing is announced.
    if (entrance_1 && entrance_1->isOpened) {
        entrance_1->CloseElevate();
        entrance_3->CloseElevate();
        // Has to precede the stop below, because it asks whether schoolMusic is still playing.
        AnnounceChase(*this);
    }
    if (tovinTutor) tovinTutor->SetActive(false);
    cheatingConsole->SetCharacterState(CheatScript::kTovin, true);
    StopLearnMusic(*this);
    if (!Settings::GetBool("NoQuiz", false)) schoolMusic->Stop();
    if (Settings::GetBool("Vibrate", false)) Hang::Play();
}

void GameControllerScript::ActivateFinaleMode() {
    finaleMode = true;
    // Without a chase, ActivateSpoopMode has not shut the exits. In multiplayer, CollectNotebook
    // opens them instead.
    if (spoopMode && !IsMultiplayer()) OpenExits(*this);
}

void GameControllerScript::FadeMusicDown() {
    RandomEvent::instance ? RandomEvent::instance->FadeMusicDown(schoolMusic) : schoolMusic->Stop();
}

void GameControllerScript::Fliparoo() {
    player->Fliparoo();
}

}  // namespace zt
