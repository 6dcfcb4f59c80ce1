/*
 * Places a rectangle by anchors, pivot, position and size, and offers two shorthands over those
 * same fields: a named anchor preset and margins. The shorthands store nothing of their own, so
 * reading one works it out from the fields. Margins depend on the pivot, which a preset sets, so
 * the preset has to be applied first.
 */
#include "engine/ui/Rect.h"

#include "engine/scene/Registry.h"

namespace zt {
namespace {

const Registration<Rect> registration{"Rect"};

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max = min;
};

constexpr auto kPresets = std::to_array<AnchorPreset>({
    {"top-left", {0, 1}},
    {"top", {0.5f, 1}},
    {"top-right", {1, 1}},
    {"left", {0, 0.5f}},
    {"center", {0.5f, 0.5f}},
    {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}},
    {"bottom", {0.5f, 0}},
    {"bottom-right", {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
});

}  // namespace

void Rect::Describe(Fields& fields) {
    // The shorthands come first, so that a copy ends with the exact values.
    fields.Property("anchor", &Rect::Preset, &Rect::SetPreset).Property("margins", &Rect::Margins, &Rect::SetMargins);
    fields.Optional("anchorMin", &Rect::anchorMin).Optional("anchorMax", &Rect::anchorMax);
    fields.Optional("pivot", &Rect::pivot);
    fields.Optional("at", &Rect::anchoredPosition).Optional("size", &Rect::sizeDelta);
}

// Moves by the difference between the two points in the parent's units, so anchors and pivot need
// not be known. The object must have a parent.
void Rect::SetScreenPosition(Vec2 point) {
    const Area parent = Area::Of(*object.Parent());
    anchoredPosition += parent.ToLocal(point) - parent.ToLocal(ScreenPosition());
}

std::string Rect::Preset() const {
    const auto* const preset = std::ranges::find_if(kPresets, [this](const AnchorPreset& candidate) {
        return candidate.min == anchorMin && candidate.max == anchorMax;
    });
    // Anchors that match no preset exactly give an empty name, which SetPreset ignores, leaving
    // them as they are.
    return preset == kPresets.end() ? "" : std::string(preset->name);
}

void Rect::SetPreset(const std::string& name) {
    if (name.empty()) return;
    const auto* const preset = std::ranges::find(kPresets, name, &AnchorPreset::name);
    if (preset == kPresets.end()) throw Error(format("\"{}\" is no anchor", name));
    anchorMin = preset->min;
    anchorMax = preset->max;
    // The pivot follows the anchors' middle: "top-stretch" gives (0.5, 1).
    pivot = (anchorMin + anchorMax) / 2.0f;
}

Vec4 Rect::Margins() const {
    const Vec2 low = anchoredPosition - sizeDelta * pivot;
    // Left, bottom, right, top: size (-20, -10) at position 0 with a centred pivot gives low (10,
    // 5) and margins (10, 5, 10, 5).
    return {low, -sizeDelta - low};
}

void Rect::SetMargins(Vec4 margins) {
    const Box inside = Box{}.Inset(margins);
    sizeDelta = inside.Size();
    anchoredPosition = inside.At(pivot);
}

}  // namespace zt
