/*
 * Steers a character that either turns on the spot or walks straight, never both in one frame, by
 * comparing its heading with the next point of its route.
 */
#include "game/characters/TurningNPC.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

constexpr float kAlignedDegrees = 5;
constexpr float kArrivalDistance = 5;

}  // namespace

void TurningNPC::Describe(Fields& fields) {
    NPC::Describe(fields);
    fields.Optional("turnSpeed", &TurningNPC::turnSpeed).State("angleDiff", &TurningNPC::angleDiff);
    fields.State("currentSpeed", &TurningNPC::currentSpeed).State("coolDown", &TurningNPC::coolDown);
}

bool TurningNPC::Steer() {
    const Vec3 way = Normalized(WithY(MyAgent().SteeringTarget() - Position(), 0));
    const float yaw = object.EulerAngles().y;
    // With no way left to go the difference is 0, which counts as facing the way.
    angleDiff = way == kZero ? 0 : DeltaAngle(yaw, YawOf(way));

    const bool goes = FacesTheWay();
    // Within 5 degrees it snaps into line. Otherwise the turn is limited: 90 degrees a second over
    // 0.02 seconds gives 1.8.
    const float turn = goes ? angleDiff : MoveTowards(0.0f, angleDiff, turnSpeed * Time::Delta());
    if (IsDrivenHere()) object.SetRotation(FromYaw(yaw + turn));
    SetSpeed(goes ? currentSpeed : 0);
    return goes;
}

bool TurningNPC::FacesTheWay() const {
    return std::abs(angleDiff) < kAlignedDegrees;
}

bool TurningNPC::HasArrived() const {
    return coolDown <= 0 && IsStanding() && Distance(Position(), MyAgent().Destination()) <= kArrivalDistance;
}

}  // namespace zt
