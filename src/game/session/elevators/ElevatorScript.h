#pragma once

#include <array>

#include "engine/audio/Clip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zt {

class Animator;
class EntranceScript;
class MeshRenderer;
class NPC;
class WorldText;

/// A cabin between two floors. Its trigger is the cabin's inside. In the pairs below, the lower floor comes first.
class ElevatorScript : public Component {
public:
    /// The player stands in some cabin.
    static inline bool PlayerIsOnElv = false;

    /// Once that exit is taken, the elevator closes for good. The lower elevator also shares its doors.
    Ref<EntranceScript> entrance;
    int floor = 2;  ///< the upper one
    std::string DownFloor, UpFloor;
    Ref<Animator> F2E1, F2E2;  ///< the upper elevator's own doors
    ClipRef Open, Close;
    Ref<Animator> animator;
    Ref<Object> height;  ///< a marker in the cabin, at the height of a standing player
    Ref<MeshRenderer> buttonRenderer;
    MaterialRef green, white;
    Ref<WorldText> elevatorText;
    std::array<Ref<WorldText>, 2> outTexts;
    std::array<Ref<Object>, 2> npcSpaces;
    std::array<Ref<Object>, 2> blackS;  ///< they fill the shaft where the cabin is not
    Ref<Object> ObstacleF1, ObstacleF2;

    bool up = false;         ///< at the upper floor, or on the way there
    bool elevating = false;  ///< a trip or a cool-down is under way
    bool unavailable = false;
    bool playerIsOn = false;

    int CurrentFloor() const { return up ? floor : floor - 1; }
    bool CurrentlyMoving() const { return phase == Phase::Closing || phase == Phase::Travelling; }
    /// Switches every elevator off, or on again.
    static void U(bool u);
    /// Ends the plan of a character who cannot ride.
    static void TurnAway(NPC& character);

    /// A trip and then a cool-down, once the running one has ended. The rider may be none.
    Routine elevate(Ref<NPC> rider);
    /// An empty trip, for a call.
    Routine elevateNoCooldown();

    // From the network.
    void ElevatorGo(bool IsUp);
    void MP_StartElevatorFromPlayer(bool IsUp);
    void MP_StartElevatorFromTovin(bool IsUp);

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    enum class Phase { Ready, Closing, Travelling, Opening, Cooldown };

    Routine Travel(Ref<NPC> rider);
    Routine CoolDown(float shortest, float longest);
    void Carry(Ref<NPC> rider) const;
    void MoveDoors(bool upper, bool opening) const;
    void BecomeReady();
    void CutCooldown();
    void CloseForGood();
    void UpdateButton();
    void UpdateDisplays() const;

    Phase phase = Phase::Ready;
    float secondsLeft = 0;
};

}  // namespace zt
