#pragma once

#include "engine/scene/Component.h"

namespace zt {

class PartyFunLocation;
class RandomEvent;

/// The room of the party: it puts the balloons out, and sends the guests from spot to spot.
class PartyScript : public Component {
public:
    Ref<RandomEvent> RandomEventManager;
    Refs<PartyFunLocation> Locations;  ///< at least two
    Ref<Object> PartyBalloons;

    /// Any but `except`.
    Ref<PartyFunLocation> RandomLocation(Ref<PartyFunLocation> except = nullptr) const;

    static void Describe(Fields& fields);
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A guest who reaches it moves on to another.
class PartyFunLocation : public Component {
public:
    Ref<PartyScript> Manager;

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zt
