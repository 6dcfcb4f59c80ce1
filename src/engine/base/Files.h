#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zt {

using Path = std::filesystem::path;

/// None when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const Path& path);

/// Seconds since 1970.
struct FileTimes {
    double created = 0;
    double written = 0;
};

/// Zero for a missing file. Where the file system keeps no time of creation, that is the time of writing.
FileTimes TimesOf(const Path& path);

enum class FileAccess { Anyone, OwnerOnly };

/// The checked write behind all of the user's files: whatever happens, the file is either the old one or the new one,
/// whole. Makes missing folders. Throws `Error`.
void WriteFile(const Path& path, std::string_view bytes, FileAccess access = FileAccess::Anyone);

/// Removes the temporary files that `WriteFile` left in `folder`, and in the folders directly inside it, when the
/// program that was writing them was killed. A file is taken only if it bears that name's mark and no process of its
/// number runs, or one runs that started after the file was written.
void ClearStaleTemporaries(const Path& folder);
/// The same for the temporary files of writing one file, in a folder that holds others' files too.
void ClearStaleTemporariesOf(const Path& file);

/// A fresh folder that goes, with all it holds, when this does. Making one takes away those that killed programs left.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Location() const { return location; }

private:
    Path location;
};

}  // namespace zt
