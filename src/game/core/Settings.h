#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Event.h"

namespace zt {

/// Every option and all progress, by key. There is no table of defaults: each read names its own. A key keeps one kind
/// of value throughout the game.
class Settings {
public:
    using Value = std::variant<float, int, std::string, bool>;

    /// Raised by every set, changed or not, before the value is stored: a listener takes it from its argument.
    static inline Event<std::string_view, const Value&> OnSettingChanged;

    static float GetFloat(std::string_view key, float defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    /// Flags are stored as 1 and 0; only 1 reads as true.
    static bool GetBool(std::string_view key, bool defaultValue);

    static void SetFloat(std::string_view key, float value);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value);

    static bool HasKey(std::string_view key);
    /// Raises no event.
    static void DeleteKey(std::string_view key);

    /// A value as a listener of type T takes it, or none when it cannot be read so. A flag comes as a flag, as the
    /// whole number 1 or 0 it is kept as, or as the text "true" or "false" of the switches kept as text; numbers take
    /// each other's form when nothing is lost.
    template <class T>
    static std::optional<T> As(const Value& value);

    /// Listens to one key: `watching = Settings::Watch<float>("TimeSpeed", [this](float speed) { ... });`. A value that
    /// cannot be read as T is logged and passed over.
    template <class T, class Listener>
    [[nodiscard]] static Subscription Watch(std::string key, Listener listener) {
        return OnSettingChanged.Subscribe(
            [key = std::move(key), listener](std::string_view changed, const Value& value) {
                if (changed != key) return;
                if (const std::optional<T> taken = As<T>(value)) return listener(*taken);
                Unreadable(changed, value);
            });
    }

private:
    static void Unreadable(std::string_view key, const Value& value);
};

template <>
std::optional<float> Settings::As(const Value& value);
template <>
std::optional<int> Settings::As(const Value& value);
template <>
std::optional<std::string> Settings::As(const Value& value);
template <>
std::optional<bool> Settings::As(const Value& value);

}  // namespace zt
