#pragma once

#include <string>
#include <vector>

namespace zt {
class Object;
}

namespace zt::Ui {

/// What keeps the visible texts and controls of the screen from being read or pressed, one line for each fault: a
/// text or control that a widget drawn later covers, a text whose letters run past its rectangle, its mask or the
/// screen, and markup that is shown as it stands. Empty when all can be read.
///
/// A widget covers only by what it draws, so a clear or empty one covers nothing, and nor does a part of the same
/// control, an open dropdown's list or the log. A solid panel of the same screen that hides a text whole puts it away.
/// What lies under a widget that fills the whole screen is not read. Texts in the world stand among the scenery and are
/// checked for markup alone.
std::vector<std::string> Unreadable();

/// How many pixels of the texts, controls and figures that can be seen, other than its own, the object's rectangle lies
/// over or under, a figure's pixels counting a tenth. Figures of its own canvas are not counted, since only another
/// layer can cover them.
float Crowding(const Object& object);

}  // namespace zt::Ui
