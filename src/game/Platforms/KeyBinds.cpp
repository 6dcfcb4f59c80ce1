/*
 * Stores a bind as text, a device prefix followed by the member's name, and lays it over an
 * input's live bindings. Set writes the text and applies the bind, while ApplySaved parses the
 * stored text and goes through the same Apply. Reset deletes both slots and restores the kept
 * defaults, which must therefore be kept before a bind is laid over them.
 */
#include "game/Platforms/KeyBinds.h"

#include "engine/scene/Codec.h"
#include "engine/storage/Preferences.h"
#include "game/Platforms/ConsoleLogger.h"
#include "game/Platforms/Controller.h"
#include "game/Platforms/PlatformAxises.h"

namespace zt::KeyBinds {
namespace {

/// What a stored text starts with, for each kind of `Bind` in order.
constexpr std::array<std::string_view, std::variant_size_v<Bind>> kPrefixes{"", "MouseButton_", "ControllerTrigger_",
                                                                            "ControllerStick_", "ControllerDPad_"};

// An input named Jump uses Jump_pASKey and Jump_pASAltKey. Changing a suffix, or renaming the
// input, loses the binds already stored.
std::string SlotKey(const PlatformAxises& axis, bool isAlt) {
    return axis.AxisName() + (isAlt ? "_pASAltKey" : "_pASKey");
}

std::string Print(const Bind& bind) {
    const auto memberName = []<class Source>(Source source) { return Codec<Source>::Print(source); };
    return std::string(kPrefixes.at(bind.index())) + std::visit(memberName, bind);
}

// Prints each member of each kind and compares it with the text, so whatever Print writes can be
// read back. MouseButton_Left matches at kind 1, member 1. The recursion ends with nullopt when
// the kinds run out.
template <size_t Kind = 0>
std::optional<Bind> Parse(std::string_view text) {
    if constexpr (Kind == kPrefixes.size()) {
        return std::nullopt;
    } else {
        using Source = std::variant_alternative_t<Kind, Bind>;
        for (size_t member = 0; member < EnumNames(Source{}).size(); ++member) {
            if (const Bind bind = static_cast<Source>(member); Print(bind) == text) return bind;
        }
        return Parse<Kind + 1>(text);
    }
}

template <class Source>
Source ValueOrNone(const Bind& bind) {
    return std::holds_alternative<Source>(bind) ? std::get<Source>(bind) : Source::None;
}

/// A bind takes the place of the others of its device, both when it is made and when it is read back.
void Apply(AxisBindings& bound, bool isAlt, const Bind& bind) {
    if (IsOnPad(bind)) {
        bound.controllerAxisTrigger = ValueOrNone<ControllerTriggers>(bind);
        bound.controllerStick = ValueOrNone<ControllerSticks>(bind);
        bound.controllerDPad = ValueOrNone<ControllerDPad>(bind);
        return;
    }
    (isAlt ? bound.negativeAxisKey : bound.positiveAxisKey) = ValueOrNone<Key>(bind);
    (isAlt ? bound.alternativeMouseButton : bound.mouseButton) = ValueOrNone<MouseButton>(bind);
    // Only a key does this, and only while a pad is connected; the stick's binding stays.
    if (std::holds_alternative<Key>(bind) && GamePadController::IsAnyGamepadConnected()) {
        bound.controllerButtons = ControllerButtons::None;
        bound.controllerAxisTrigger = ControllerTriggers::None;
        bound.controllerDPad = ControllerDPad::None;
    }
}

}  // namespace

bool IsOnPad(const Bind& bind) {
    return !std::holds_alternative<Key>(bind) && !std::holds_alternative<MouseButton>(bind);
}

void Set(PlatformAxises& axis, bool isAlt, const Bind& bind) {
    Preferences::SetString(SlotKey(axis, isAlt), Print(bind));
    // ApplySaved reads the alternative slot after the main one. A key left there would, with a pad
    // connected, clear the trigger or d-pad that the main slot had just set.
    if (IsOnPad(bind)) Preferences::DeleteKey(SlotKey(axis, true));
    Apply(axis, isAlt, bind);
}

void ApplySaved(PlatformAxises& axis) {
    for (const bool isAlt : {false, true}) {
        const std::string slot = SlotKey(axis, isAlt);
        if (!Preferences::HasKey(slot)) continue;
        if (const std::optional<Bind> bind = Parse(Preferences::GetString(slot, "None"))) {
            Apply(axis, isAlt, *bind);
        } else {
            ConsoleLogger::LogWarning(format("The stored bind {} names no key, and is passed over.", slot));
        }
    }
}

void Reset(PlatformAxises& axis) {
    for (const bool isAlt : {false, true}) Preferences::DeleteKey(SlotKey(axis, isAlt));
    axis.RestoreDefaults();
}

}  // namespace zt::KeyBinds
