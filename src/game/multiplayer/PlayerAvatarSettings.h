#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/multiplayer/PlayerAvatarApplier.h"

namespace zt {

class CanvasGroup;
class Text;
class TextField;
class Turntable;

/// The lobby's avatar editor: a colour for each of the five parts, an accessory, and the preview on its turntable.
class PlayerAvatarSettings : public Component {
public:
    Ref<CanvasGroup> OtherButtons;
    Ref<Object> ColorPicker;
    /// The hues of the picker's slider, from 0 to 1.
    std::vector<Color> ColorPickerGradient;
    Ref<TextField> ColorPickerText;
    /// Its text in the scene holds "{NAME}".
    Ref<Text> TitleText;
    std::array<std::string, 5> AvatarColors;
    std::string CurrentAvatar;
    Ref<PlayerAvatarApplier> Avatar;
    std::string Template;
    Ref<Turntable> ModelRotation;
    float Senstivity = 15;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void SetCurrent(const std::string& Part);
    void ActivateColorPicker();
    void UpdateCustomAvatarColor(float Val);
    void UpdateCustomAvatarColor(const std::string& Val);
    void Done();
    void UpdateAccessory(int i);
    void SaveColors();

    /// The saved colours, or their defaults.
    static std::array<std::string, 5> SavedColors();
    /// The saved colours and accessory, as the avatar travels.
    static PlayerAvatarApplier::Full SavedFull();
    /// Dresses a figure in the saved avatar.
    static void Wear(PlayerAvatarApplier& figure);
};

}  // namespace zt
