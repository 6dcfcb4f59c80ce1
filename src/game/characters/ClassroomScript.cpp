/*
 * Runs while Mrs Zude is angry and not screaming. An awaited player who comes through the door is
 * shut in once it closes, and its next opening brings the punishment. One who stays away for a
 * minute is fetched and punished at once. The closed flag keeps ShutPlayerIn from repeating until
 * the door has been open again.
 */
#include "game/characters/ClassroomScript.h"

#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/characters/Zude.h"
#include "game/session/Floors.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<ClassroomScript> registration{"ClassroomScript"};

constexpr Vec3 kPlayersPlace{-132.9f, 4, 274.4f};
constexpr Vec3 kHerPlace{-132.9f, 1.64f, 274.4f};
constexpr Vec3 kHerPlaceAtTheDoor{-106, 1.64f, 274.4f};
constexpr float kPatienceSeconds = 60;
constexpr float kLockSeconds = 19.273f;
/// Of being fetched, by floor.
constexpr std::array<float, kFloorCount> kDamageFactors{1, 1.1f, 1.75f};

}  // namespace

void ClassroomScript::Describe(Fields& fields) {
    fields.Required("door", &ClassroomScript::door).Required("mrsZude", &ClassroomScript::mrsZude);
    fields.State("angryTimer", &ClassroomScript::angryTimer);
}

void ClassroomScript::Update() {
    if (!mrsZude || !mrsZude->IsActiveAndEnabled() || !mrsZude->angry || mrsZude->screaming) return;
    const bool isAwaited = mrsZude->playerInClassroom;
    angryTimer += Time::Delta();
    // Tested before the door, so the player is fetched even while it stands open.
    if (isAwaited && angryTimer >= kPatienceSeconds) {
        FetchPlayer();
    } else if (door->bDoorOpen) {
        mrsZude->stop = closed = false;
        // ShutPlayerIn has cleared playerInClassroom, so an opening after it counts as the way
        // out.
        if (!isAwaited) Punish(Random::Float(20, 50));
    } else if (isAwaited && !closed) {
        ShutPlayerIn();
    }
}

void ClassroomScript::FetchPlayer() {
    PlayerScript& player = mrsZude->Player();
    // The floor is read before the player is moved. Floors count from 1: on floor 3 the factor is
    // 1.75, so the damage is 87.5 to 175.
    const float factor = kDamageFactors.at(FloorOf(player.Position().y) - 1);
    mrsZude->playerInClassroom = false;
    player.SetPosition(kPlayersPlace);
    mrsZude->Teleport(kHerPlace);
    Punish(Random::Float(50, 100) * factor);
    door->LockDoor(kLockSeconds);
}

void ClassroomScript::ShutPlayerIn() {
    closed = mrsZude->stop = true;
    mrsZude->playerInClassroom = false;
    // A player who is already inside keeps their place.
    if (!mrsZude->Player().onClassroom) mrsZude->Player().SetPosition(kPlayersPlace);
    mrsZude->Teleport(kHerPlaceAtTheDoor);
}

void ClassroomScript::Punish(float damage) {
    closed = true;
    angryTimer = 0;
    mrsZude->Hurt(damage);
    mrsZude->Scream();
}

}  // namespace zt
