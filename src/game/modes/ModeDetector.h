#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace zt {

class GameControllerScript;
class NotebookScript;

/// Reshapes the school for the variant that the mode select chose. Multiplayer prepares its school itself.
class ModeDetector : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<Object> customMenu;
    Ref<Object> FTManager;  ///< the party
    Ref<Object> NULLManager;

    static void Describe(Fields& fields);
    /// NULL's run is set up before anything in the school starts, so that all of it finds him there.
    void Awake() override;
    void Start() override;

    /// Every name that the variants look up in the school, once for each object of it that they change: the pickups
    /// that the stealthy run exchanges, the notebooks of the wall machines and the touch layout's save button.
    static std::vector<std::string_view> NamesLookedUp();

private:
    void SetUpCustom() const;
    void SetUpRandom() const;
    void SetUpParty() const;
    void SetUpStealthy() const;
    void SetUpGrapple() const;
    void SetUpSpeedy() const;
    /// What the stealthy and the speedy run share: the chase is on from the start, and the school is quiet and open.
    void SkipWelcome() const;
    void KeepOff(int character) const;
};

/// Marks a scene that is played outside the school.
class NonSchoolMode : public Component {
public:
    void Start() override;
};

/// What the variants that change the pickups change, with how many of each name: all that helps a player along.
inline constexpr auto kHelpfulPickups = std::to_array<std::pair<std::string_view, int>>({
    {"Pickup_YellowDoorLock", 1},
    {"Pickup_Teleporter", 1},
    {"Pickup_Pencil", 1},
    {"Pickup_Apple", 3},
    {"Pickup_AlarmClock", 1},
    {"Pickup_CoinDoor", 1},
    {"Pickup_Health", 1},
    {"Pickup_EnergyFlavoredDuvozBar", 4},
    {"Pickup_Key", 1},
    {"Pickup_SafetyScissors", 3},
    {"Pickup_Tape", 1},
    {"Pickup_HushOil", 2},
    {"Pickup_Quarter", 1},
    {"Pickup_Boots", 1},
    {"Pickup_Soda", 3},
    {"Pickup_AppleGod", 1},
    {"Pickup_Whistle", 1},
});

/// Into chalk or into the invisible item, by an even draw, for the variants that take the sharper items away.
void ChangeItem(Object& pickup);
/// For the rest of the run; the touch layout loses its button too.
void ForbidSaving(GameControllerScript& gc);
/// The shown ones, with those of the machines last.
Refs<NotebookScript> NotebooksInOrder();

/// Shows the objects of the first `count`, and hides the rest.
template <class T>
void KeepFirstOf(const Refs<T>& things, int count) {
    for (const Ref<T>& thing : things) thing->object.SetActive(count-- > 0);
}

}  // namespace zt
