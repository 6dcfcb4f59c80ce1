// Covers: engine/storage/NrbfReader.cpp
#include "engine/storage/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    try {
        // Whatever Read accepts, Write must take without crashing; zt::Error is a proper refusal.
        zt::Nrbf::Write(zt::Nrbf::Read({bytes, size}));
    } catch (const zt::Error&) {
        return 0;
    }
    return 0;
}
