#pragma once

#include <string>
#include <vector>

namespace zt::Ui {

/// What keeps the visible texts and controls of the screen from being read or pressed, one line for each fault: a
/// text or control that a widget drawn later covers, a text whose letters run past its rectangle, its mask or the
/// screen, and markup that is shown as it stands. Empty when all can be read.
///
/// A widget covers only by what it draws, so a clear or empty one covers nothing, and nor does a part of the same
/// control, an open dropdown's list or the log. What lies under a widget that fills the whole screen is not read.
/// Texts in the world stand among the scenery and are checked for markup alone.
std::vector<std::string> Unreadable();

}  // namespace zt::Ui
