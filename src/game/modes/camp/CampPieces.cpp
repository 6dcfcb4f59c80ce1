/*
 * Scatters sticks, traps and trees over the camp and runs the sticks and traps. A spawner only
 * makes the copies and leaves each a reference to itself; the piece then finds its own place in
 * Start, from the spawner's ranges and DrawClearPoint. A picked stick goes to the CampingScript,
 * while a trap works with the player's trapped flag.
 */
#include "game/modes/camp/CampPieces.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/CaptionExtensions.h"
#include "game/modes/camp/CampingScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<WoodSpawnerScript> woodSpawner{"WoodSpawnerScript"};
const Registration<TrapSpawnerScript> trapSpawner{"TrapSpawnerScript"};
const Registration<TreesScript> treesScript{"TreesScript"};
const Registration<WoodPickupScript> woodPickup{"WoodPickupScript"};
const Registration<TrapScript> trapScript{"TrapScript"};
const Registration<TreeScript> treeScript{"TreeScript"};

/// Enough for any field that has room left; a full one stops here rather than forever.
constexpr int kPlacementTries = 200;
constexpr float kStickHeight = 4;
constexpr float kTreeHeight = 20;

/// Copies `piece` beside `spawner`, lets `prepare` fill in the copy before it wakes, and wakes it.
template <class Prepare>
void Scatter(const Component& spawner, const Object& piece, int count, Prepare prepare) {
    for (int made = 0; made < count; ++made) {
        Object& copy = Instantiate(piece, spawner.object.Parent());
        // This has to come before the copy is activated: its Start looks for a place only if the
        // spawner reference is already set.
        prepare(copy);
        copy.SetActive(true);
    }
}

}  // namespace

Vec3 DrawClearPoint(Vec2 low, Vec2 high, float height, float separateDistance) {
    Vec3 point{};
    for (int tries = 0; tries < kPlacementTries; ++tries) {
        // The y of both corners holds the bounds along z. Bounds are cut to whole numbers, so
        // points lie on a grid of one unit.
        point = {static_cast<float>(Random::Int(static_cast<int>(low.x), static_cast<int>(high.x))), height,
                 static_cast<float>(Random::Int(static_cast<int>(low.y), static_cast<int>(high.y)))};
        // Triggers count as obstacles too. If no try succeeds, the last point is returned though
        // it is not clear, so callers cannot rely on the distance.
        if (!Physics::CheckSphere(point, separateDistance, LayerMask::Of({Layer::KeepClear}), Triggers::Hit)) break;
    }
    return point;
}

void WoodSpawnerScript::Describe(Fields& fields) {
    using Self = WoodSpawnerScript;
    fields.Optional("rangeX", &Self::rangeX).Optional("rangeZ", &Self::rangeZ).Optional("woodCount", &Self::woodCount);
    fields.Required("firewood", &Self::firewood);
}

void WoodSpawnerScript::Start() {
    // Looked up once for all the copies, which saves each stick its own search.
    const Ref<CampingScript> camp = Find<CampingScript>();
    Scatter(*this, *firewood, woodCount, [&](Object& copy) {
        WoodPickupScript& stick = *copy.Get<WoodPickupScript>();
        stick.woodSpawner = *this;
        stick.camp = camp;
    });
}

void TrapSpawnerScript::Describe(Fields& fields) {
    using Self = TrapSpawnerScript;
    fields.Optional("rangeX", &Self::rangeX).Optional("rangeZ", &Self::rangeZ).Optional("woodCount", &Self::woodCount);
    fields.Required("trap", &Self::trap);
}

void TrapSpawnerScript::Start() {
    // Here woodCount is the number of traps.
    Scatter(*this, *trap, woodCount, [&](Object& copy) { copy.Get<TrapScript>()->trapSpawner = *this; });
}

void TreesScript::Describe(Fields& fields) {
    using Self = TreesScript;
    fields.Optional("rangeX", &Self::rangeX).Optional("rangeZ", &Self::rangeZ);
    fields.Optional("minX", &Self::minX).Optional("minZ", &Self::minZ);
    fields.Optional("treeCount", &Self::treeCount).Required("tree", &Self::tree);
}

