#pragma once

#include <string_view>

/// What the on-screen controls write under the inputs' names, for `PlatPlayer` to add to the devices' values. A value
/// stays until it is overwritten; an edge lasts for the frame in which it was made.
namespace zt::MobileInput {

void SetAxis(std::string_view name, float value);
/// A change of state makes an edge.
void SetTriggerButton(std::string_view name, bool isPressed);

float GetMobileInputAxis(std::string_view name);
bool GetMobileInputButton(std::string_view name);
bool GetMobileButtonDown(std::string_view name);
bool GetMobileButtonUp(std::string_view name);

/// Forgets every value and edge.
void Clear();

}  // namespace zt::MobileInput
