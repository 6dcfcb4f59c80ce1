/*
 * Walks agents over the navigation mesh. In each frame with time in it, `Step` first reconciles
 * the agent with moves made from outside and with a changed mesh, then slides it by a set velocity
 * or follows its path, and last turns it. `feet` is the agent's point on the mesh, and `placedAt`
 * is the object's position as the agent last knew it; a difference from the real position means
 * that something else moved the object. `corners` is stored backwards, with the next corner at the
 * back.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavWorld.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

constexpr float kArrived = 1e-3f;

Roster<NavAgent> agents;

}  // namespace

const Registration<NavAgent> registration{"NavAgent"};

void NavAgent::Describe(Fields& fields) {
    fields.Optional("speed", &NavAgent::speed).Optional("acceleration", &NavAgent::acceleration);
    fields.Optional("angularSpeed", &NavAgent::angularSpeed).Optional("baseOffset", &NavAgent::baseOffset);
    fields.Optional("stoppingDistance", &NavAgent::stoppingDistance).Optional("autoBraking", &NavAgent::autoBraking);
    fields.State("isStopped", &NavAgent::isStopped).Readout("destination", &NavAgent::Destination);
    fields.Readout("velocity", &NavAgent::Velocity).Readout("onMesh", &NavAgent::IsOnMesh);
    fields.Readout("hasPath", &NavAgent::HasPath).Readout("remainingDistance", &NavAgent::RemainingDistance);
    fields.Action("SetDestination", &NavAgent::SetDestination).Action("Warp", &NavAgent::Warp);
}

bool NavAgent::SetDestination(Vec3 point) {
    if (!IsActiveAndEnabled()) return false;
    Reconcile();
    if (!mesh) return false;
    // One that stands where it arrived is told the same destination again and again.
    const bool arrivedHere = !HasPath() && feet == routedFrom && revision == routedRevision;
    // `target` is stored in any case. A new route is made for a new point, when one is due, or
    // when there is no path and the agent has moved or the mesh has changed since the last
    // routing.
    if (std::exchange(target, point) != point || needsRoute || (!HasPath() && !arrivedHere)) Route();
    return true;
}

Vec3 NavAgent::Destination() const {
    // The end of the path found, which need not be the point asked for.
    return target ? pathEnd : Feet();
}

void NavAgent::ResetPath() {
    target.reset();
    corners.clear();
    // A route must not stay due without a target, since `Route` reads its value.
    needsRoute = false;
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        // With C and B stored and the feet at A, this adds C to B and then B to A.
        distance += Distance(corners[i], i + 1 < corners.size() ? corners[i + 1] : feet);
    }
    return distance;
}

Vec3 NavAgent::SteeringTarget() const {
    return HasPath() ? corners.back() : Feet();
}

void NavAgent::SetVelocity(Vec3 value) {
    velocity = value;
    // Holds for one `Step`, which clears it at its end.
    pushed = true;
}

void NavAgent::Move(Vec3 offset) {
    if (!IsActiveAndEnabled()) return;
    Reconcile();
    if (mesh) SlideBy(offset);
}

bool NavAgent::Warp(Vec3 point) {
    ResetPath();
    velocity = kZero;
    pace = 0;
    pushed = false;
    carried = false;
    Locate(point);
    Place(mesh ? feet + kUp * baseOffset : point);
    return mesh != nullptr;
}

bool NavAgent::IsOnMesh() const {
    if (!IsActiveAndEnabled()) return false;
    // The stored answer counts while neither the object nor the mesh has changed; otherwise the
    // mesh is asked afresh, and the agent is left as it is.
    if (Position() == placedAt && revision == NavWorld::Revision()) return mesh != nullptr;
    return Navigation::NearestPoint(Position()).has_value();
}

void NavAgent::OnEnable() {
    Mover::OnEnable();
    agents.Add(*this);
    Warp(Position());
}

void NavAgent::OnDisable() {
    agents.Remove(*this);
    ResetPath();
    mesh.reset();
    velocity = kZero;
}

void NavAgent::StepAll() {
    // `Step` divides by the frame's time, so it must not run when that is zero.
    if (Time::Delta() > 0) agents.ForEach([](NavAgent& agent) { agent.Step(); });
}

void NavAgent::Step() {
    Reconcile();
    const float seconds = Time::Delta();
    const Vec3 start = feet;
    if (mesh && pushed) {
        SlideBy(velocity * seconds);
    } else if (mesh) {
        if (needsRoute) Route();
        FollowPath(seconds);
    }
    // Taken from the way really covered, so an agent held back by an edge reports its lower speed.
    // A move from outside is not in it, since `start` is read after `Reconcile`.
    velocity = (feet - start) / seconds;
    if (mesh && !carried) StepTo(feet);  // the base offset may have changed
    Turn(seconds);
    pushed = false;
    carried = false;
}

void NavAgent::Reconcile() {
    if (Position() != placedAt) {
        placedAt = Position();
        carried = true;
        adrift = true;
    } else if (revision == NavWorld::Revision()) {
        return;
    }
    Locate(placedAt);
    // An agent that was walking finds a new way from where it was put. One that had no path left
    // and was carried off stays there and does not walk back.
    needsRoute = target.has_value() && (HasPath() || !carried);
}

void NavAgent::Locate(Vec3 point) {
    revision = NavWorld::Revision();
    // The base offset is tried last: scripts give both points of the floor and positions of the object.
    auto place = NavWorld::Locate(point, Navigation::kSnapReach);
    if (!place) place = NavWorld::Locate(point - kUp * baseOffset, Navigation::kSnapReach);
    mesh = place ? place->mesh : nullptr;
    feet = place ? place->point : point - kUp * baseOffset;
}

void NavAgent::Place(Vec3 position) {
    object.SetPosition(position);
    // Read back because `Reconcile` compares exactly, and the slightest difference would count as
    // a move from outside.
    placedAt = Position();
    adrift = false;
}

void NavAgent::Route() {
    needsRoute = false;
    routedFrom = feet;
    routedRevision = revision;
    const NavPath path = mesh->FindPath(feet, target.value());
    corners.assign(path.corners.rbegin(), path.corners.rend());
    // Must be noted before the loop below, which can remove every corner when the agent is already
    // there.
    pathEnd = corners.empty() ? feet : corners.front();
    while (!corners.empty() && Distance(corners.back(), feet) < kArrived) corners.pop_back();
}

void NavAgent::FollowPath(float seconds) {
    const float remaining = RemainingDistance() - stoppingDistance;
    if (isStopped || remaining <= 0) {
        pace = 0;
        return;
    }
    pace = std::clamp(pace + acceleration * seconds, 0.0f, std::max(speed, 0.0f));
    // The highest speed from which the agent can still stop in the distance left: with an
    // acceleration of 8 and 1 to go, that is the root of 16, or 4.
    if (autoBraking) pace = std::min(pace, std::sqrt(2 * acceleration * remaining));

    // The small extra lets the stride reach the last corner in spite of rounding, so that the path
    // ends.
    float stride = std::min(pace * seconds, remaining + kArrived);
    // One stride can pass several corners. With a stride of 5 and legs of 2 and 4, the agent
    // reaches the first corner and goes 3 along the second leg.
    while (stride > 0 && HasPath()) {
        const float leg = Distance(feet, corners.back());
        if (leg > stride) return StepTo(MoveTowards(feet, corners.back(), stride));
        StepTo(corners.back());
        corners.pop_back();
        stride -= leg;
    }
}

void NavAgent::SlideBy(Vec3 offset) {
    StepTo(mesh->Slide(feet, offset));
    // The old corners start from a place the agent has left.
    needsRoute = target.has_value();
}

void NavAgent::StepTo(Vec3 point) {
    if (std::exchange(feet, point) != point) adrift = false;
    const Vec3 position = WithY(feet, carried ? placedAt.y : feet.y + baseOffset);
    // An object put somewhere from outside stays exactly there until its feet move. Even then it
    // keeps the height it was given for the rest of that step, as `carried` is still set.
    if (adrift || position == placedAt) return;
    Physics::Glide(object, position);
    placedAt = Position();
}

Vec3 NavAgent::Feet() const {
    // After a move from outside that is not yet reconciled, `feet` is out of date, so the point is
    // worked out from the object.
    return Position() == placedAt ? feet : Position() - kUp * baseOffset;
}

void NavAgent::Turn(float seconds) {
    if (angularSpeed <= 0 || pushed || Normalized(WithY(velocity, 0)) == kZero) return;
    const float most = angularSpeed * seconds;
    // With an angular speed of 120 and a frame of 0.05, a difference of 90 is cut to a turn of 6.
    const float turn = std::clamp(DeltaAngle(YawOf(object.Forward()), YawOf(velocity)), -most, most);
    object.SetRotation(FromYaw(turn) * object.Rotation());
}

}  // namespace zt
