#pragma once

#include <string>

namespace zt {

class Image;

/// What the win screens of the trips share.
namespace TripScreens {

/// Adds the prize to the collected items, and shows it.
void PayPrize(int itemId, Image& picture);
/// How to leave the screen with the device in use.
std::string ExitHint();
/// Q, the cancel button of a pad, or a touch that begins in this frame.
bool WantsToLeave();

}  // namespace TripScreens
}  // namespace zt