void TreesScript::Start() {
    Scatter(*this, *tree, treeCount, [&](Object& copy) { copy.Get<TreeScript>()->trees = *this; });
}

void WoodPickupScript::Describe(Fields& fields) {
    using Self = WoodPickupScript;
    fields.Optional("camp", &Self::camp).Optional("separateDistance", &Self::separateDistance);
}

// A stick without a spawner stays where it was put and has to find the camp itself. For the others
// the square is centred on the origin: a rangeX of 100 spans -100 to 100.
void WoodPickupScript::Start() {
    if (!camp) camp = Find<CampingScript>();
    if (!woodSpawner) return;
    const Vec2 range{static_cast<float>(woodSpawner->rangeX), static_cast<float>(woodSpawner->rangeZ)};
    object.SetPosition(DrawClearPoint(-range, range, kStickHeight, separateDistance));
}

void WoodPickupScript::Update() {
    // Presses made while time is stopped do not count.
    if (Time::Scale() == 0 || !aim.Pressed(kReach)) return;
    // It stays in the way of rays until the frame's end, so that the same press cannot reach a stick behind it.
    Destroy(object);
    camp->AddSticks(1);
}

void TrapScript::Describe(Fields& fields) {
    using Self = TrapScript;
    fields.Required("spriteImage", &Self::spriteImage).Required("open", &Self::open).Required("close", &Self::close);
    fields.Required("trapSound", &Self::trapSound).Optional("separateDistance", &Self::separateDistance);
    fields.State("timer", &Self::timer).State("trappedIT", &Self::trappedIT).State("done2", &Self::done2);
}

void TrapScript::Start() {
    if (trapSpawner) {
        const Vec2 range{static_cast<float>(trapSpawner->rangeX), static_cast<float>(trapSpawner->rangeZ)};
        // A trap keeps the height of its template; only x and z are drawn.
        object.SetPosition(DrawClearPoint(-range, range, Position().y, separateDistance));
    }
    // The name shows the state: "Trap" until the hold is over, "TrapClosed" from then on.
    object.SetName("Trap");
    audioDevice = Get<AudioSource>();
    ps = Find<PlayerScript>();
    timer = kHoldSeconds;
    spriteImage->SetImage(open);
}

// Nothing happens until the player has touched this trap and his trapped flag is up as well. This
// class never raises that flag, it only lowers it at the end of the hold. The touch recorded in
// trapp tells this trap from others when he is caught.
void TrapScript::Update() {
    if (done2 || !trapp || !ps->trapped) return;
    // The exchange lets the picture and the sound change only on the first frame of the hold.
    if (!std::exchange(trappedIT, true)) {
        spriteImage->SetImage(close);
        PlayOneShotWC(*audioDevice, trapSound);
    }
    // The timer runs only while he is held, so he gets the full 5 seconds. After that done2 keeps
    // this trap from ever closing again.
    if (!Time::CountDown(timer)) {
        trapp = false;
        done2 = true;
        ps->trapped = false;
        object.SetName("TrapClosed");
    }
}

void TrapScript::OnTriggerStay(Collider& other) {
    if (other.object.Name() == "Player") trapp = true;
}

void TreeScript::Describe(Fields& fields) {
    fields.Optional("separateDistance", &TreeScript::separateDistance);
}

// A tree without a spawner stays where it was put. Unlike sticks and traps, trees have separate
// lower bounds, so their field need not be centred on the origin.
void TreeScript::Start() {
    if (!trees) return;
    // A tree stands from the ground up, so it keeps clear of what lies there, and not only at the height of its
    // middle, where nothing but other trees reaches: else a stick or a trap could lie inside its trunk, for ever out
    // of the player's reach.
    Vec3 point = DrawClearPoint({static_cast<float>(trees->minX), static_cast<float>(trees->minZ)},
                                {static_cast<float>(trees->rangeX), static_cast<float>(trees->rangeZ)}, kStickHeight,
                                separateDistance);
    // Raised only after the search: the point was tested at height 4, and the tree's own position
    // is at 20.
    point.y = kTreeHeight;
    object.SetPosition(point);
}

}  // namespace zt
