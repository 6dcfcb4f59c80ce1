/*
 * Lets the player carry a numbered balloon to the math machine. One shared reference names the
 * balloon in hand, and each balloon's update either carries it or waits for a press on it.
 * Carrying ends with a delivery, a drop or the end of its time. `machine` must be set before the
 * first update.
 */
#include "game/learning/MathBalloon.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/CaptionExtensions.h"
#include "game/learning/MathMachine.h"
#include "game/modes/Festoria.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<MathBalloon> registration{"MathBalloon"};

constexpr float kReach = 20;
constexpr float kCarryDistance = 2;
constexpr Vec3 kDropLift{0, 0.91f, 0};
/// So near the eyes, a balloon at its full size would hide the machine.
constexpr float kCarriedScale = 0.25f;
constexpr Vec3 kCarriedLift{0, 0.4f, 0};
constexpr float kPopsPerSecond = 4.5f;
constexpr float kPopNearest = 10;
constexpr float kPopFarthest = 50;

}  // namespace

void MathBalloon::Describe(Fields& fields) {
    using Self = MathBalloon;
    fields.Required("number", &Self::number).Required("picture", &Self::picture).Required("popSound", &Self::popSound);
    fields.State("offTime", &Self::offTime).Readout("beingUsed", &Self::beingUsed);
}

void MathBalloon::Start() {
    ps = Find<PlayerScript>();
    ps->PassThrough(*Get<Collider>());
}

void MathBalloon::Update() {
    // The handle keeps later frames from starting a second routine while the first one waits.
    if (machine->solved && !popping.IsRunning()) popping = StartRoutine(Pop());

    if (beingUsed()) {
        Carry();
    } else if (aim.Pressed(kReach)) {
        PickUp();
    }

    // This holds for a carried balloon too: taking it out of the room drops it and sends it back.
    // The drop comes first, so its lift is overwritten.
    if (machine->room->GetBounds().Contains(Position())) return;
    if (beingUsed()) Drop();
    object.SetPosition(WithY(machine->room->Position(), machine->room->GetBounds().Center().y));
}

void MathBalloon::Carry() {
    object.SetPosition(ps->Position() + ps->object.Forward() * kCarryDistance);
    if (!Time::CountDown(offTime)) {
        // Refilled only when it has run out. After a drop at 10 seconds, the next carry has 5
        // left.
        offTime = kCarrySeconds;
        Drop();
    } else if (AimTarget(*machine).Pressed(kReach)) {
        Deliver();
    } else if (AimTarget::InteractPressed() && AimTarget::UnderReticle()) {
        Drop();
    }
}

void MathBalloon::PickUp() {
    // `Drop` clears `carried`, so it has to come before the new balloon is stored.
    if (carried) carried->Drop();
    carried = *this;
    ShowCarried(true);
}

void MathBalloon::Deliver() {
    machine->AnswerProblem(number) ? Destroy(object) : Drop();
}

void MathBalloon::Drop() {
    carried = nullptr;
    object.Translate(kDropLift);
    // Only from the next frame on, or it would stand between the reticle and what this press is meant for.
    Invoke(0, [this] { ShowCarried(beingUsed()); });
}

void MathBalloon::ShowCarried(bool inHand) const {
    Get<Collider>()->SetEnabled(!inHand);
    picture->SetLocalScale(Vec3(inHand ? kCarriedScale : 1));
    picture->SetLocalPosition(inHand ? kCarriedLift : kZero);
}

Routine MathBalloon::Pop() {
    // The balloons pop in the order of their numbers: 0 without delay, 9 after two seconds.
    co_await Seconds(static_cast<float>(number) / kPopsPerSecond);
    if (!Festoria::IsGlitching()) PlayPassingSound("Pop", popSound, Position())->SetRange(kPopNearest, kPopFarthest);
    Destroy(object);
}

}  // namespace zt
