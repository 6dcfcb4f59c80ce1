#include "engine/storage/SecretStore.h"

#include <future>
#include <map>
#include <thread>

#include <libsecret/secret.h>

#include "engine/app/Application.h"

namespace zt::SecretStore {
namespace {

constexpr std::chrono::milliseconds kDesktopPatience{1000};

/// The file of a secret that the desktop keeps holds only this. So a player without secrets never wakes the desktop's
/// store, and a secret is gone with its file even when that store does not answer.
constexpr std::string_view kKeptByDesktop = "(kept in the desktop's secret store)\n";

/// What the desktop has answered or been told, by file.
std::map<Path, std::optional<std::string>> desktopCache;

Path FileOf(const std::string& name) {
    return Application::DataFolder() / "secrets" / name;
}

const SecretSchema* Schema() {
    static const SecretSchema* const schema =
        secret_schema_new("varnel.zentrope", SECRET_SCHEMA_NONE, "file", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return schema;
}

/// Runs a call into the desktop's store, which may hang on a missing service or a prompt, and gives up on it after a
/// moment with an empty result.
template <class Call>
auto AskDesktop(Call call) {
    using Answer = std::invoke_result_t<Call, GCancellable*>;
    if (Application::IsHeadless()) return Answer();
    const std::shared_ptr<GCancellable> cancel(g_cancellable_new(), g_object_unref);
    std::packaged_task<Answer()> task([call, cancel] { return call(cancel.get()); });
    std::future<Answer> answer = task.get_future();
    std::thread(std::move(task)).detach();
    if (answer.wait_for(kDesktopPatience) == std::future_status::ready) return answer.get();
    g_cancellable_cancel(cancel.get());
    return Answer();
}

std::optional<std::string> ReadFromDesktop(const Path& file) {
    return AskDesktop([file](GCancellable* cancel) -> std::optional<std::string> {
        const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
            secret_password_lookup_sync(Schema(), cancel, nullptr, "file", file.c_str(), nullptr),
            secret_password_free);
        if (!secret) return std::nullopt;
        return secret.get();
    });
}

}  // namespace

std::optional<std::string> Get(const std::string& name) {
    const Path file = FileOf(name);
    std::optional<std::string> stored = ReadFile(file);
    if (stored != kKeptByDesktop) return stored;
    if (!desktopCache.contains(file)) desktopCache[file] = ReadFromDesktop(file);
    return desktopCache[file];
}

void Set(const std::string& name, const std::string& secret) {
    const Path file = FileOf(name);
    const bool kept = AskDesktop([file, secret](GCancellable* cancel) {
        return secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Quorvel Zentrope", secret.c_str(),
                                          cancel, nullptr, "file", file.c_str(), nullptr) != FALSE;
    });
    if (kept) desktopCache[file] = secret;
    WriteFile(file, kept ? kKeptByDesktop : secret, FileAccess::OwnerOnly);
}

void Delete(const std::string& name) {
    const Path file = FileOf(name);
    if (ReadFile(file) == kKeptByDesktop) {
        AskDesktop([file](GCancellable* cancel) {
            return secret_password_clear_sync(Schema(), cancel, nullptr, "file", file.c_str(), nullptr);
        });
    }
    desktopCache.erase(file);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace zt::SecretStore
