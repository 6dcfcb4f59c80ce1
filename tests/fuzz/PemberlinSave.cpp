// Covers: game/items/PemberlinSave.cpp
#include "game/items/PemberlinSave.h"

#include <cstdlib>
#include <exception>

namespace {

constexpr int kCost = 25;

std::optional<int64_t> BalanceOf(const zt::PemberlinSave& save) {
    try {
        return save.Balance();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

/// Whatever the other game left in its file, the store reads a balance or refuses, and a purchase takes exactly its
/// cost or leaves the file as it was.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    static const zt::TemporaryFolder folder;
    static const zt::Path file = folder.Location() / "Brimwell/Pemberlin/Saves/PlayerSaveFile.pemberlin";
    const std::string text(bytes, size);
    zt::WriteFile(file, text);
    const zt::PemberlinSave save(folder.Location() / "varnel/zentrope");
    const std::optional<int64_t> balance = BalanceOf(save);
    std::optional<int64_t> left;
    try {
        left = save.Spend(kCost);
    } catch (const std::exception&) {
        if (balance || zt::ReadFile(file) != text) std::abort();
        return 0;
    }
    if (!balance) std::abort();
    if (!left && (*balance >= kCost || zt::ReadFile(file) != text)) std::abort();
    if (left && (*left != *balance - kCost || BalanceOf(save) != left)) std::abort();
    return 0;
}
