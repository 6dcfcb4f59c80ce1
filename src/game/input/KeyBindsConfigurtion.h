#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Button;
class Text;

/// The key-binding screen: a click on a slot's button binds that slot to the next thing the player presses.
class KeyBindsConfigurtion : public Component {
public:
    struct KeyBind {
        std::string keyName;
        Ref<Button> mainButton;
        Ref<Button> alternativeButton;
        /// What on a pad the input listens to; it is bound through the main slot.
        Ref<Text> padName;
    };

    /// While a screen is shown.
    static inline bool isActive = false;

    std::vector<KeyBind> keyBinds;
    bool waitingForKey = false;
    /// Says what the slot under the pointer is, and what a click on it does.
    Ref<Text> hint;

    static void Describe(Fields& fields);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Writes every slot's binding on its button.
    void ShowBinds() const;
    /// `textInput` is the label of the slot's button. Ignored while another slot waits.
    void StartAssignment(const std::string& name, bool alt, Text& textInput);
    void ResetKeyBinds();

private:
    Routine Assign(std::string name, bool alt, Ref<Text> textInput);
    std::string Hint() const;

    RoutineHandle assignment;
    /// The slot that waits, as the hint names it.
    std::string waitingSlot;
};

}  // namespace zt
