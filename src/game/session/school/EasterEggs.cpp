/*
 * Small surprises and posters that react to clicks, to the player's entry or to the start of the
 * scene. The door counts clicks and at the fifth shows an object and pauses the game, while the
 * link's component watches that same pause and hides its own object when it ends. The others play
 * a sound and grant achievements, or swap a material once to suit the input device and the run.
 */
#include "game/session/school/EasterEggs.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "game/characters/TovinScript.h"
#include "game/core/AchievementManager.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/GameOptimizer.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/online/Backend.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/AimTarget.h"
#include "game/session/player/Contacts.h"

namespace zt {
namespace {

const Registration<JumpscareScript> jumpscare{"JumpscareScript"};
const Registration<LinkScript> link{"LinkScript"};
const Registration<FourthWallScript> fourthWall{"FourthWallScript"};
const Registration<PosterScript> poster{"PosterScript"};
const Registration<PortalPosterMPChecker> portalChecker{"PortalPosterMPChecker"};

// A stored choice wins; the default counts only while nothing is stored.
bool IsOptimized() {
    return Settings::GetBool("Optimize", GameOptimizer::OptimizationDefault());
}

}  // namespace

void JumpscareScript::Describe(Fields& fields) {
    using Self = JumpscareScript;
    fields.Required("gc", &Self::gc).Required("crazyText", &Self::crazyText).Required("hiddenLink", &Self::hiddenLink);
}

void JumpscareScript::Start() {
    // Disabling the component stops its Update, so clicks on the door are not even counted.
    SetEnabled(!IsOptimized() && !IsMultiplayer());
}

void JumpscareScript::Update() {
    if (!AimTarget::InteractPressed()) return;
    const Ref<Collider> hit = AimTarget::UnderReticle();
    if (!hit || hit->object.tag != "JumpscareDoor") return;
    // The count is raised here once for both tests and never goes back, so the pause comes only at
    // click 5 and the scare only at click 10. Clicks 1 to 4, 6 to 9 and all from 11 on show the
    // text.
    if (++clicks == 5) {
        hiddenLink->SetActive(true);
        gc->PauseGame();
    } else if (clicks == 10) {
        gc->tovinScrpt->SpoopyJumpscare();
    } else {
        crazyText->SetActive(true);
    }
}

void LinkScript::Describe(Fields& fields) {
    fields.Required("gc", &LinkScript::gc)
        .Required("white", &LinkScript::white)
        .Action("clickLink", &LinkScript::clickLink);
}

/// Leaving the pause by its key declines the link.
void LinkScript::Update() {
    if (!gc->gamePaused) white->SetActive(false);
}

void LinkScript::clickLink() {
    ApplicationConfigure::openUrlTo(
        Backend::PageAddress("site/secretdoor?rf=application%3A%2F%2FQuorvel+Zentrope.exe"));
    white->SetActive(false);
    gc->UnpauseGame();
}

void FourthWallScript::Describe(Fields& fields) {
    fields.Required("aud_prifw", &FourthWallScript::aud_prifw);
}

void FourthWallScript::OnTriggerEnter(Collider& other) {
    // Coming back while the sound still plays does nothing, achievements included.
    if (!IsPlayer(other) || aud_prifw->IsPlaying()) return;
    aud_prifw->Play();
    AchievementManager::Earn(Achievements::FourthWall);
    if (Scenes::ActiveName() == "FarmCamping") AchievementManager::Earn(Achievements::FourthWallFarm);
}

void PosterScript::Describe(Fields& fields) {
    fields.Required("PC", &PosterScript::PC).Required("Touch", &PosterScript::Touch);
}

void PosterScript::Start() {
    if (IsMultiplayer() || IsVariant("NULL") || IsVariant("FT")) return;
    // Touch players get their poster even when optimized. With other input the PC material is set
    // only when not optimized; otherwise the scene's own material stays.
    if (InputManager::usingTouch() || !IsOptimized())
        Get<MeshRenderer>()->SetMaterial(InputManager::usingTouch() ? Touch : PC);
}

void PortalPosterMPChecker::Describe(Fields& fields) {
    fields.Required("OutOf", &PortalPosterMPChecker::OutOf);
}

void PortalPosterMPChecker::Awake() {
    if (!IsVariant("Multiplayer")) return;
    Get<MeshRenderer>()->SetMaterial(OutOf);
    // A lookup by the parent's former name no longer matches after this.
    object.Parent()->SetName("PortalMachine_OutOf");
}

}  // namespace zt
