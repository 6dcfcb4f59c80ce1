/*
 * Decides each frame whether a room's cameras run. Near the room this depends on `IsInside`, which
 * the trigger methods keep, and on the door; otherwise `IsWatchedFromAfar` decides. `Awake` notes
 * where each camera stands, and `RefreshCameras` relies on those places to put them back.
 */
#include "game/core/OptimizationCollider.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/Settings.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/doors/DoorScript.h"
#include "game/session/player/Contacts.h"

namespace zt {
namespace {

const Registration<OptimizationCollider> registration{"OptimizationCollider"};

constexpr float kNear = 75;
constexpr Vec3 kFarAway{-999, 7.6f, 999};

}  // namespace

void OptimizationCollider::Describe(Fields& fields) {
    fields.Required("Cameras", &OptimizationCollider::Cameras).Required("Player", &OptimizationCollider::Player);
    fields.Optional("AllowThisBeingDestroyed", &OptimizationCollider::AllowThisBeingDestroyed);
    fields.Optional("Door", &OptimizationCollider::Door).State("IsInside", &OptimizationCollider::IsInside);
}

void OptimizationCollider::Awake() {
    Cameras->SetActive(false);
    // Only this component goes, after the cameras were switched off, so it does not switch them on
    // again in this mode.
    if (AllowThisBeingDestroyed && Settings::GetString("ModeType", "") == "FT") return Destroy(*this);
    // The parent was switched off just above, so inactive cameras have to be included.
    for (const Ref<Camera>& camera : Cameras->GetAllInChildren<Camera>(Inactive::Include)) {
        RenderingCameras.emplace_back(camera, camera->Position());
    }
}

void OptimizationCollider::Update() {
    // A player below this object's height does not count as near, however close. A distance of
    // exactly 75 still does.
    const bool isNear = Player->Position().y >= Position().y && Distance(Player->Position(), Position()) <= kNear;
    Cameras->SetActive(isNear ? IsInside || (Door && Door->bDoorOpen) : IsWatchedFromAfar());
}

void OptimizationCollider::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    IsInside = true;
    if (Settings::GetBool("1.4Shaders", false)) StartRoutine(RefreshCameras());
}

void OptimizationCollider::OnTriggerStay(Collider& other) {
    if (IsPlayer(other)) IsInside = true;
}

void OptimizationCollider::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) IsInside = false;
}

bool OptimizationCollider::IsWatchedFromAfar() const {
    // The manager's `instance` is read only once `isActive` holds. Rooms that may be destroyed are
    // never watched from afar.
    if (AllowThisBeingDestroyed || !MultiplayerManager::isActive) return false;
    const Ref<GameControllerScript> gc = MultiplayerManager::instance->gc;
    const bool spectates = gc && gc->SpectatingDisplay && gc->SpectatingDisplay->IsActive();
    const Ref<Camera> camera = Camera::Main();
    return (spectates || MultiplayerManager::PlaysTovin()) && camera && camera->Position().y >= Position().y;
}

Routine OptimizationCollider::RefreshCameras() {
    // The cameras spend one frame far away and then return to the places noted in `Awake`. Reading
    // their current positions here instead would let two overlapping runs leave them far away for
    // good.
    for (const auto& entry : RenderingCameras) entry.first->object.SetPosition(kFarAway);
    co_await NextFrame();
    for (const auto& [camera, place] : RenderingCameras) camera->object.SetPosition(place);
}

}  // namespace zt
