#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Signal.h"

namespace zt {

/// One state of a controller, tied to the objects of one animator.
class Timeline {
public:
    /// The state must outlive it. Throws `ContentError`.
    Timeline(const AnimatorController::State& state, Object& origin);

    /// Writes every track as it is that many seconds after the state was entered.
    void Show(double seconds) const;
    /// The events after the one time, up to and including the other.
    std::vector<Binding> EventsBetween(double after, double upTo) const;

private:
    struct BoundTrack {
        const AnimatorController::Track* keys;
        Ref<Entity> target;
        KeyWriter write;
    };

    static BoundTrack Bind(const AnimatorController::Track& track, Object& origin);

    const AnimatorController::State* state;
    std::vector<BoundTrack> tracks;
    std::vector<Binding> events;  ///< one for each of the state's calls
};

}  // namespace zt
