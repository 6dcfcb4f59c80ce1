/*
 * Records the call stack as bare addresses when an Error is built and turns them into function
 * names only when a trace is asked for. CurrentTrace does both at once.
 */
#include "engine/base/Error.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include "engine/base/Strings.h"

namespace zt {
namespace {

std::vector<void*> CaptureFrames() {
    constexpr int kDeepest = 24;
    std::vector<void*> frames(kDeepest);
    frames.resize(backtrace(frames.data(), kDeepest));
    return frames;
}

std::string Demangle(const char* symbol) {
    // The demangler allocates its result with malloc, hence free; on failure it gives null and the
    // raw symbol is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           std::free);
    return Replace(name ? name.get() : symbol, "zt::", "");
}

std::string DescribeFrames(const std::vector<void*>& frames) {
    std::string trace;
    for (void* frame : frames) {
        Dl_info info{};
        // Frames without a known symbol are left out of the trace.
        if (!dladdr(frame, &info) || !info.dli_sname) continue;
        const std::string function = Demangle(info.dli_sname);
        trace += format("  at {}\n", function.substr(0, function.find('(')));
    }
    return trace;
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), frames(CaptureFrames()) {}

std::string Error::Trace() const {
    return DescribeFrames(frames);
}

std::string CurrentTrace() {
    return DescribeFrames(CaptureFrames());
}

std::string TypeNameOf(const std::exception& exception) {
    // The type is looked up at run time, so an Error passed as std::exception still gives "Error".
    return Demangle(typeid(exception).name());
}

}  // namespace zt
