#pragma once

#include <string>

namespace zt {

class Image;

/// What the win screens of the trips share.
namespace TripScreens {

/// Adds the prize to the collected items, and shows it.
void PayPrize(int itemId, Image& picture);
/// Logs what could not be sent, and offers the log to a player who wants to keep it.
void ReportUnsentScores(const std::string& message);
/// The local date and time, as the log of an unsent score gives it.
std::string Now();
/// How to leave the screen with the device in use.
std::string ExitHint();
/// Q, the cancel button of a pad, or a touch that begins in this frame.
bool WantsToLeave();

}  // namespace TripScreens
}  // namespace zt
