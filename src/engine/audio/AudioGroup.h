#pragma once

#include <array>
#include <string_view>

namespace zt {

/// The mixer's channels, each with a level of its own.
enum class AudioGroup { Music, Sound, Character, Ambience };

inline constexpr auto kAudioGroupNames = std::to_array<std::string_view>({"Music", "Sound", "Character", "Ambience"});
constexpr const auto& EnumNames(AudioGroup) {
    return kAudioGroupNames;
}

}  // namespace zt
