#include "game/modes/NullRotation.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"
#include "game/modes/NullRotationManager.h"

namespace zt {
namespace {

const Registration<NullRotation> registration{"NullRotation"};

}  // namespace

void NullRotation::Describe(Fields& fields) {
    fields.Optional("Manager", &NullRotation::Manager).State("IsNormal", &NullRotation::IsNormal);
}

void NullRotation::Awake() {
    DRotation = ToEuler(object.LocalRotation());
    DScale = object.LocalScale();
    renderer = Get<Renderer>();
    // The school shudders in place: what stood at rest goes on meeting only what moves.
    if (const Ref<Collider> collider = Get<Collider>()) collider->TrembleInPlace(true);
}

void NullRotation::OnBecameVisible() {
    SetEnabled(true);
}

void NullRotation::OnBecameInvisible() {
    SetEnabled(false);
}

void NullRotation::onTick() {
    if (!Manager) return;
    if (Manager->Intensity > 0) {
        // The school only shudders on the beat: it goes on hiding what it hides at rest.
        if (IsNormal && renderer) renderer->HoldStillPose(object.LocalToWorld());
        const float shrink = Manager->Result() + 1;
        object.SetLocalRotationAndScale(FromEuler(DRotation / shrink), DScale / shrink);
        IsNormal = false;
    } else if (!std::exchange(IsNormal, true)) {
        object.SetLocalRotationAndScale(FromEuler(DRotation), DScale);
        if (renderer) renderer->HoldStillPose(std::nullopt);
    }
}

}  // namespace zt
