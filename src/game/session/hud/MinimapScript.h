#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Animator;
class Image;
class Text;

/// Opens and closes the panel that shows the school from above.
class MinimapScript : public Component {
public:
    Ref<Animator> miniAnim;  ///< on the panel
    Ref<Camera> MinimapCamera;
    Ref<Image> view;
    bool minimapShown = false;

    static void Describe(Fields& fields);
    void Update() override;

private:
    Routine Open();
    Routine Close();
    void WarnOfMissingFloors();

    RoutineHandle showing;
    bool EventAlert = false;  ///< the one notice has been shown
};

/// Keeps the map's camera above the player, or lets it be flown. It runs only while the panel is open.
class AdvancedMap : public Component {
public:
    /// After the game controller, which would let time run again.
    static constexpr int kStepOrder = 1;

    Ref<Object> miniCamera;  ///< its first child looks level
    Ref<Object> m;           ///< shown while flying
    Ref<Text> text;
    bool advancedOn = false;

    static void Describe(Fields& fields);
    void Update() override;
    void OnDisable() override { SetFlying(false); }

    void MapPressed();

private:
    void Toggle();
    void SetFlying(bool flying);
    void Fly() const;
};

}  // namespace zt
