/*
 * Passes reads and writes of settings on to Preferences, and converts a changed value to the type
 * its listener wants. A setter first raises OnSettingChanged and then stores. Watch hears the
 * event, converts through the As of its type, and hands the value to Unreadable for logging when
 * the conversion gives nothing.
 */
#include "game/core/Settings.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"

namespace zt {
namespace {

constexpr std::string_view kTrue = "true", kFalse = "false";

/// Whole floats within this reach convert to an int exactly.
constexpr float kLargestWholeFloat = 1 << 24;

}  // namespace

template <>
std::optional<float> Settings::As(const Value& value) {
    if (const auto* number = std::get_if<float>(&value)) return *number;
    if (const auto* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1.0f : 0.0f;
    // The other three alternatives have been ruled out, so std::get finds text here; text that is
    // no number gives nothing.
    return ParseFloat(std::get<std::string>(value));
}

template <>
std::optional<int> Settings::As(const Value& value) {
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    if (const auto* number = std::get_if<float>(&value)) {
        // 3.0 gives 3, while 2.5 gives nothing. NaN differs from itself and infinity exceeds the
        // bound, so both are turned away before the cast, which is undefined for values an int
        // cannot hold.
        if (std::trunc(*number) != *number || std::abs(*number) > kLargestWholeFloat) return std::nullopt;
        return static_cast<int>(*number);
    }
    return ParseInt(std::get<std::string>(value));
}

// Each alternative has a text form, so the result is always filled; Unreadable relies on this when
// it dereferences it without a check.
template <>
std::optional<std::string> Settings::As(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return std::string(*flag ? kTrue : kFalse);
    if (const auto* number = std::get_if<float>(&value)) return FormatFloat(*number);
    return std::to_string(std::get<int>(value));
}

template <>
std::optional<bool> Settings::As(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    // Flags are kept as the whole number 1 or 0, and only 1 reads as true.
    if (const auto* whole = std::get_if<int>(&value)) return *whole == 1;
    // A number other than 1, such as 0.5 or 2, reads as false and not as unreadable.
    if (const auto* number = std::get_if<float>(&value)) return *number == 1;
    const auto& text = std::get<std::string>(value);
    // The match is exact: "True" and "1" as text give nothing.
    if (text == kTrue || text == kFalse) return text == kTrue;
    return std::nullopt;
}

void Settings::Unreadable(std::string_view key, const Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    // Text is quoted, so the log tells the text "5" from the number 5.
    Log::Warning(
        format("The setting {} cannot take the value {}", key, text ? '"' + *text + '"' : *As<std::string>(value)));
}

float Settings::GetFloat(std::string_view key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

bool Settings::GetBool(std::string_view key, bool defaultValue) {
    return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void Settings::SetFloat(std::string_view key, float value) {
    OnSettingChanged.Raise(key, value);
    Preferences::SetFloat(key, value);
}

void Settings::SetInt(std::string_view key, int value) {
    OnSettingChanged.Raise(key, value);
    Preferences::SetInt(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    // The event carries a Value, which owns its text, so the view is copied once and that copy
    // serves both the listeners and the storage.
    const Value text = std::string(value);
    OnSettingChanged.Raise(key, text);
    Preferences::SetString(key, std::get<std::string>(text));
}

void Settings::SetBool(std::string_view key, bool value) {
    // Listeners receive a bool, though a whole number is stored; one watching the key as text
    // therefore gets "true" and not "1".
    OnSettingChanged.Raise(key, value);
    Preferences::SetInt(key, value ? 1 : 0);
}

bool Settings::HasKey(std::string_view key) {
    return Preferences::HasKey(key);
}

void Settings::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
}

}  // namespace zt
