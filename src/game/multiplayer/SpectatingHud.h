#pragma once

#include <optional>

#include "engine/net/RoomClient.h"
#include "engine/scene/Component.h"

namespace zt {

class AnimationOnWalk;
class Animator;
class Button;
class GameControllerScript;
class Image;
class Rect;
class Text;

/// What a player who was caught or got out sees for the rest of the game: the players still in play, one at a time,
/// with the game's counters and the item in the watched player's hand. `SpectatingCamera` places the view.
class SpectatingHud : public Component {
public:
    /// Where the onlooker's own body waits, out of every trigger's and character's reach.
    static constexpr Vec3 kParking{-999, 4, -999};

    Ref<Text> Notebooks;
    Ref<Text> Exits;
    Ref<GameControllerScript> gc;
    /// The actor number of the watched player, and his place in the list of those in play.
    int CurrentlySpectating = 0;
    int CurrentlySpectating_Index = 0;
    Ref<Text> SpectatingPerson;
    /// The watched model: another player's, or the head teacher.
    Ref<Object> focus;
    Ref<Object> ThirdPersonArrows;
    Ref<Object> PauseButton;
    Ref<Animator> NotebookIcon;
    Ref<Animator> ExitIcon;
    /// None while the head teacher is watched.
    Ref<AnimationOnWalk> PlayerSlotManager;
    Ref<Image> ItemSlot;
    Ref<Text> PerspectiveButton;
    Ref<Text> ItemText;
    /// How the keys and the pad steer it.
    Ref<Text> Hints;
    bool FirstPerson = true;
    float SpectatingAngle = 0;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void SpectateAvailablePerson();
    void SpectateNext() { SpectateBy(1); }
    void SpectateBack() { SpectateBy(-1); }
    void ToggleFirstPerson();
    void SetAngle(float Angle) { SpectatingAngle = Angle; }
    /// The on-screen arrows of the orbit.
    void Turn(float degrees) { SpectatingAngle += degrees; }
    /// The others still in play, in the room's order; none without a connection.
    std::vector<RoomPlayer> GetUncapturedPlayers() const;
    void UpdateSpectatingDetails();

    /// The place `by` steps from `index` in a list of `count`, wrapping at both ends; none in an empty list.
    static std::optional<int> Wrap(int index, int by, size_t count);
    /// The watched head teacher, when he is.
    bool WatchesTovin() const { return focus && !PlayerSlotManager; }

private:
    void SpectateBy(int by);
    void Watch(int index, const RoomPlayer& player);
    /// The figure of the watched model, which hides while the view is inside it.
    void ShowFocusBody(bool shown) const;
    /// The nickname over the watched player's head.
    void ShowFocusLabel(bool shown) const;
    /// The keys, less the turning that the view from his eyes does not do.
    std::string HintText() const;
    void FitSecondHud() const;
};

}  // namespace zt
