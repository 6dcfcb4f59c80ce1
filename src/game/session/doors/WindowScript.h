#pragma once

#include "engine/audio/Clip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zt {

/// A window that, once broken, anyone can pass. It stands on the object "Window Collider".
class WindowScript : public Component {
public:
    Refs<Collider> MeshColliders;  ///< the panes
    Ref<Object> Obstacle;
    MaterialRef Broken;
    MaterialRef DarkBroken;  ///< for the second pane, if that looks different
    ClipRef WindowBreak;

    static void Describe(Fields& fields);
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    bool isBroken = false;

    void Break();
    /// Also on the other players' machines.
    void BreakForEveryone();
    /// As it stands once broken, with no crash: for a player who comes after it.
    void ShowBroken();
};

}  // namespace zt
