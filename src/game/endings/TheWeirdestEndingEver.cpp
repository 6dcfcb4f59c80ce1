/*
 * Leads the player through a maze, a park, a wedding and a last area, with Stage deciding what the
 * trigger and Update respond to. The trigger ends the maze, the park notebook starts the fade to
 * the wedding, Next opens the last area, and the last notebook brings on Finish, which pays the
 * reward and loads the first scene. NoCheating runs beside all of this from Start on and keeps the
 * cheat console shut.
 */
#include "game/endings/TheWeirdestEndingEver.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AchievementManager.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/core/CoinSaveSystem.h"
#include "game/core/InputManager.h"
#include "game/core/console.h"
#include "game/endings/EndingElevator.h"
#include "game/endings/GoalScript.h"
#include "game/events/RandomEvent.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/hud/HudScreenTextScript.h"
#include "game/session/hud/MinimapScript.h"
#include "game/session/player/Contacts.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/NotebookScript.h"

namespace zt {
namespace {

const Registration<TheWeirdestEndingEver> registration{"TheWeirdestEndingEver"};

constexpr Vec3 kMazeStart{-755, 4, -55};
constexpr Vec3 kWeddingStart{-765, 4, 145};
constexpr float kWeddingFacing = 90;
constexpr Vec3 kLastAreaStart{-755, 4, 65};
/// The whole park lies beyond this on x, so that taking its notebook is what leads on to the wedding.
constexpr float kParkEdge = -322.5582f;
constexpr float kRideSeconds = 5;
constexpr float kFadeSeconds = 1;
/// The page of the park notebook that names the time.
constexpr size_t kGoalPage = 3;
/// The first time mark that the page names is at least this far ahead, so that the player can make it.
constexpr int kPageMargin = 2 * 60;
constexpr int kReward = 10'000'000;
/// A richer player has no use for it.
constexpr int kRichest = 5'000'000;
constexpr const char* kRewardWords = "+10,000,000 coins. It was worth the wait.";
constexpr float kRewardSeconds = 8;
/// The cue lines shrink this far in the notice box to fit.
constexpr float kCueSmallest = 8;

}  // namespace

void TheWeirdestEndingEver::Describe(Fields& fields) {
    using Self = TheWeirdestEndingEver;
    fields.Required("audioDevice", &Self::audioDevice).Required("Elevator1", &Self::Elevator1);
    fields.Required("CloseSound_Old", &Self::CloseSound_Old).Required("DarkSky_NoClip", &Self::DarkSky_NoClip);
    fields.Required("Maze", &Self::Maze).Required("Park", &Self::Park);
    fields.Required("Wedding", &Self::Wedding).Required("LastArea", &Self::LastArea);
    fields.Required("HUDElements", &Self::HUDElements).Required("Minimap", &Self::Minimap);
    fields.Required("MinimapCamera", &Self::MinimapCamera);
    fields.Required("Notebook", &Self::Notebook).Required("LastNotebook", &Self::LastNotebook);
    fields.State("Stage", &Self::Stage);
    fields.Action("Next", &Self::Next);
}

void TheWeirdestEndingEver::Start() {
    TakeOverLeavingHud(kMazeStart);
    // Another ending may have led here, and taken the whole HUD away.
    player->ReleaseHud();
    gc->hud->SetActive(true);
    CheatMenu = gc->cheatConsole;
    if (gc->CM) gc->CM->DestroyAllCaptions(false);
    if (const Ref<RandomEvent> events = RandomEvent::instance) {
        events->StopEventNOW();
        events->PauseRandomEvents();
    }
    Minimap->SetEnabled(false);
    Minimap->miniAnim->object.SetActive(false);
    MinimapCamera->SetEnabled(false);
    StartRoutine(NoCheating());
    HideHud();
    // The notebooks would bring the school's tune back.
    gc->schoolMusic->mute = true;
    LeaveSchool();
    // Kept before NameTheTime first overwrites the page, since the {GOAL} mark is gone from the
    // notebook after that. The at() call throws if the notebook has fewer than four pages.
    goalPage = Notebook->questions.at(kGoalPage);
    PlayOneShotWC(*audioDevice, gc->aud_Switch);
}

void TheWeirdestEndingEver::Update() {
    // These are written again every frame, so a change made to them elsewhere does not last.
    player->useStamina = true;
    player->walkSpeed = 10;
    player->runSpeed = 16;
    // For the first second the elements are hidden on every frame, which undoes anything that
    // switches them on again just after Start.
    if (Stage == kMaze && time < 1) {
        time += Time::Delta();
        HideHud();
    }
    if (Stage == kPark) {
        // While isUp holds, the page is rewritten every frame and follows the clock. Once it turns
        // false, the page keeps the last time it was given.
        if (Notebook->isUp) NameTheTime();
        // Both conditions are needed: at x = -330 a notebook that is no longer up leads on, while
        // at x = -300 nothing happens yet.
        if (!Notebook->isUp && player->Position().x <= kParkEdge) StartRoutine(FadeToWedding());
    }
    // The run ends only when time is moving, so a game held at time scale 0 waits here.
    // LastNotebook must still be up when this stage begins, or the next Update would finish the
    // ending at once.
    if (Stage == kLastArea && Time::Scale() > 0 && !LastNotebook->isUp) Finish();
}

void TheWeirdestEndingEver::OnTriggerEnter(Collider& other) {
    if (Stage != kMaze || !IsPlayer(other)) return;
    // Leaving kMaze here makes the trigger work once; touching it again does not restart the ride.
    Stage = kPark;
    PlayOneShotWC(*Elevator1->Elevator, CloseSound_Old);
    Elevator1->Anim->SetTrigger("close");
    Elevator1->Timer = kRideSeconds;
    StartRoutine(RideToPark());
}

Routine TheWeirdestEndingEver::RideToPark() {
    // Stage is already kPark during this wait, so Update watches the park notebook before the park
    // itself is switched on.
    co_await Seconds(kRideSeconds);
    Maze->SetActive(false);
    Park->SetActive(true);
}

void TheWeirdestEndingEver::HideHud() const {
    for (const Ref<Object>& element : HUDElements) element->SetActive(false);
}

void TheWeirdestEndingEver::NameTheTime() {
    // With the margin of two minutes, 14:02 gives 14:05, but 14:04 gives 14:10, because 14:05
    // would be only one minute away.
    const Time::DateTime goal = FiveMinuteMarkAfter(Time::LocalNow(), kPageMargin);
    // The text is built from goalPage and not from the current page, where the mark has already
    // been replaced by an earlier time.
    Notebook->questions.at(kGoalPage) = Replace(goalPage, "{GOAL}", ShortTime(goal));
}

Routine TheWeirdestEndingEver::FadeToWedding() {
    // Set before the first wait, so that Update, which starts this routine only in kPark, cannot
    // start it a second time during the fade.
    Stage = kWedding;
    Elevator1->object.SetActive(false);
    Park->SetActive(false);
    Camera& view = *Camera::Main();
    view.showsSky = false;
    Atmosphere::Current().ambient = kBlack;
    Object& hud = *HUDElements.at(0)->Parent();
    // Hiding the parent takes the notice box away too. When the parent comes back, the elements
    // that HideHud switched off stay off, since they are off in their own right.
    hud.SetActive(false);
    co_await Seconds(kFadeSeconds);

    Atmosphere::Current().ambient = kWhite;
    view.showsSky = true;
    hud.SetActive(true);
    Wedding->SetActive(true);
    player->SetPosition(kWeddingStart);
    player->Face(kWeddingFacing);
    const Ref<HudScreenTextScript> box = hud.Get<HudScreenTextScript>();
    if (const Ref<Image> backing = box->hudScreen->GetInChildren<Image>(Inactive::Include)) {
        // Only the colour changes; the alpha set in the scene is kept.
        backing->color = kBlack.WithAlpha(backing->color.a);
    }
    box->hudText->minFontSize = kCueSmallest;
}

void TheWeirdestEndingEver::Next() {
    Wedding->SetActive(false);
    LastArea->SetActive(true);
    Stage = kLastArea;
    player->SetPosition(kLastAreaStart);
    player->Face(0);
}

void TheWeirdestEndingEver::Finish() {
    // Set first, so that an Update that still runs before the scene changes does not pay or load
    // again.
    Stage = kFinished;
    console::log("ENDING FINISHED FINALLY!");
    if (!AchievementManager::HasEarned(Achievements::HardestAndGoodReward)) {
        const int coins = CoinSaveSystem::Load();
        // A player with exactly 5,000,000 coins ends with 15,000,000; one with 5,000,001 gets
        // none. The achievement is earned either way, so this check is made only on the first
        // finish.
        if (coins <= kRichest) {
            CoinSaveSystem::Save(coins + kReward, true);
            InputManager::DisplayEvent(kRewardWords, kRewardSeconds);
        }
        AchievementManager::Earn(Achievements::HardestAndGoodReward);
    }
    Scenes::Load("Starter");
}

// Loops for as long as the component's routines run, once a frame, and has no end of its own.
Routine TheWeirdestEndingEver::NoCheating() {
    while (true) {
        CheatMenu->SetActive(false);
        if (gc->cheatConsoleActive && !gc->onConsole) {
            // The sound answers an attempt made at the wedding before its time has come; at other
            // stages the console closes without it.
            if (Stage == kWedding && !HasReached(Time::LocalNow(), GoalScript::Goal)) {
                PlayOneShotWC(*audioDevice, DarkSky_NoClip);
            }
            gc->LockMouse();
            gc->cheatConsoleActive = false;
        }
        co_await NextFrame();
    }
}

}  // namespace zt
