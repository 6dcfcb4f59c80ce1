/*
 * Stops the school for the length of a song once a word has been typed or Roll has been called
 * three times. Both ways meet in the count of typed letters: when it reaches the length of the
 * word, Update starts the Perform routine, once. Perform sets the notebook count aside, clears the
 * school, waits through the clip and puts things back. For the visual part it enables the
 * RollBaller, which records colours and offsets when enabled and gives them back when disabled.
 */
#include "game/session/school/RollTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/AchievementManager.h"
#include "game/core/GameOptimizer.h"
#include "game/core/Settings.h"
#include "game/events/LockDownDoor.h"
#include "game/events/RandomEvent.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/hud/HudScreenTextScript.h"
#include "game/session/school/NotebookScript.h"

namespace zt {
namespace {

const Registration<RollBaller> rollBallerRegistration{"RollBaller"};
const Registration<RollTrigger> rollTriggerRegistration{"RollTrigger"};

// One key is expected per step, and Roll skips the typing by setting stage to the size of this
// array.
constexpr std::array kWord{Key::T, Key::O, Key::V, Key::I, Key::N, Key::R, Key::O, Key::L, Key::L};

// Seconds into the song.
constexpr float kWallsSlide = 29.5f;
// Perform waits for the differences between these three times, so they must stay in ascending
// order.
constexpr float kColoursChange = 70;
constexpr float kHallsOpen = 80;

}  // namespace

void RollBaller::OnEnable() {
    for (const Ref<MeshRenderer>& renderer : FindAll<MeshRenderer>()) {
        renderers.emplace_back(renderer, renderer->color);
        const MaterialRef& material = renderer->GetMaterial();
        // Renderers can share a material. Listing it twice would slide it twice in each frame, so
        // only its first appearance is recorded.
        if (material && std::ranges::count(materials, material, &std::pair<MaterialRef, Vec2>::first) == 0) {
            materials.emplace_back(material, material->offset);
        }
    }
}

void RollBaller::Update() {
    constexpr float kSlide = 0.75f;
    constexpr float kSecondsPerColour = 0.45f;
    // The fraction keeps both coordinates between 0 and 1: 0.9 moved by 0.15 becomes 0.05.
    for (const auto& [material, offset] : materials)
        material->offset = glm::fract(material->offset + kSlide * Time::Delta());
    if (!color) return;
    for (const auto& [renderer, own] : renderers) {
        // The chance per frame is the frame's length over 0.45, so a renderer changes about every
        // 0.45 seconds at any frame rate: a frame of 0.015 seconds gives 1 in 30.
        if (renderer && Random::Float(0, kSecondsPerColour) < Time::Delta()) {
            renderer->color = {Random::Float(0, 1), Random::Float(0, 1), Random::Float(0, 1), own.a};
        }
    }
}

/// Also when the scene ends in mid-song, since materials outlive it.
void RollBaller::OnDisable() {
    // Emptying the lists lets the next OnEnable record afresh. A renderer may be gone by now,
    // hence the test below.
    for (const auto& [material, offset] : std::exchange(materials, {})) material->offset = offset;
    for (const auto& [renderer, own] : std::exchange(renderers, {})) {
        if (renderer) renderer->color = own;
    }
}

void RollTrigger::Describe(Fields& fields) {
    using Self = RollTrigger;
    fields.Required("gc", &Self::gc).Required("rollBaller", &Self::rollBaller).Required("rollSound", &Self::rollSound);
    fields.Required("text", &Self::text).Required("text2", &Self::text2).Action("Roll", &Self::Roll);
}

void RollTrigger::Start() {
    if (IsVariant("NULL")) return Destroy(object);
    // Inactive rather than destroyed, so that Roll can still wake it when Optimize is on. In
    // multiplayer Update refuses the song anyway.
    if (IsMultiplayer() || Settings::GetBool("Optimize", GameOptimizer::OptimizationDefault())) object.SetActive(false);
}

void RollTrigger::Roll() {
    // The third call alone acts, as the counter runs past 3 afterwards.
    if (++mobileStage != 3) return;
    object.SetActive(true);
    stage = kWord.size();
}

void RollTrigger::Update() {
    if (stage < kWord.size()) {
        // A frame without a new key keeps the progress. A wrong key clears it and is not tried as
        // a first letter: T, T, O ends at 0.
        if (Input::AnyWentDown()) stage = Input::WentDown(kWord[stage]) ? stage + 1 : 0;
    } else if (!gc->finaleMode && TimeRuns() && !IsMultiplayer() && !std::exchange(rolled, true)) {
        // The exchange stands last in the condition, so rolled is set only when the other tests
        // pass. A word finished while TimeRuns is false starts the song later.
        StartRoutine(Perform());
    }
}

Routine RollTrigger::Perform() {
    AchievementManager::Earn(Achievements::TovinRolled);
    AudioSource& song = object.Add<AudioSource>();
    song.group = AudioGroup::Music;
    song.PlayClip(rollSound);
    // The list is kept for the whole song, because the end switches these same notebooks on again.
    const Refs<NotebookScript> notebooks = FindAll<NotebookScript>();
    for (const Ref<NotebookScript>& notebook : notebooks) notebook->object.SetActive(false);
    const int currentNotebooks = std::exchange(gc->notebooks, 0);
    gc->SetAllCharacters(false);
    gc->notebookCount->text = "TovinRolled!";
    gc->tovinTutor->SetActive(false);
    ElevatorScript::U(true);
    RandomEvent& events = *RandomEvent::instance;
    events.StopEventNOW();
    events.PauseRandomEvents();
    events.lockDownDoorMain->lockDownDoorInstantAll(false);
    if (gc->schoolMusic->IsPlaying()) gc->FadeMusicDown();
    ShowNotice(kHallsOpen, text);

    // The four waits add up to the length of the clip: 29.5, 40.5 and 10 seconds, then what is
    // left after 80.
    co_await RealSeconds(kWallsSlide);
    rollBaller->SetEnabled(true);
    co_await RealSeconds(kColoursChange - kWallsSlide);
    rollBaller->Colorize();
    co_await RealSeconds(kHallsOpen - kColoursChange);
    ShowNotice(133, text2);
    gc->notebooks = 2;
    events.lockDownDoorMain->lockDownDoorInstantAll(true);
    co_await RealSeconds(rollSound->Length() - kHallsOpen);

    // The saved count replaces the temporary 2 before UpdateNotebookCount runs, so that call works
    // with the real number.
    gc->notebooks = currentNotebooks;
    gc->UpdateNotebookCount();
    gc->SetAllCharacters(true);
    if (!gc->spoopMode) gc->tovinTutor->SetActive(true);
    events.RestoreSchoolMusic();
    events.ResumeRandomEvents();
    ElevatorScript::U(false);
    for (const Ref<NotebookScript>& notebook : notebooks) notebook->object.SetActive(true);
    rollBaller->RevertEverything();
    // This comes last, because the routine uses the members of the component it removes.
    Destroy(*this);
}

}  // namespace zt
