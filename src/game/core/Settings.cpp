#include "game/core/Settings.h"

#include "engine/storage/Preferences.h"

namespace zt {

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
    const Value text = std::string(value);
    OnSettingChanged.Raise(key, text);
    Preferences::SetString(key, std::get<std::string>(text));
}

void Settings::SetBool(std::string_view key, bool value) {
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
