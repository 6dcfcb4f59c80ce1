#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace zt {

class AudioSource;
class ElevatorScript;
class FloodScript;
class FogScript;
class GameControllerScript;
class LockDownDoorMain;
class MysteryRoom;
class PartyScript;
class StatusBoardScreen;
class Text;
class TovinScript;

/// Rings the school bell every three minutes, and runs one of eight events after it.
/// What it writes on the status board is in RandomEventBoard.cpp.
class RandomEvent : public Component {
public:
    /// The numbers are kept in saves and network messages: never reorder.
    enum Id { kFog, kParty, kBrokenRuler, kPrincipalBreak, kTestLockdown, kMalfunction, kFlood, kMysteryRoom, kCount };

    static constexpr float kSecondsBetweenBells = 180;
    static constexpr float kUsualDuration = -1;

    /// None outside the schools.
    static inline Ref<RandomEvent> instance;

    Ref<GameControllerScript> gameController;
    Ref<TovinScript> tovin;
    Ref<PartyScript> PartyManager;
    Ref<FogScript> fogScript;
    Ref<FloodScript> floodScript;
    Ref<LockDownDoorMain> lockDownDoorMain;
    Ref<StatusBoardScreen> statusBoardScreen;
    Refs<MysteryRoom> MysteryRooms;
    Refs<Object> Gifts;
    Ref<Object> legendaryPrize;
    Ref<Object> objectEvent;  ///< the box of `eventText`
    Ref<Text> eventText;
    Ref<AudioSource> bell, partyMusic, fogSoundtrack;
    ClipRef NewMusicTune;  ///< the bell of a school with a TV
    std::array<ClipRef, kCount> TovinClips;
    bool forceCodeRed = false;
    bool forceTestCodeRed = false;

    // The next bell.

    float eventTimer = kSecondsBetweenBells;
    bool countdown = true;
    bool timeNow = false;  ///< the countdown has run out

    // Between the bell and the event.

    int eventChoose = kFog;
    float delayStart = 0;      ///< seconds left
    bool DelayStarted = true;  ///< the announcement has begun, or is not wanted
    bool timeY = true;         ///< the chosen event has been started, or dropped
    float CustomDuration = kUsualDuration;
    ClipRef TovinClip;
    int prizeCount = 0;  ///< a place in `Gifts`; one past the last is the legendary prize

    // The running event.

    bool eventStarted = false;
    float eventEndTimer = 0;
    float hideDelay = 0;  ///< seconds left of the text box
    bool party = false;
    bool principalBreak = false;
    bool codeRed = false;
    Ref<MysteryRoom> CurrentMysteryRoom;
    /// Empty unless the malfunction holds the elevators.
    std::vector<std::pair<Ref<ElevatorScript>, bool>> WasElevatorUnavailable;

    /// Rings the bell for that event. A number that is no event's is ignored.
    void ChooseEvent(int index);
    /// The same, with no wait after the bell.
    void InstantChooseEvent(int index, float customDuration);
    /// Drops an event that is being announced; one that runs ends in the next frame.
    void StopEventNOW();
    /// Holds only the countdown.
    void PauseRandomEvents() { countdown = false; }
    void ResumeRandomEvents() { countdown = true; }
    void ResetTimer();

    /// Both go on while the game is paused. A source that has faded down is paused.
    void FadeMusicDown(Ref<AudioSource> source);
    void FadeMusicUp(Ref<AudioSource> source);
    /// Fades the school's music up, unless the chase has ended it.
    void RestoreSchoolMusic();

    /// "mm:ss".
    static std::string GetTimerText(float seconds);
    /// Also takes the elevators out of service.
    Routine BoardScreen_LockdownTimer();

    static void Describe(Fields& fields);
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateCountdown();
    void UpdateBellDelay();
    int ChoseRandomEvent() const;
    void RingBell(int index, bool instant);
    void Announce(float staticSeconds);
    float DrawDuration() const;
    void startEvent();
    void CarryOut();
    void ShowStartText();
    void EndEvent();
    void EndMalfunction();
    void EndEventText(std::string_view text);
    static Routine FadeMusic(Ref<AudioSource> source, float volume);

    Routine BoardScreen_FlashStatusText(std::string value, Color color, int times);
    Routine BoardScreen_FogMachine();
    Routine BoardScreen_Flood();
    Routine BoardScreen_TestLockDown();
    Routine BoardScreen_ETEnded();
    Routine BoardScreen_EEnded();
    Routine ShowTimeLeft(std::string prefix, Color color);
    Routine EstimateTimeLeft(std::string prefix, Color color);
    void ResetBoard();

    float musicVolume = 1;  ///< what a fade rises to
    RoutineHandle musicFade;
    RoutineHandle statusFlash;
};

}  // namespace zt
