#pragma once

#include "game/modes/MonoCache.h"

namespace zt {

class NullRotationManager;
class Renderer;

/// Shrinks the turn and the size of a piece of the school by the pulse of the boss music, and gives them back when the
/// pulse has died away. It is ticked only while its renderer is seen.
class NullRotation : public MonoCache {
public:
    Ref<NullRotationManager> Manager;
    Vec3 DRotation{0};  ///< degrees, as it started
    Vec3 DScale{1};
    bool IsNormal = true;

    static void Describe(Fields& fields);
    void Awake() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void onTick() override;

private:
    Ref<Renderer> renderer;
};

}  // namespace zt
