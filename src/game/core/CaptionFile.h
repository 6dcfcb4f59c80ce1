#pragma once

#include "game/core/CaptionItem.h"

/// "Captions.ini" in the data folder, where players can edit the captions.
namespace zt::CaptionFile {

/// The table to use. A missing or outdated file is made from the built-in table, or upgraded. Throws `Error`.
CaptionItem Load(const CaptionItem& builtIn);

}  // namespace zt::CaptionFile
