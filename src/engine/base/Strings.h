#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace zt {

using fmt::format;

std::string_view Trim(std::string_view text);
/// Leaves the white space at the start.
std::string_view TrimEnd(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
/// The runs between white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Only ASCII letters change case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CharacterCount(std::string_view text);
/// The first `count` characters, not bytes.
std::string Left(std::string_view text, int count);

/// The whole text must be the number, white space aside. The decimal separator is always ".".
std::optional<int> ParseInt(std::string_view text);
/// As `ParseInt`; only finite numbers are accepted.
std::optional<float> ParseFloat(std::string_view text);
/// The shortest form that reads back the same; whole numbers have no decimals.
std::string FormatFloat(float value);
/// With exactly `decimals` decimals, and never a negative zero.
std::string FormatFixed(float value, int decimals);

}  // namespace zt
