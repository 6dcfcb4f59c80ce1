#pragma once

#include "game/session/Floors.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/player/CameraScript.h"
#include "game/session/player/PlayerScript.h"
#include "support/Game.h"

namespace zt {

/// The real school, with nobody in it but the player.
class QuietSchool : public Game {
protected:
    void Enter() {
        Load("School");
        Step(2);
        gc = The<GameControllerScript>();
        player = gc->player;
        gc->SetAllCharacters(false);
        gc->DespawnVudi();
    }

    /// Stands the player at a point of the floor, given in the marker's own space, looking along its +z.
    void StandAt(const Object& marker, Vec3 point, float yaw = 0) {
        const Vec3 place = marker.Position() + marker.Rotation() * point;
        player->SetPosition(WithY(place, StandingHeightOn(FloorOf(place.y))));
        player->Face(marker.EulerAngles().y + yaw);
        Step(3);
    }

    /// Stands the player that far in front of the thing.
    void Face(const Object& thing, float distance = 5) { StandAt(thing, {0, 0, -distance}); }

    void Interact() {
        Tap(Key::Mouse0);
        Step(2);
    }

    Ref<GameControllerScript> gc;
    Ref<PlayerScript> player;
};

}  // namespace zt
