#pragma once

#include "engine/base/Strings.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/PlayerScript.h"
#include "support/Hands.h"

namespace zt {

/// A run on a bare floor, 200 across, with an exit in the middle of each side and nobody in it.
/// The player starts in the centre, looking along +z at exit 1.
class SmallSchool : public Hands {
protected:
    /// `objects` are added to the building, and `characters` to "/Characters".
    void Begin(std::string_view objects = "", std::string_view characters = "") {
        Show(format(R"xml(
            <Prefab source="input/Platforms"/>
            <Prefab source="session/GameController">
              <GameControllerScript entrance_0="@Entrance (0)" entrance_1="@Entrance (1)" entrance_2="@Entrance (2)"
                entrance_3="@Entrance (3)"/>
            </Prefab>
            <Include source="session/Rig"/>
            <Object name="Building"><NavSurface/>
              <Object name="Floor" rotation="90 0 0" scale="240" layer="Ground"><MeshCollider/></Object>
              <Prefab source="session/GateExit" name="Entrance (0)" position="0 0 -100" yaw="180"/>
              <Prefab source="session/ElevatorExit" name="Entrance (1)" position="0 0 100"/>
              <Prefab source="session/ElevatorExit" name="Entrance (2)" position="100 0 0" yaw="90"/>
              <Prefab source="session/ElevatorExit" name="Entrance (3)" position="-100 0 0" yaw="270"/>
              {}
            </Object>
            <Object name="Characters">{}</Object>)xml",
                    objects, characters),
             "School");
        gc = The<GameControllerScript>();
        player = gc->player;
    }

    void Walk(float seconds, Key key = Key::W) {
        Hold(key);
        StepSeconds(seconds);
        Hold(key, false);
    }

    /// Puts the item into the selected slot, and presses the use key.
    void Use(Item item) {
        gc->GetItem(gc->itemSelected, item);
        Tap(Key::R);
    }

    Ref<GameControllerScript> gc;
    Ref<PlayerScript> player;
};

}  // namespace zt
