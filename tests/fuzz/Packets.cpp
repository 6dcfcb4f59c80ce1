// Covers: wire/Codec.cpp
#include <algorithm>
#include <cstdlib>

#include "wire/Codec.h"

namespace {

/// Any bytes are either refused, or are exactly the encoding of the message that they decode to.
template <class Decode>
void Check(std::span<const std::uint8_t> packet, Decode decode) {
    decltype(decode(packet)) message;
    try {
        message = decode(packet);
    } catch (const zt::wire::WireError&) {
        return;
    }
    if (!std::ranges::equal(zt::wire::Encode(message), packet)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Check({bytes, size}, zt::wire::DecodeClientMessage);
    Check({bytes, size}, zt::wire::DecodeServerMessage);
    return 0;
}
