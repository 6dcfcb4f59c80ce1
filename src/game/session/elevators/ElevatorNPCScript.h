#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace zt {

class ElevatorScript;
class NPC;
class Text;

/// The space in front of an elevator's doors. It calls the cabin, and hands it waiting characters one at a time.
class ElevatorNPCScript : public Component {
public:
    Ref<ElevatorScript> script;
    bool up = false;  ///< it is on the elevator's upper floor

    static void Describe(Fields& fields);
    void Update() override;
    void LateUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool IsCabinHere() const;
    bool IsNear(const NPC& character) const;
    void Arrive(NPC& character);
    void Board(NPC& character);
    void FollowPlayedTovin();

    std::deque<Ref<NPC>> waitingLine;  ///< the first is being served
    bool playerWaits = false;
    bool couldBoard = false;  ///< the cabin was idle when the points last had their chance
    bool nearby = false;      ///< the head teacher is, for the one who plays him
    bool asked = false;       ///< the other players have been told, and the cabin has not yet moved
};

/// The prompt of the player who is the head teacher.
class EnterToElevatorButton : public Component {
public:
    static inline bool IsUSINGELEVATE = false;
    static inline bool InTrigger = false;
    static inline bool HasEnteredElevator = false;

    Ref<Object> EnterToElevator, EnterToElevatorMobile;
    Ref<Text> ElevateText;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
};

}  // namespace zt
