// Covers: game/core/IniStorage.cpp game/core/CaptionItem.cpp
#include <cstdlib>

#include "engine/base/Strings.h"
#include "game/core/CaptionItem.h"
#include "game/core/IniStorage.h"

/// What a document writes reads back as the same document.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    const std::string_view text(bytes, size);
    zt::UnescapeCaption(text);
    const std::vector<std::string> lines = zt::IniStorage::Parse(text).ToLines();
    // The leading line break keeps a key that starts like a byte-order mark whole.
    if (zt::IniStorage::Parse("\n" + zt::Join(lines, "\n")).ToLines() != lines) std::abort();
    return 0;
}
