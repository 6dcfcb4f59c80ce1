#pragma once

#include "engine/base/Files.h"

namespace zt {

/// The save file of the game Pemberlin, whose money the school's store takes. That game may write it at any time.
class PemberlinSave {
public:
    /// Its maker's folder lies beside the one that holds our own data folder.
    explicit PemberlinSave(const Path& ownDataFolder);

    bool HasBeenPlayed() const;
    /// Throws when the file is missing or makes no sense.
    int64_t Balance() const;
    /// Returns what is left, or none if there is too little. Throws as `Balance` does, and when it cannot be written;
    /// the file is then as it was.
    std::optional<int64_t> Spend(int cost) const;
    /// Removes what a purchase that was cut off left beside the file.
    void ClearLeftovers() const;

private:
    Path folder;
    Path SaveFilePath;
};

}  // namespace zt
