#pragma once

#include <span>

#include "engine/audio/Clip.h"
#include "engine/audio/MidiFile.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class GameControllerScript;
class MidiPlayer;
class NullRotationManager;
class Text;

/// The boss music, at four ever faster paces, each with a twin of drums alone. A score of the same music runs beside
/// it as a clock: its beats make the school pulse and the HUD flip, its accents turn the exit counter.
class NullMusicManager : public Component {
public:
    static constexpr float kCycleSeconds = 110.169f;
    static constexpr float kIntroSeconds = 7.868f;
    static constexpr float kFlipShift = 109.4f;
    static constexpr int kPaces = 3;  ///< beyond the first

    ClipRef IntroStage2, MainLoop, DrumLoop, Pace2, Pace2_Pause, Pace3, Pace3_Pause, PaceHang, PaceHang_Pause;
    Ref<AudioSource> IntroSource, LoopSource, DrumSource;
    Ref<MidiPlayer> MIDI;
    Ref<NullRotationManager> SchoolRhythm;
    Ref<GameControllerScript> GameManager;

    float DrumOnlyDuration = 0;
    bool HasStarted = false;
    bool IsStarting = false;
    float TimeToLoop = 0;
    float CurrentRhythmTime = 0;
    float CurrentRhythmSpeed = 1;
    float GameSpeed = 1;
    float LastBeat = 0;  ///< milliseconds of the score
    bool DisableOnBeatText = false;
    bool B = false, C = false, D = false;  ///< flipped: the stamina text, the item text, the exit counter
    int CurrentIncrease = 0;

    static void Describe(Fields& fields);
    void Awake() override;
    void Update() override;

    void InitiateStart();
    void IncreaseSpeed();
    /// Drums alone for so many seconds; 0 or less returns to the full mix.
    void Drums(float duration);
    void OnBeat(std::span<const MidiEvent> events);
    /// 0 a beat, 1 an accent, 2 a note of the second channel.
    void UpdateHudElements(int type);
    /// The last digit of a whole number.
    static std::string Trim(float number);

private:
    void Flip(Text& text, bool& flipped) const;
    void Unflip(Text& text, bool& flipped) const;
    void Bounce() const;
    int Health() const;

    Subscription beats, speedSetting;
};

}  // namespace zt
