/*
 * Lets the player recolour a preview figure part by part and stores the result in the settings.
 * Start loads the saved colours and dresses the figure; SetCurrent names the part that
 * ActivateColorPicker, both colour updates and Done work on, so it has to come before them.
 * Sliding or typing changes the figure alone: Done copies the edited part into AvatarColors, and
 * SaveColors writes the five colours and the accessory to the settings. The static methods read
 * those settings without needing an editor.
 */
#include "game/multiplayer/PlayerAvatarSettings.h"

#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/Settings.h"
#include "game/input/MobileTouchScript.h"
#include "game/multiplayer/PlayerAvatarApplier.h"
#include "game/multiplayer/Turntable.h"

namespace zt {
namespace {

const Registration<PlayerAvatarSettings> registration{"PlayerAvatarSettings"};

struct SavedPart {
    std::string_view key;
    std::string_view fallback;
};
// The order is shared with AvatarColors, the arguments of Set and the result of Get, so index 2
// means "Avatar_Legs" in all of them and falls back to "#16CC2E".
constexpr auto kSaved = std::to_array<SavedPart>({{"Avatar_Arms", "#1479C8"},
                                                  {"Avatar_Torso", "#1479C8"},
                                                  {"Avatar_Legs", "#16CC2E"},
                                                  {"Avatar_Body", "#FDECA6"},
                                                  {"Avatar_Hair", "#604222"}});
constexpr float kFaded = 0.3f;

}  // namespace

void PlayerAvatarSettings::Describe(Fields& fields) {
    using Self = PlayerAvatarSettings;
    fields.Required("OtherButtons", &Self::OtherButtons).Required("ColorPicker", &Self::ColorPicker);
    fields.Required("ColorPickerGradient", &Self::ColorPickerGradient);
    fields.Required("ColorPickerText", &Self::ColorPickerText).Required("TitleText", &Self::TitleText);
    fields.Required("Avatar", &Self::Avatar).Required("ModelRotation", &Self::ModelRotation);
    fields.Optional("Senstivity", &Self::Senstivity).State("CurrentAvatar", &Self::CurrentAvatar);
    fields.Action("SetCurrent", &Self::SetCurrent).Action("ActivateColorPicker", &Self::ActivateColorPicker);
    // The casts choose between the two overloads: a number goes to the gradient, a text to the
    // colour parser.
    fields.Action("UpdateCustomAvatarColor", static_cast<void (Self::*)(float)>(&Self::UpdateCustomAvatarColor));
    fields.Action("UpdateCustomAvatarColorText",
                  static_cast<void (Self::*)(const std::string&)>(&Self::UpdateCustomAvatarColor));
    fields.Action("Done", &Self::Done).Action("UpdateAccessory", &Self::UpdateAccessory);
    fields.Action("SaveColors", &Self::SaveColors);
}

std::array<std::string, 5> PlayerAvatarSettings::SavedColors() {
    std::array<std::string, 5> colors;
    for (size_t part = 0; part < kSaved.size(); ++part) {
        colors.at(part) = Settings::GetString(kSaved.at(part).key, kSaved.at(part).fallback);
    }
    return colors;
}

PlayerAvatarApplier::Full PlayerAvatarSettings::SavedFull() {
    const auto colors = SavedColors();
    PlayerAvatarApplier::Full full;
    std::ranges::copy(colors, full.begin());
    // The colours fill the front and the accessory takes the last place, as text like the rest;
    // one that was never saved becomes "0".
    full.back() = std::to_string(Settings::GetInt("Avatar_Cosmetic", 0));
    return full;
}

void PlayerAvatarSettings::Wear(PlayerAvatarApplier& figure) {
    const auto colors = SavedColors();
    figure.Set(colors[0], colors[1], colors[2], colors[3], colors[4]);
    figure.SetAccessory(Settings::GetInt("Avatar_Cosmetic", 0));
}

void PlayerAvatarSettings::Start() {
    // Kept before the title is first overwritten, because ActivateColorPicker needs the "{NAME}"
    // mark again at each opening.
    Template = TitleText->text;
    AvatarColors = SavedColors();
    Wear(*Avatar);
}

void PlayerAvatarSettings::Update() {
    if (MobileTouchScript::xRotation != 0) {
        // With an xRotation of 2 and the default factor of 15, the yaw grows by 30 in this frame.
        ModelRotation->SetYaw(ModelRotation->Yaw() + MobileTouchScript::xRotation * Senstivity);
    }
}

void PlayerAvatarSettings::SetCurrent(const std::string& Part) {
    CurrentAvatar = Part;
}

void PlayerAvatarSettings::ActivateColorPicker() {
    OtherButtons->interactable = false;
    OtherButtons->alpha = kFaded;
    ColorPicker->SetActive(true);
    // Set without notifying, so that showing the stored colour is not taken for the player typing
    // one.
    ColorPickerText->SetValueWithoutNotify(AvatarColors.at(PlayerAvatarApplier::PartIndex(CurrentAvatar)));
    TitleText->text = Replace(Template, "{NAME}", CurrentAvatar);
}

void PlayerAvatarSettings::UpdateCustomAvatarColor(float Val) {
    if (ColorPickerGradient.empty()) return;
    const Color color = Gradient(ColorPickerGradient, Val);
    PlayerAvatarApplier::SetColor(color, Avatar->PartsOf(CurrentAvatar));
    ColorPickerText->SetValueWithoutNotify(PlayerAvatarApplier::ToText(color));
}

void PlayerAvatarSettings::UpdateCustomAvatarColor(const std::string& Val) {
    // Text that is not a colour, such as one half typed, leaves the figure as it was.
    if (const auto color = Color::FromHtml(Val)) PlayerAvatarApplier::SetColor(*color, Avatar->PartsOf(CurrentAvatar));
}

void PlayerAvatarSettings::Done() {
    if (ColorPicker->IsActiveSelf()) {
        ColorPicker->SetActive(false);
        OtherButtons->interactable = true;
        OtherButtons->alpha = 1;
    }
    const int part = PlayerAvatarApplier::PartIndex(CurrentAvatar);
    // The colour is read back from the figure, which holds the last valid choice whether it came
    // from the slider or the text.
    AvatarColors.at(part) = Avatar->Get().at(part);
}

void PlayerAvatarSettings::UpdateAccessory(int i) {
    Avatar->SetAccessory(i);
}

void PlayerAvatarSettings::SaveColors() {
    // Takes what the figure wears now, so a colour changed without Done is saved too.
    const auto colors = Avatar->Get();
    std::ranges::copy(colors, AvatarColors.begin());
    for (size_t part = 0; part < kSaved.size(); ++part) Settings::SetString(kSaved.at(part).key, AvatarColors.at(part));
    Settings::SetInt("Avatar_Cosmetic", Avatar->GetAccessory());
}

}  // namespace zt
