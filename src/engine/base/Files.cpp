#include "engine/base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace zt {
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

constexpr std::string_view kTemporaryEnd = ".tmp";

Path TemporaryFor(const Path& path, pid_t writer) {
    return format("{}.{}{}", path.string(), writer, kTemporaryEnd);
}

/// The process that was writing the temporary file, if the name is one that `TemporaryFor` gives.
std::optional<pid_t> WriterOf(const Path& file) {
    const std::string whole = file.filename();
    std::string_view name = whole;
    if (!name.ends_with(kTemporaryEnd)) return std::nullopt;
    name.remove_suffix(kTemporaryEnd.size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view number = name.substr(dot + 1);
    if (!std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; })) return std::nullopt;
    const std::optional<int> writer = ParseInt(number);
    return writer && *writer > 0 ? writer : std::nullopt;
}

bool IsRunning(pid_t process) {
    return process == getpid() || kill(process, 0) == 0 || errno != ESRCH;
}

void ClearStaleIn(const Path& folder, int depth) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::file_status status = entry->symlink_status(error);
        if (error) break;
        if (std::filesystem::is_directory(status) && depth > 0) ClearStaleIn(entry->path(), depth - 1);
        if (!std::filesystem::is_regular_file(status)) continue;
        const std::optional<pid_t> writer = WriterOf(entry->path());
        if (writer && !IsRunning(*writer)) std::filesystem::remove(entry->path(), error);
        error.clear();
    }
}

/// Makes a rename inside the folder survive a power cut.
void SyncFolder(const Path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::optional<std::string> ReadFile(const Path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

FileTimes TimesOf(const Path& path) {
    struct statx facts {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &facts) != 0) return {};
    const auto created = facts.stx_mask & STATX_BTIME ? facts.stx_btime : facts.stx_mtime;
    return {static_cast<double>(created.tv_sec), static_cast<double>(facts.stx_mtime.tv_sec)};
}

void WriteFile(const Path& path, std::string_view bytes, FileAccess access) {
    std::error_code ignored;  // a folder that cannot be made shows when the file is opened
    std::filesystem::create_directories(path.parent_path(), ignored);
    const Path temporary = TemporaryFor(path, getpid());
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                          access == FileAccess::OwnerOnly ? 0600 : 0666);
    const bool written =
        file >= 0 && WriteAll(file, bytes) && fsync(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    const int reason = errno;
    if (file >= 0) close(file);
    if (!written) {
        unlink(temporary.c_str());
        throw Error(format("Could not write {}: {}", path.string(), std::strerror(reason)));
    }
    SyncFolder(path.parent_path());
}

void ClearStaleTemporaries(const Path& folder) {
    ClearStaleIn(folder, 1);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zentrope-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error(format("Could not make {}: {}", pattern, std::strerror(errno)));
    location = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(location, ignored);
}

}  // namespace zt
