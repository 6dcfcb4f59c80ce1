#pragma once

#include <string>

/// The pictures that the backend hands out, as PNG files. The same number always gives the same picture.
namespace zt::server {

/// A pupil's face; number 0 is the grey one of a player without an account.
std::string PaintPortrait(int number);
std::string PaintLandscape(int number);

}  // namespace zt::server
