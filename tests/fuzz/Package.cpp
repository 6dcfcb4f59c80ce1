// Covers: engine/storage/Package.cpp
#include "engine/storage/Package.h"

#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    try {
        for (const auto& [name, content] : zt::Package::Unpack({bytes, size})) {
            // An entry name must stay inside the folder it is unpacked to, so neither an absolute
            // path nor a parent step may come out.
            if (name.starts_with('/') || zt::Contains(name, "..")) std::abort();
        }
    } catch (const zt::Error&) {
        return 0;
    }
    return 0;
}
