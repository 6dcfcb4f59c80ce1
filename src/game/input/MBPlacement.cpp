/*
 * Keeps the placement of on-screen controls in the settings and applies it when their parent is
 * enabled. Awake records how the scene has them, and these records serve as defaults where nothing
 * readable is stored. The layout editor writes through Store, and RefreshPlacement reads the same
 * entries back.
 */
#include "game/input/MBPlacement.h"

#include "engine/base/Log.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

const Registration<MBPlacement> registration{"MBPlacement"};

// The key holds the control's name alone, so controls of the same name, even under different
// parents, share one stored placement.
std::string SettingOf(const std::string& control) {
    return "MobileC_" + control;
}

std::string PrintPair(Vec2 pair) {
    return FormatFloat(pair.x) + "," + FormatFloat(pair.y);
}

Vec2 ParsePair(std::string_view text) {
    const std::vector<std::string> numbers = Split(text, ',');
    // A missing or unreadable number throws here, and GetSizeAndPosition catches it and falls back
    // to the default.
    return {ParseFloat(numbers.at(0)).value(), ParseFloat(numbers.at(1)).value()};
}

}  // namespace

// Has to run before RefreshPlacement first moves a control, or the player's layout would be
// recorded as the default.
void MBPlacement::Awake() {
    for (const Ref<Rect>& control : Controls()) {
        defaultPositions[control->Name()] = {control->anchoredPosition, control->object.LocalScale()};
    }
}

void MBPlacement::OnEnable() {
    RefreshPlacement();
}

void MBPlacement::Store(const Rect& control) {
    // The form is x,y|x,y with the position first and the scale second; GetSizeAndPosition relies
    // on this order.
    Settings::SetString(SettingOf(control.Name()),
                        PrintPair(control.anchoredPosition) + "|" + PrintPair(control.object.LocalScale()));
}

MBPlacement::Placement MBPlacement::GetSizeAndPosition(const std::string& name) const {
    if (!Settings::HasKey(SettingOf(name))) return GetDefault(name);
    try {
        const std::vector<std::string> halves = Split(Settings::GetString(SettingOf(name), ""), '|');
        return {ParsePair(halves.at(0)), ParsePair(halves.at(1))};
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        Log::Error(format("Unable to get position for {} returning default", name));
        return GetDefault(name);
    }
}

MBPlacement::Placement MBPlacement::GetDefault(const std::string& name) const {
    const auto found = defaultPositions.find(name);
    // An unknown name gives zero position and zero scale, which would shrink the control to
    // nothing. Before Awake every name is unknown, hence the check for an empty map in
    // DefaultPlacement.
    return found == defaultPositions.end() ? Placement{} : found->second;
}

void MBPlacement::RefreshPlacement() const {
    for (const Ref<Rect>& control : Controls()) {
        const Placement placement = GetSizeAndPosition(control->Name());
        control->anchoredPosition = placement.position;
        control->object.SetLocalScale({placement.size, 0});
    }
}

void MBPlacement::DefaultPlacement() const {
    for (const Ref<Rect>& control : Controls()) Settings::DeleteKey(SettingOf(control->Name()));
    // One that has never been shown still stands as the scene has it.
    if (!defaultPositions.empty()) RefreshPlacement();
}

// Takes the direct children, but goes one level down into the two player groups, whose members are
// placed one by one while the group itself stays put. The names left out here are neither
// recorded, moved nor reset.
Refs<Rect> MBPlacement::Controls() const {
    Refs<Rect> controls;
    for (const Ref<Object>& child : object.Children()) {
        const std::string& name = child->Name();
        if (name == "One Player Controls" || name == "Two Player Controls") {
            for (const Ref<Object>& member : child->Children()) controls.push_back(member->Get<Rect>());
        } else if (name != "Touch" && name != "Pause" && !name.starts_with("MobileItemSlot")) {
            controls.push_back(child->Get<Rect>());
        }
    }
    return controls;
}

}  // namespace zt
