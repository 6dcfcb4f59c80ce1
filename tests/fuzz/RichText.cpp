// Covers: engine/ui/RichText.cpp
#include "engine/ui/RichText.h"

#include <cstdint>
#include <cstdlib>

#include "engine/base/Strings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zt;
    // Decoding and encoding first turns arbitrary bytes into well-formed UTF-8, so the comparison
    // below tests the markup handling and not the repair of broken bytes.
    const std::string text = EncodeUtf8(DecodeUtf8({reinterpret_cast<const char*>(data), size}));
    RichText::Parse(text);
    if (RichText::Strip(RichText::Literal(text)) != text) std::abort();
    return 0;
}
