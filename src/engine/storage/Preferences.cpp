/*
 * Keeps the preferences as one JSON object in memory and writes it out whole. Setters only alter
 * that object and raise `changed`; `SaveWhenDue` and `Save` bring it to the disk. `Begin` replaces
 * whatever is in memory with the file's contents, so it has to come before the first use. One key
 * bypasses all this and goes straight to `SecretStore`.
 */
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/SecretStore.h"

namespace zt::Preferences {
namespace {

using Json = nlohmann::json;

constexpr double kSecondsBetweenWrites = 1;
/// The one key that is kept out of the file.
constexpr const char* kSecretKey = "AccountSession";

Json values = Json::object();
bool changed = false;
std::string failure;
double nextWrite = 0;

Path FilePath() {
    return Application::DataFolder() / "preferences.json";
}

template <class Value>
Value Read(std::string_view key, bool (Json::*isRightType)() const noexcept, Value fallback) {
    const auto found = values.find(key);
    return found != values.end() && ((*found).*isRightType)() ? found->get<Value>() : fallback;
}

void Write(std::string_view key, Json value) {
    Json& stored = values[std::string(key)];
    // JSON numbers compare by value, so 1 equals 1.0. The second test catches a change from
    // integer to float, which `Read` tells apart. A new key starts as null and so counts as
    // changed.
    changed |= stored != value || stored.is_number_float() != value.is_number_float();
    stored = std::move(value);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    // Positive integers come back from the parser as unsigned, and `is_number_integer` accepts
    // those too.
    return Read(key, &Json::is_number_integer, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Read(key, &Json::is_number_float, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    if (key == kSecretKey) return SecretStore::Get(kSecretKey).value_or(std::string(fallback));
    return Read(key, &Json::is_string, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Write(key, value);
}

void SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    if (key == kSecretKey) return SecretStore::Set(kSecretKey, std::string(value));
    Write(key, value);
}

bool HasKey(std::string_view key) {
    return key == kSecretKey ? SecretStore::Get(kSecretKey).has_value() : values.contains(key);
}

void DeleteKey(std::string_view key) {
    if (key == kSecretKey) SecretStore::Delete(kSecretKey);
    // This runs for the secret key as well, and so removes a copy of it that the file may hold.
    changed |= values.erase(std::string(key)) > 0;
}

void DeleteAll() {
    DeleteKey(kSecretKey);
    values.clear();
    changed = true;
}

void Save() {
    if (!changed) return;
    // Set before the attempt, so that a failing disk is also tried only once a second by
    // `SaveWhenDue`.
    nextWrite = Time::UnscaledNow() + kSecondsBetweenWrites;
    try {
        // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw,
        // and nothing could be saved.
        WriteFile(FilePath(), values.dump(1, ' ', false, Json::error_handler_t::replace), FileAccess::OwnerOnly);
        changed = false;
        failure.clear();
    } catch (const std::exception& refused) {
        if (failure.empty()) Log::Exception(refused);
        failure = refused.what();
    }
}

const std::string& WriteFailure() {
    return failure;
}

void Begin() {
    // A write that was killed half-way left its temporary file, and no one else will take it away.
    ClearStaleTemporaries(Application::DataFolder());
    changed = false;
    failure.clear();
    nextWrite = 0;
    std::error_code ignored;
    const bool exists = std::filesystem::exists(FilePath(), ignored);
    // A missing file counts as an empty object, but one that cannot be read becomes "", which does
    // not parse. Without exceptions the parser returns a discarded value, which is no object, so
    // bad syntax and a file such as `[]` take the same path below.
    values = Json::parse(exists ? ReadFile(FilePath()).value_or("") : "{}", nullptr, false);
    if (values.is_object()) return;
    values = Json::object();
    const Path aside = FilePath().replace_extension(".damaged");
    Log::Warning("The preferences cannot be read, and are set aside as " + aside.string());
    Log::Guarded([&] { std::filesystem::rename(FilePath(), aside); });
}

void SaveWhenDue() {
    // After a write at 10.0, a change at 10.2 waits until 11.0; after a quiet spell it is written
    // at the next call.
    if (Time::UnscaledNow() >= nextWrite) Save();
}

}  // namespace zt::Preferences
