#pragma once

#include <array>

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class Image;
class Picture;
class Slider;
class Text;

/// The menu's music player.
class SoundtrackScript : public Component {
public:
    static constexpr int kTracks = 6;

    std::array<ClipRef, kTracks> song;
    std::array<AssetRef<Picture>, kTracks> songSprite;
    std::array<std::string, kTracks> titleTexts;
    std::array<std::string, kTracks> authorTexts;
    Ref<Image> imageSong;
    /// The title and the author.
    Ref<Text> text;
    Ref<Text> text1;
    Ref<Text> timeText;
    Ref<Slider> timeSlider;
    Ref<AudioSource> audioSource;
    int onSong = 0;

    static void Describe(Fields& fields);
    void OnEnable() override;
    void Update() override;

    void GoForward();
    void GoBackward();
    void TogglePlayOrPause();
    void StopSound();
    /// For the slider, which tells only of what the player does to it.
    void SetPlayTime(float seconds);

private:
    void PlayTrack(int track);
};

}  // namespace zt
