/*
 * Keeps one record per name in a map that all callers share. A name's axis and button are written
 * apart, and writing either creates the record.
 */
#include "game/Platforms/MobileInput.h"

#include <map>
#include <string>

#include "game/Platforms/FrameEdges.h"

namespace zt::MobileInput {
namespace {

struct VirtualInput {
    float axis = 0;
    FrameEdges button;
};

std::map<std::string, VirtualInput, std::less<>> inputs;

// Returns a copy, and a default record for a name that nothing has written. Unlike operator[] in
// the writers, find adds no entry, so reading never grows the map.
VirtualInput Read(std::string_view name) {
    const auto found = inputs.find(name);
    return found == inputs.end() ? VirtualInput{} : found->second;
}

}  // namespace

void SetAxis(std::string_view name, float value) {
    inputs[std::string(name)].axis = value;
}

void SetTriggerButton(std::string_view name, bool isPressed) {
    inputs[std::string(name)].button.Set(isPressed);
}

float GetMobileInputAxis(std::string_view name) {
    return Read(name).axis;
}

bool GetMobileInputButton(std::string_view name) {
    return Read(name).button.IsHeld();
}

bool GetMobileButtonDown(std::string_view name) {
    return Read(name).button.WentDown();
}

bool GetMobileButtonUp(std::string_view name) {
    return Read(name).button.WentUp();
}

void Clear() {
    inputs.clear();
}

}  // namespace zt::MobileInput
