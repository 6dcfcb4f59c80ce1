#include "engine/base/Files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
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

std::optional<int64_t> WholeNumber(std::string_view text) {
    int64_t number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failure == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The words of a process's status line after its name, which may hold spaces and brackets.
std::optional<std::vector<std::string>> StatusOf(pid_t process) {
    std::ifstream file(format("/proc/{}/stat", process));
    std::string line;
    if (!std::getline(file, line) || line.rfind(')') == std::string::npos) return std::nullopt;
    return Words(line.substr(line.rfind(')') + 1));
}

/// Seconds since 1970 when the machine started, to the whole second below.
std::optional<int64_t> BootTime() {
    std::ifstream file("/proc/stat");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("btime ")) return WholeNumber(std::string_view(line).substr(line.find(' ') + 1));
    }
    return std::nullopt;
}

struct ProcessFacts {
    /// A killed process lingers as a zombie, "Z", until its parent takes note.
    char state = 0;
    /// Seconds since 1970, to the whole second below.
    int64_t start = 0;
};

/// None when they cannot be told.
std::optional<ProcessFacts> FactsOf(pid_t process) {
    // The state is the 3rd field, the 1st after the name; the start, in clock ticks since the machine started, the
    // 22nd.
    constexpr size_t kStartAfterName = 19;
    const auto status = StatusOf(process);
    const auto boot = BootTime();
    if (!status || status->size() <= kStartAfterName || status->front().empty() || !boot) return std::nullopt;
    const std::optional<int64_t> ticks = WholeNumber(status->at(kStartAfterName));
    if (!ticks) return std::nullopt;
    return ProcessFacts{status->front().front(), *boot + *ticks / sysconf(_SC_CLK_TCK)};
}

/// A process of the owner's number may be another one that took the number later, or the same number in a fresh
/// process namespace, as a sandbox gives each start: the owner started before its file was last written.
bool IsInUse(const Path& file, pid_t owner) {
    // The clocks of files and of processes can differ by the rounding of each.
    constexpr int64_t kSlack = 2;
    if (!IsRunning(owner)) return false;
    const std::optional<ProcessFacts> facts = FactsOf(owner);
    if (!facts) return true;
    return facts->state != 'Z' && facts->state != 'X' &&
           static_cast<int64_t>(TimesOf(file).written) + kSlack >= facts->start;
}

void ClearIfStale(const Path& file) {
    const std::optional<pid_t> writer = WriterOf(file);
    std::error_code ignored;
    if (writer && !IsInUse(file, *writer)) std::filesystem::remove(file, ignored);
}

constexpr std::string_view kFolderStart = "zentrope-";

/// The process that made a `TemporaryFolder` of this name.
std::optional<pid_t> MakerOf(const Path& folder) {
    const std::string whole = folder.filename();
    std::string_view name = whole;
    if (!name.starts_with(kFolderStart)) return std::nullopt;
    name.remove_prefix(kFolderStart.size());
    const std::optional<int64_t> maker = WholeNumber(name.substr(0, name.find('-')));
    return maker && *maker > 0 && name.find('-') != std::string_view::npos ? std::optional(*maker) : std::nullopt;
}

/// Those of programs that were killed before they could take them away.
void ClearStaleFolders(const Path& parent) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(parent, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<pid_t> maker = MakerOf(entry->path());
        std::error_code ignored;
        if (maker && entry->is_directory(ignored) && !entry->is_symlink(ignored) && !IsInUse(entry->path(), *maker)) {
            std::filesystem::remove_all(entry->path(), ignored);
        }
    }
}

void ClearStaleIn(const Path& folder, int depth) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::file_status status = entry->symlink_status(error);
        if (error) break;
        if (std::filesystem::is_directory(status) && depth > 0) ClearStaleIn(entry->path(), depth - 1);
        if (std::filesystem::is_regular_file(status)) ClearIfStale(entry->path());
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

void ClearStaleTemporariesOf(const Path& file) {
    std::error_code error;
    const std::string start = file.filename().string() + ".";
    for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.starts_with(start) && entry->is_regular_file(error)) ClearIfStale(entry->path());
    }
}

TemporaryFolder::TemporaryFolder() {
    ClearStaleFolders(std::filesystem::temp_directory_path());
    std::string pattern = std::filesystem::temp_directory_path() / format("{}{}-XXXXXX", kFolderStart, getpid());
    if (!mkdtemp(pattern.data())) throw Error(format("Could not make {}: {}", pattern, std::strerror(errno)));
    location = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(location, ignored);
}

}  // namespace zt
