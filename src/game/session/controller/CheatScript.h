#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/session/Item.h"

namespace zt {

class Button;
class Dropdown;
class GameControllerScript;
class RandomEvent;
class Text;
class TextField;
class Toggle;

/// The cheat panel, which is its object's first child, and the scene's ordered list of characters.
class CheatScript : public Component {
public:
    // Places in `characters`.
    static constexpr int kTovin = 0;
    static constexpr int kVudi = 4;  ///< comes only when he is called

    /// The run has been cheated, so it earns nothing.
    static inline bool cheated = false;

    Ref<GameControllerScript> gc;
    Ref<RandomEvent> schoolEventSystem;
    /// The names of the characters, in the order by which the modes and multiplayer know them.
    std::vector<std::string> roll;
    /// For each name, that child of the object "Characters"; none where the scene lacks it.
    Refs<Object> characters;
    std::deque<Ref<Object>> ObjectCloned;  ///< the oldest first
    bool ClonesInteract = false;           ///< new clones keep their names, so the player's contacts know them
    int slot = 0;                          ///< the one that the dropdown edits

    Ref<Object> characterRow;  ///< hidden; copied once for each character
    Refs<Text> enableTexts;    ///< the labels of the copies, by index
    Ref<Text> slotText;
    Ref<Text> objectClones;
    Ref<TextField> speedField;
    Ref<Dropdown> itemDropdown;
    Ref<Button> startButton, endButton, chooseButton, rulerBreakageButton;
    Ref<Toggle> FOV;

    /// Toggles the character, as a cheat.
    void SetCharacterState(int index);
    /// For the game's own use. A place that the scene's list lacks is skipped.
    void SetCharacterState(int index, bool active);
    void CloneCharacter(int index);
    void ButtonDeleteClones();
    void DeleteAClone();
    int clonedObjects() const { return static_cast<int>(ObjectCloned.size()); }
    void AllowFutureClonesIntreaction(bool value);

    void StartEvent();
    void EndEvent();
    void ChooseEvent(int index);

    /// Only marks the run as cheated.
    static void Cd();
    void SetUnlimitedStamina(bool value);
    void SetUnlimitedItems(bool value);
    void SetSpeed(const std::string& text);
    bool IsFOVEnabled() const;
    void NavigateUpOrDown(bool up);
    static void SceneLoad(const std::string& name);

    void SetItem(Item item);
    void UpdateSlot(int id);
    void CheckForUpdateOfSlot();
    /// One name for each item, by id.
    void SetOptions(const std::vector<std::string>& names);
    void OnCheatEnable();

    static void Describe(Fields& fields);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine DeleteAllClones();
    void AddRow(int index);
    void Relabel(int index);
    void FitViewToSpeed();
};

}  // namespace zt
