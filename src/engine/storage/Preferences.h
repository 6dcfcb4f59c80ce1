#pragma once

#include <string>
#include <string_view>

/// The user's typed values by key. They reach the disk by themselves: within a second, and when the program ends. A key
/// holds one type at a time, and reading it as another gives the fallback.
namespace zt::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Writes what has changed now. A failure is logged once, and the values stay for another try.
void Save();
/// Why the values could not be written, until a write succeeds; empty while they are on the disk.
const std::string& WriteFailure();

// The engine's side.

/// Reads the data folder's file. One that is damaged is set aside, not overwritten. Clears the temporary files of
/// writes that were cut off.
void Begin();
void SaveWhenDue();

}  // namespace zt::Preferences
