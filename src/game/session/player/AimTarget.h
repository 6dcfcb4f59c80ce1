#pragma once

#include "engine/scene/Component.h"

namespace zt {

class PlayerScript;

/// What everything that the player can click shares: the reach test, the ray through the reticle, the hand cursor and
/// the press. A component keeps one, `AimTarget aim{*this};`, and asks it once a frame:
///   if (aim.Pressed(reach)) Open();
class AimTarget {
public:
    explicit AimTarget(const Component& owner) : owner(owner) {}

    /// Shows the hand while the owner is aimed at, and tells whether it was clicked in this frame.
    bool Pressed(float reach, Ref<Collider> collider = nullptr) const;
    /// The owner is in reach, and the reticle is on `collider`; with none given, on any of the owner's object.
    bool IsAimedAt(float reach, Ref<Collider> collider = nullptr) const;
    /// The player is nearer than `reach` to the owner's origin.
    bool IsInReach(float reach) const;

    // The parts, for things with rules of their own.

    /// The first thing under the reticle, at any distance, triggers included.
    static Ref<Collider> UnderReticle();
    static Ref<Collider> UnderReticle(LayerMask layers);
    /// The interact button went down in this frame, and no overlay holds the player still.
    static bool InteractPressed();
    /// For this frame only.
    static void ShowHand();

private:
    const Component& owner;
};

}  // namespace zt
