/*
 * Steps through a ring of songs and keeps the title, author, picture, slider and clock in line
 * with one audio source. OnEnable, GoForward and GoBackward all end in PlayTrack, which sets
 * everything for the chosen index. From then on Update copies the playback position to the slider
 * and the clock, while SetPlayTime carries a position the other way, from the slider to the
 * source.
 */
#include "game/core/SoundtrackScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zt {
namespace {

const Registration<SoundtrackScript> registration{"SoundtrackScript"};

// Fractions are cut off and the seconds padded: 65.9 becomes "1:05".
std::string MinutesAndSeconds(float seconds) {
    const int whole = FloorToInt(seconds);
    return format("{}:{:02}", whole / 60, whole % 60);
}

bool IsPointerHeld() {
    return Input::IsHeld(Key::Mouse0);
}

}  // namespace

void SoundtrackScript::Describe(Fields& fields) {
    fields.Required("song", &SoundtrackScript::song).Required("songSprite", &SoundtrackScript::songSprite);
    fields.Required("titleTexts", &SoundtrackScript::titleTexts);
    fields.Required("authorTexts", &SoundtrackScript::authorTexts);
    fields.Required("imageSong", &SoundtrackScript::imageSong).Required("text", &SoundtrackScript::text);
    fields.Required("text1", &SoundtrackScript::text1).Required("timeText", &SoundtrackScript::timeText);
    fields.Required("timeSlider", &SoundtrackScript::timeSlider);
    fields.Required("audioSource", &SoundtrackScript::audioSource);
    fields.State("onSong", &SoundtrackScript::onSong);
    fields.Action("GoForward", &SoundtrackScript::GoForward).Action("GoBackward", &SoundtrackScript::GoBackward);
    fields.Action("TogglePlayOrPause", &SoundtrackScript::TogglePlayOrPause)
        .Action("StopSound", &SoundtrackScript::StopSound);
    fields.Action("SetPlayTime", &SoundtrackScript::SetPlayTime);
}

void SoundtrackScript::OnEnable() {
    // onSong outlives a disabling, so the player comes back on the song last chosen.
    PlayTrack(onSong);
}

void SoundtrackScript::Update() {
    const float time = audioSource->PlaybackTime();
    // While the button is held the slider is left alone, or playback would pull it away from the
    // player's drag.
    if (!IsPointerHeld()) timeSlider->SetValueWithoutNotify(time);
    timeText->text = MinutesAndSeconds(time) + "/" + MinutesAndSeconds(audioSource->clip->Length());
}

void SoundtrackScript::GoForward() {
    PlayTrack((onSong + 1) % kTracks);
}

void SoundtrackScript::GoBackward() {
    // The remainder of a negative number is negative in C++, so kTracks is added first: from song
    // 0, (0 + 6 - 1) % 6 gives 5, the last one.
    PlayTrack((onSong + kTracks - 1) % kTracks);
}

void SoundtrackScript::TogglePlayOrPause() {
    if (audioSource->IsPlaying()) return audioSource->Pause();
    audioSource->Play();
}

void SoundtrackScript::StopSound() {
    audioSource->Stop();
}

void SoundtrackScript::SetPlayTime(float seconds) {
    audioSource->Seek(seconds);
}

void SoundtrackScript::PlayTrack(int track) {
    onSong = track;
    // The at calls throw on an index outside the arrays; callers keep within 0 to 5 by taking the
    // remainder.
    text->text = titleTexts.at(track);
    text1->text = authorTexts.at(track);
    imageSong->image = songSprite.at(track);
    // The slider counts in seconds, so its value can go to Seek unchanged.
    timeSlider->maxValue = song.at(track)->Length();
    timeSlider->SetValueWithoutNotify(0);
    audioSource->PlayClip(song.at(track));
}

}  // namespace zt
