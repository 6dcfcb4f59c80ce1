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
    /// The run has been cheated, so it earns nothing.
    static inline bool cheated = false;

    Ref<GameControllerScript> gc;
    Ref<RandomEvent> schoolEventSystem;
    /// The modes and multiplayer switch these by index. The head teacher is first.
    Refs<Object> characters;
    std::deque<Ref<Object>> ObjectCloned;  ///< the oldest first
    bool ClonesInteract = false;           ///< new clones keep their names, so the player's contacts know them
    int slot = 0;                          ///< the one that the dropdown edits

    Ref<Text> currentTextEdit;  ///< the label that the next character switch rewrites
    Ref<Text> objectClones;
    Ref<TextField> speedField;
    Ref<Dropdown> itemDropdown;
    Ref<Button> startButton, endButton, chooseButton, rulerBreakageButton;
    Ref<Toggle> FOV;

    void SelectTMPText(Ref<Text> label);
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
    void FitViewToSpeed();
};

}  // namespace zt
