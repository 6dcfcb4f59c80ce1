#pragma once

#include <string>

namespace zt {

class Image;
class Text;

/// What the win screens of the trips share.
namespace TripScreens {

/// Adds the prize to the collected items, and shows it.
void PayPrize(int itemId, Image& picture);
/// How to leave the screen with the device in use.
std::string ExitHint();
/// Every frame of a win screen: the exit hint, and a cursor that is free, so that the popups over the screen can be
/// pressed. The run is over: whatever of it would capture the cursor again must not.
void EveryFrame(Text& exitText);
/// Q, the cancel button of a pad, or a touch that begins in this frame.
bool WantsToLeave();

}  // namespace TripScreens
}  // namespace zt
