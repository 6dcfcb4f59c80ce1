/*
 * Runs the player's frame: the choice of physics body, movement, stamina, health and the way to a
 * game over. Awake keeps one of two bodies, and that choice decides whether PlayerMove is called
 * from Update or from FixedUpdate. While PlaysTovin() holds, both updates skip all this and the
 * object only shows the other player. Damage goes from TakeDamage into a routine, which either
 * flashes the health label or, at zero health, ends in GetCaught. CheckHealth and StaminaCheck
 * then bring the bars up to date once a frame.
 */
#include "game/session/player/PlayerScript.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Platforms/MobileInput.h"
#include "game/characters/NullScript.h"
#include "game/core/Settings.h"
#include "game/modes/NullManager.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/hud/HudScreenTextScript.h"
#include "game/session/player/CameraScript.h"

namespace zt {
namespace {

const Registration<PlayerScript> registration{"PlayerScript"};

constexpr Vec3 kOffsetPosition{5, 4, -15};
/// Whoever runs out must rest back up from here before running again.
constexpr float kExhausted = -5;
constexpr float kHealingPerSecond = 0.3f;
/// Near enough to show the catcher's face.
constexpr float kGameOverNearClip = 0.1f;

Text& LabelOf(const Slider& bar) {
    return *bar.object.GetInChildren<Text>(Inactive::Include);
}

// Even steps are red and odd ones green, so steps 0 to 6 give four red and three green phases of
// 0.1 seconds each, 0.7 in all. The label ends green, its usual colour.
Routine FlashRed(Ref<Text> label) {
    constexpr int kSteps = 7;
    for (int step = 0; step < kSteps; ++step) {
        label->color = step % 2 == 0 ? kRed : kGreen;
        co_await Seconds(0.1f);
    }
    label->color = kGreen;
}

Routine Die(Ref<PlayerScript> player) {
    // CheckHealth writes the label only while health is above zero, so this text stands through
    // the wait as long as nothing heals the player.
    Text& label = LabelOf(*player->healthBar);
    label.text = "DEAD 0%";
    label.color = kRed;
    co_await RealSeconds(0.5f);
    // Set ahead of gameOver, so that whatever reacts to this game over already finds dead set.
    player->dead = true;
    player->GetCaught();
}

}  // namespace

void PlayerScript::Describe(Fields& fields) {
    using Self = PlayerScript;
    fields.Optional("door", &PlayerScript::door);
    fields.Required("gc", &Self::gc).Required("cameraScript", &Self::cameraScript).Required("model", &Self::model);
    fields.Required("groundCheck", &Self::groundCheck).Optional("groundDistance", &Self::groundDistance);
    fields.Optional("groundMask", &Self::groundMask).Optional("Gravity", &Self::Gravity);
    fields.Optional("UseCharacterController", &Self::UseCharacterController);
    fields.Optional("walkSpeed", &Self::walkSpeed).Optional("runSpeed", &Self::runSpeed);
    fields.Optional("maxStamina", &Self::maxStamina).Optional("staminaRate", &Self::staminaRate);
    fields.Required("staminaBar", &Self::staminaBar).Required("healthBar", &Self::healthBar);
    fields.Required("jumpRopeScreen", &Self::jumpRopeScreen).Required("gumScreen", &Self::gumScreen);
    fields.Required("FacultyNametagObject", &Self::FacultyNametagObject)
        .Required("FacultyNametagIcon", &Self::FacultyNametagIcon);
    fields.Required("FacultyNametagDuration", &Self::FacultyNametagDuration);

    fields.State("stamina", &Self::stamina).State("useStamina", &Self::useStamina).State("health", &Self::health);
    fields.State("gameOver", &Self::gameOver).State("dead", &Self::dead).State("guilt", &Self::guilt);
    fields.State("guiltType", &Self::guiltType).State("hiding", &Self::hiding).State("jumpRope", &Self::jumpRope);
    fields.State("inCafe", &Self::inCafe).State("inFlood", &Self::inFlood).State("onClassroom", &Self::onClassroom);
    fields.State("isInBarn", &Self::isInBarn).State("detected", &Self::detected).State("trapped", &Self::trapped);
    fields.State("sweeping", &Self::sweeping).State("hugging", &Self::hugging).State("hugging1", &Self::hugging1);
    fields.State("pushed", &Self::pushed).State("SlidingOnBananaPeel", &Self::SlidingOnBananaPeel);
    fields.State("bootsActive", &Self::bootsActive).State("NoFacultyAlert", &Self::NoFacultyAlert);
    fields.State("IsFlat", &Self::IsFlat).State("isInvisible", &Self::isInvisible).State("flipped", &Self::flipped);
    fields.State("appleEat", &Self::appleEat).State("heldObject", &Self::heldObject);
    fields.Readout("MovingMagintude", &Self::MovingMagintude).Readout("Grapple", &Self::Grapple);

    fields.Action("SetPosition", &Self::SetPosition).Action("Face", &Self::Face);
    fields.Action("SetOffsetPos", &Self::SetOffsetPos).Action("TakeDamage", &Self::TakeDamage);
    fields.Action("SetFlatDuration", &Self::SetFlatDuration).Action("Gummed", &Self::Gummed);
    fields.Action("ActivateJumpRope", &Self::ActivateJumpRope).Action("SetHudOff", &Self::SetHudOff);
}

void PlayerScript::Awake() {
    stamina = maxStamina;
    health = maxHealth;
    playerRotation = object.Rotation();
    LastY = Position().y;

    cc = Get<CharacterController>();
    rb = Get<Rigidbody>();
    // The controller is left out of the search because it can turn up among the capsules. This has
    // to happen while cc still refers to it, before one of the bodies is destroyed.
    for (const Ref<CapsuleCollider>& capsule : object.GetAll<CapsuleCollider>()) {
        if (capsule != cc) OldCollider = capsule;
    }
    UseCharacterController ? DestroyImmediate(rb) : DestroyImmediate(cc);
    // Needs OldCollider from the loop, and tests cc to learn which body was kept. It also chooses
    // currentCollider, which the next line hands on.
    NoclipEnable(false);
    gc->playerColider = currentCollider;
}

void PlayerScript::Start() {
    constexpr float kSlowestTurning = 0.5f;
    // Both the shown and the received pose begin where the object stands, so neither starts from
    // the origin.
    lastPosition = MP_Position = Position();
    MP_Rotation = object.Rotation();
    healthBar->maxValue = maxHealth;
    MobileInput::SetTriggerButton("Run", false);
    // Only a stored sensitivity of exactly 0 is replaced, and the 0.5 is saved. Any other value
    // stands, however small.
    if (Settings::GetFloat("TurnSensitivity", 1) == 0) Settings::SetFloat("TurnSensitivity", kSlowestTurning);
}

void PlayerScript::FixedUpdate() {
    if (PlaysTovin()) return;
    // A rigid body is moved in the physics step and a controller once a frame in Update. The two
    // tests are opposites, so PlayerMove never runs from both. Gravity is updated here for either
    // body.
    if (!UseCharacterController) PlayerMove();
    UpdateGravity();
}

void PlayerScript::Update() {
    if (PlaysTovin()) return ShowOtherPlayer();

    // Read anew each frame, so a change in the settings works at once.
    mouseSensitivity = Settings::GetFloat("TurnSensitivity", 1);
    if (TimeRuns()) PlayerRotate();
    if (UseCharacterController) PlayerMove();
    StaminaCheck();
    GuiltCheck();
    CheckHealth();
    if (!gc->mouseLocked && TimeRuns() && MovingMagintude() > 0) gc->LockMouse();
    UpdateEffects();
}

void PlayerScript::SetPosition(Vec3 position) {
    object.SetPosition(position);
}

// In multiplayer only playerRotation takes the new heading here; the object itself is not turned.
void PlayerScript::SetRotation(const Quat& rotation) {
    playerRotation = rotation;
    if (!IsMultiplayer()) object.SetRotation(rotation);
}

void PlayerScript::Face(float yaw) {
    SetRotation(FromYaw(yaw));
}

void PlayerScript::SetOffsetPos() {
    SetPosition(kOffsetPosition);
}

// With a controller, noclip turns it off and the capsule on as a trigger, and ending noclip does
// the reverse. Without one the capsule stays enabled throughout and only its trigger flag changes.
// currentCollider follows whichever of them is enabled.
void PlayerScript::NoclipEnable(bool Enable) {
    OldCollider->SetTrigger(Enable);
    OldCollider->SetEnabled(Enable || !cc);
    if (cc) cc->SetEnabled(!Enable);
    currentCollider = OldCollider->IsEnabled() ? OldCollider : Ref<Collider>(cc);
}

void PlayerScript::StaminaCheck() {
    const float change = staminaRate * Time::Delta();
    // While useStamina is on, a moving player never recovers: running drains and walking leaves
    // the value alone. Recovery needs a standstill, or useStamina off.
    if (useStamina && IsMoving()) {
        if (usingStamina && stamina > 0) stamina -= change;
        // Falling below zero costs the whole reserve at once: at 10 a second and 60 frames a
        // second, 0.1 becomes about -0.07 and then -5. Getting back to zero then takes half a
        // second of rest.
        if (stamina < 0 && stamina > kExhausted) stamina = kExhausted;
    } else if (stamina < maxStamina) {
        // The cap applies only to recovery. Stamina that an item raised above the maximum does not
        // enter this branch and is not cut down.
        stamina = std::min(stamina + change, maxStamina);
    }
    const Ref<NullManager> null = NullManager::Instance;
    null && null->BossFight ? ShowNearnessTo(*null) : staminaBar->SetValue(stamina / maxStamina * 100);
}

/// In the boss fight the bar fills as NULL comes closer, and flashes once he is upon the player.
void PlayerScript::ShowNearnessTo(const NullManager& null) {
    constexpr float kFarOff = 200, kNear = 50, kUpon = 25;
    constexpr float kFlashSeconds = 0.08f;
    if (null.health > 7) return staminaBar->SetValue(-5);
    const float distance = Distance(Position(), null.Null->Position());
    const bool weak = null.health < 6;
    // Both scales are empty at their far end: 100 - 0.5 * 200 = 0 for a weak boss and 100 - 2 * 50
    // = 0 otherwise. At 25 units they show 87.5 and 50.
    const float clamped = std::min(distance, weak ? kFarOff : kNear);
    staminaBar->SetValue(100 - (weak ? 0.5f : 2) * clamped);
    if (clamped > kUpon) return;
    Flash += Time::Delta();
    if (Flash >= kFlashSeconds) {
        Flash = 0;
        FlashToggle = !FlashToggle;
    }
    // The share is inverted because a full bar means danger here, not rest.
    staminaBar->fill->Get<Image>()->color = FlashToggle ? kGreen : gc->StaminaColor(1 - staminaBar->NormalizedValue());
}

void PlayerScript::CheckHealth() {
    if (!InSchool()) return;
    healthBar->object.SetActive(health < maxHealth);
    // Zero health does not heal, so waiting cannot undo a death. Otherwise 0.3 a second brings 40
    // back to 100 in 200 seconds.
    if (health > 0 && health < maxHealth) {
        LabelOf(*healthBar).text = format("Health {}%", RoundToInt(health));
        health += kHealingPerSecond * Time::Delta();
    }
    healthBar->SetValue(health);
}

void PlayerScript::TakeDamage(float damage) {
    if (IsMultiplayer() || gc->exitsReached >= GameControllerScript::kExitCount) return;
    health = std::max(health - damage, 0.0f);
    // An older flash must end first in both cases: it would compete with the new one for the
    // label's colour, or turn the red of a death green again.
    healthFlashing.Stop();
    if (health > 0) {
        healthFlashing = StartRoutine(FlashRed(LabelOf(*healthBar)));
    } else {
        StartRoutine(Die(*this));
    }
}

void PlayerScript::Heal(float amount) {
    if (health >= maxHealth) return ShowNotice(3, "You are already at max health.");
    health += amount;
}

void PlayerScript::GetCaught() {
    gameOver = true;
    for (const Ref<Camera>& camera : cameraScript->mainCamera) camera->nearClip = kGameOverNearClip;
}

}  // namespace zt
