/*
 * Finds content files by relative name, in a folder located once from the running program or among
 * files mounted in memory. Exists, Read, Reader and ReadStart look at the mounted files first, so
 * these hide files of the same name on disk. Names that could lead out of the folder count as
 * missing there.
 */
#include "engine/base/Content.h"

#include <algorithm>
#include <fstream>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace zt::Content {
namespace {

std::map<std::string, std::string, std::less<>> mounted;

Path FindFolder() {
    // Drops the program's name and then its folder: /opt/game/bin/run gives /opt/game.
    const Path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const Path installed = prefix / "share/zentrope";
    return std::filesystem::exists(installed) ? installed : prefix / "content";
}

bool StaysInside(std::string_view name) {
    // An absolute name would replace the folder when joined to it with a slash, and ".." could
    // climb out of it.
    return !name.starts_with('/') && !Contains(name, "..");
}

}  // namespace

const Path& Folder() {
    static const Path folder = FindFolder();
    return folder;
}

bool Exists(std::string_view name) {
    std::error_code ignored;
    return mounted.contains(name) || (StaysInside(name) && std::filesystem::is_regular_file(Folder() / name, ignored));
}

std::string Read(std::string_view name) {
    if (const auto file = mounted.find(name); file != mounted.end()) return file->second;
    auto bytes = StaysInside(name) ? ReadFile(Folder() / name) : std::nullopt;
    if (!bytes) throw Error(format("there is no file \"{}\"", name));
    return std::move(*bytes);
}

std::function<std::string()> Reader(std::string_view name) {
    if (const auto file = mounted.find(name); file != mounted.end()) return [bytes = file->second] { return bytes; };
    // The path is worked out now, so the call touches no shared state. A refused name gets an
    // empty path and throws only when the reader is called.
    return [name = std::string(name), path = StaysInside(name) ? Folder() / name : Path()] {
        auto bytes = path.empty() ? std::nullopt : ReadFile(path);
        if (!bytes) throw Error(format("there is no file \"{}\"", name));
        return std::move(*bytes);
    };
}

std::string ReadStart(std::string_view name, size_t size) {
    // A missing file goes through Read as well, for the sake of its error.
    if (mounted.contains(name) || !Exists(name)) return Read(name).substr(0, size);
    std::string bytes(size, '\0');
    std::ifstream file(Folder() / name, std::ios::binary);
    file.read(bytes.data(), static_cast<std::streamsize>(size));
    // A file shorter than asked leaves zeros at the end, which are cut off here.
    bytes.resize(file.gcount());
    return bytes;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    const Path root = Folder() / folder;
    std::error_code ignored;
    // With the error code, a folder that is missing gives an empty list instead of throwing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
        if (entry.path().extension() != extension) continue;
        // Under "scenes", the file scenes/town/School.xml is listed as "town/School".
        names.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    std::ranges::sort(names);
    return names;
}

void Mount(std::map<std::string, std::string> files) {
    for (auto& [name, bytes] : files) mounted.insert_or_assign(name, std::move(bytes));
}

void UnmountAll() {
    mounted.clear();
}

}  // namespace zt::Content
