#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace zt {

class DisableOnLoad;
class GameControllerScript;
class NotebookScript;
class PickupScript;
class TextField;

/// The menu that holds a custom run still while the player sets its rules. Every choice acts at once.
class CustomSettings : public Component {
public:
    static constexpr int kCharacterCount = 11;

    Ref<GameControllerScript> gc;
    std::array<Ref<Object>, kCharacterCount> characters;  ///< the head teacher first
    Ref<TextField> field;                                 ///< of the notebook count
    Ref<TextField> itemField;

    void Play();
    void RandomEvents(bool value);
    /// Toggles.
    void SetCharacterState(int character);

    // Each takes a field's text as it is typed. One that is no number changes nothing.
    void SetMaxNotebooks(const std::string& text);
    void SetTovinAnger(const std::string& text);
    void SetTempTovinAnger(const std::string& text);
    void SetSpeed(const std::string& text);
    void SetItemCount(const std::string& text);

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    Refs<NotebookScript> notebooks;
    Refs<PickupScript> items;
    /// None for a character who takes part.
    std::array<Ref<DisableOnLoad>, kCharacterCount> disableOnLoads;
};

}  // namespace zt
