#pragma once

#include "engine/scene/Component.h"

namespace zt {

class DoorScript;
class DrDivuro;
class GameControllerScript;

/// The stand that the doctor takes his hammer from, and puts it back on.
class ClinicHammerTrigger : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<Object> Hammer;  ///< a pickup

    void GiveHammerBack() const;

    static void Describe(Fields& fields);
    void OnTriggerStay(Collider& other) override;
};

/// The clinic. Each time the doctor brings his hammer home to trouble, it is less open to pupils.
class ClinicRoom : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<DoorScript> Door;
    Ref<Object> FacultyTrigger;
    bool IsPlayerInside = false;
    int Times = 0;  ///< that he has come back so

    static void Describe(Fields& fields);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void CatchIntruder(DrDivuro& doctor);
    void CountReturn(int most);
};

}  // namespace zt
