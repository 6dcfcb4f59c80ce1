/*
 * Runs a cycle driven by Update: the countdown reaches zero, RingBell stores the choice and a
 * short delay, UpdateBellDelay announces and then starts the event, and EndEvent undoes it and
 * resets the countdown. The flags timeNow, DelayStarted, timeY and eventStarted make each step
 * happen once per cycle. Most of the work is handed to other scripts, and some of them read flags
 * such as `party` and `codeRed` back from here. In multiplayer the countdown sends its draw over
 * the network instead of ringing the bell directly.
 */
#include "game/events/RandomEvent.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/characters/TovinScript.h"
#include "game/core/AchievementManager.h"
#include "game/core/Settings.h"
#include "game/events/FloodScript.h"
#include "game/events/FogScript.h"
#include "game/events/LockDownDoor.h"
#include "game/events/MysteryRoom.h"
#include "game/events/PartyScript.h"
#include "game/events/StatusBoardScreen.h"
#include "game/items/PickupScript.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/session/Roles.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/hud/HudScreenTextScript.h"
#include "game/session/hud/TovinTV.h"

namespace zt {
namespace {

const Registration<RandomEvent> registration{"RandomEvent"};

// Indexed by Id, so the order must follow the enum.
constexpr std::array<std::string_view, RandomEvent::kCount> kStartTexts{
    "Tovin's fog machine malfunctioned again!\nAck! Hack!",
    "Party at the Principal's office! Come and get your present!",
    "Uh oh, sounds like Tovin is going to need a new ruler...",
    "Looks like principal is going to take a break. Meanwhile, let's break the school rules.",
    "Attention everyone! Test procedure is imminent! We run tests to make sure students can't skip their class.",
    "ATTENTION! THE SYSTEM HAS MALFUNCTIONED! ALL SYSTEMS ARE OFFLINE UNTIL WE REGAIN CONTROL!",
    "Looks like the leak is leaking again. Now there is water everywhere!",
    "A mystery room has appeared in Floor 1! Find it before it disappears!",
};

// Seconds.
constexpr float kBellDelay = 3;
constexpr float kAnnouncementLead = 0.5f;
constexpr float kStatic = 0.25f;
constexpr float kTextSeconds = 10;
constexpr float kNullDuration = 20;
constexpr float kMultiplayerDuration = 45;
/// The head teacher's player hears of his broken ruler for as long as a bell event lasts.
constexpr float kRulerNoticeSeconds = 45;
constexpr Color kRulerNoticeColor{1, 0.92156863f, 0.015686275f, 1};

constexpr float kFadePerSecond = 1.2f;
constexpr int kMalfunctionPercent = 15;
constexpr int kLeastLegendChance = 98;
constexpr int kMultiplayerClockGift = 2;

bool IsEvent(int index) {
    return index >= 0 && index < RandomEvent::kCount;
}

int TvStyle() {
    return Settings::GetInt("TVHud", 0);
}

bool HasTv(const GameControllerScript& gc) {
    return gc.TV && gc.TV->IsActiveAndEnabled();
}

// Draws from 0 to 6, which leaves out the mystery room at 7. The malfunction's 5 becomes the
// broken ruler, so two numbers lead to the ruler.
int DrawMultiplayerEvent() {
    const int id = Random::Rounded(0, RandomEvent::kFlood);
    return id == RandomEvent::kMalfunction ? RandomEvent::kBrokenRuler : id;
}

float DrawUsualDuration(int id) {
    if (id == RandomEvent::kMalfunction) return Random::Float(120, 180);
    if (id == RandomEvent::kMysteryRoom) return Random::Float(90, 120);
    return static_cast<float>(Random::Rounded(40, 80));
}

}  // namespace

void RandomEvent::Describe(Fields& fields) {
    using Self = RandomEvent;
    fields.Required("gameController", &Self::gameController).Required("tovin", &Self::tovin);
    fields.Required("PartyManager", &Self::PartyManager).Required("fogScript", &Self::fogScript);
    fields.Required("floodScript", &Self::floodScript).Required("lockDownDoorMain", &Self::lockDownDoorMain);
    fields.Required("statusBoardScreen", &Self::statusBoardScreen).Optional("MysteryRooms", &Self::MysteryRooms);
    fields.Required("Gifts", &Self::Gifts).Required("legendaryPrize", &Self::legendaryPrize);
    fields.Required("objectEvent", &Self::objectEvent).Required("eventText", &Self::eventText);
    fields.Required("bell", &Self::bell).Required("NewMusicTune", &Self::NewMusicTune);
    fields.Required("partyMusic", &Self::partyMusic).Required("fogSoundtrack", &Self::fogSoundtrack);
    fields.Required("TovinClips", &Self::TovinClips);
    fields.Optional("forceCodeRed", &Self::forceCodeRed).Optional("forceTestCodeRed", &Self::forceTestCodeRed);

    fields.State("eventTimer", &Self::eventTimer).State("countdown", &Self::countdown);
    fields.State("eventChoose", &Self::eventChoose).State("prizeCount", &Self::prizeCount);
    fields.State("eventStarted", &Self::eventStarted).State("eventEndTimer", &Self::eventEndTimer);
    fields.State("party", &Self::party).State("principalBreak", &Self::principalBreak).State("codeRed", &Self::codeRed);
    fields.State("CurrentMysteryRoom", &Self::CurrentMysteryRoom);

    fields.Action("ChooseEvent", &Self::ChooseEvent).Action("InstantChooseEvent", &Self::InstantChooseEvent);
    fields.Action("StopEventNOW", &Self::StopEventNOW).Action("PauseRandomEvents", &Self::PauseRandomEvents);
}

void RandomEvent::Awake() {
    instance = this;
    // Read here, before a fade changes it, because FadeMusicUp rises back to this level.
    musicVolume = gameController->schoolMusic->volume;
    if (TvStyle() <= 1) bell->clip = NewMusicTune;
}

void RandomEvent::Start() {
    if (IsMultiplayer()) TurnPickupInto(*Gifts.at(kMultiplayerClockGift), Item::AlarmClock);
}

void RandomEvent::Update() {
    UpdateCountdown();
    UpdateBellDelay();
    if (!Time::CountDown(hideDelay)) objectEvent->SetActive(false);
    // The timer also rests at zero between events, so eventStarted is what tells an ending from
    // idling.
    if (!Time::CountDown(eventEndTimer) && eventStarted) EndEvent();
}

// The bell.

void RandomEvent::ResetTimer() {
    timeNow = false;
    eventTimer = kSecondsBetweenBells;
    DelayStarted = true;
}

void RandomEvent::UpdateCountdown() {
    if (countdown) Time::CountDown(eventTimer);
    // timeNow lets one draw through per countdown. RingBell sets it as well, so a bell rung
    // through ChooseEvent is not followed by a second draw.
    if (eventTimer > 0 || std::exchange(timeNow, true)) return;
    if (!IsMultiplayer()) {
        ChooseEvent(ChoseRandomEvent());
    } else if (IsMainPlayer()) {
        ClientSend::RandomEvent(DrawMultiplayerEvent());
    }
}

int RandomEvent::ChoseRandomEvent() const {
    if (forceTestCodeRed) return kTestLockdown;
    // The malfunction has its own 15 percent chance here, and forceCodeRed skips the dice but not
    // the variant check. The loop below therefore redraws it, and also redraws the broken ruler
    // while Tovin is inactive.
    if ((Random::Int(0, 100) < kMalfunctionPercent || forceCodeRed) && !IsVariant("NULL")) return kMalfunction;
    while (true) {
        const int id = Random::Rounded(0, kCount - 1);
        if (id != kMalfunction && (id != kBrokenRuler || tovin->IsActiveAndEnabled())) return id;
    }
}

void RandomEvent::ChooseEvent(int index) {
    if (!IsEvent(index)) return;
    RingBell(index, false);
    if (index == kMalfunction) FadeMusicDown(gameController->schoolMusic);
}

void RandomEvent::InstantChooseEvent(int index, float customDuration) {
    if (!IsEvent(index)) return;
    CustomDuration = customDuration;
    RingBell(index, true);
    // RingBell marks an instant bell's announcement as done, so it is made here. It must follow
    // RingBell, which sets the eventChoose that picks the clip.
    if (HasTv(*gameController)) Announce(kStatic);
    if (index != kMalfunction) return;
    musicFade.Stop();
    gameController->schoolMusic->volume = 0;
}

// A zero timer with timeNow set keeps the countdown quiet until ResetTimer. Clearing timeY marks
// the event as pending for UpdateBellDelay and StopEventNOW.
void RandomEvent::RingBell(int index, bool instant) {
    timeNow = true;
    eventTimer = 0;
    if (HasTv(*gameController)) gameController->TV->DescendWithAlert(instant);
    bell->Play();
    eventChoose = index;
    delayStart = instant ? 0 : kBellDelay;
    DelayStarted = instant;
    timeY = false;

    const int gifts = static_cast<int>(Gifts.size());
    const int legendChance = Random::Rounded(0, 99);
    // With five gifts, a draw of 98 or more gives 5, the legendary prize, and a lower one gives 0
    // to 4. The number is drawn for every event, though CarryOut uses it only for the party.
    prizeCount = legendChance >= kLeastLegendChance ? gifts : Random::Rounded(0, gifts - 1);
}

void RandomEvent::UpdateBellDelay() {
    Time::CountDown(delayStart);
    if (delayStart <= kAnnouncementLead && !std::exchange(DelayStarted, true)) {
        Announce(std::max(delayStart - kStatic, 0.0f));
    }
    if (delayStart <= 0 && !std::exchange(timeY, true)) startEvent();
}

void RandomEvent::Announce(float staticSeconds) {
    TovinClip = TovinClips.at(eventChoose);
    if (HasTv(*gameController)) gameController->TV->PlayAudioBeforeAscend(TovinClip, 1, staticSeconds);
}

// The event.

float RandomEvent::DrawDuration() const {
    // A custom length wins over everything, then the NULL variant's 20 seconds, then multiplayer's
    // 45. Only after these does the event's own range count.
    if (CustomDuration != kUsualDuration) return CustomDuration;
    if (IsVariant("NULL")) return kNullDuration;
    return IsMultiplayer() ? kMultiplayerDuration : DrawUsualDuration(eventChoose);
}

void RandomEvent::startEvent() {
    // Comes before CarryOut, which passes the time on to the fog, the ruler and the lockdowns.
    // CustomDuration is reset right after, so that it serves a single event.
    eventEndTimer = DrawDuration();
    CustomDuration = kUsualDuration;
    eventStarted = true;
    ShowStartText();
    if (eventChoose == kBrokenRuler && PlaysTovin()) {
        MultiplayerManager::instance->CreateMiniMessage("That's not good! Your ruler broke.", kRulerNoticeColor,
                                                        kRulerNoticeSeconds);
    }
    CarryOut();
}

void RandomEvent::ShowStartText() {
    // A clip of 3 seconds keeps the box for 5, one of 12 for 12, and one of 30 for 20.
    hideDelay = TovinClip ? std::clamp(TovinClip->Length(), 5.0f, 20.0f) : kTextSeconds;
    eventText->text = format("Bell Event:\n{}", kStartTexts.at(eventChoose));
    if (TvStyle() <= 0 && TovinClip) return;
    objectEvent->SetActive(true);
    if (PlaysTovin() || (IsMultiplayer() && gameController->IsSpectating())) ShowNotice(hideDelay, eventText->text);
}

void RandomEvent::CarryOut() {
    switch (eventChoose) {
        case kFog:
            StartRoutine(BoardScreen_FogMachine());
            fogScript->StartFading(eventEndTimer);
            fogSoundtrack->Play();
            break;
        case kParty:
            party = true;
            partyMusic->Play();
            (prizeCount == std::ssize(Gifts) ? legendaryPrize : Gifts.at(prizeCount))->SetActive(true);
            break;
        case kBrokenRuler: tovin->BreakRuler(eventEndTimer); break;
        case kPrincipalBreak: principalBreak = true; break;
        case kTestLockdown:
            StartRoutine(BoardScreen_TestLockDown());
            lockDownDoorMain->TestCodeRed(eventEndTimer);
            break;
        case kMalfunction:
            lockDownDoorMain->RealCodeRed(eventEndTimer);
            // From here on FogScript stops setting its own fog colour, which would overwrite the
            // blackout's black.
            codeRed = true;
            break;
        case kFlood:
            StartRoutine(BoardScreen_Flood());
            floodScript->StartEvent();
            break;
        default:
            // Without rooms the event still runs its time, but nothing opens.
            if (MysteryRooms.empty()) break;
            CurrentMysteryRoom = Random::Pick(MysteryRooms);
            CurrentMysteryRoom->ReappearItem();
    }
}

void RandomEvent::StopEventNOW() {
    // A running event is only brought to its end: with its timer at 0, EndEvent cleans up in the
    // next Update, and `end` releases the lockdown's wait.
    if (eventEndTimer > 0) {
        // Comes before the fade that RestoreSchoolMusic may start below, which it would stop too.
        StopAllRoutines();
        tovin->stopTimer = true;
        fogScript->timer = 0;
        eventEndTimer = 0;
        lockDownDoorMain->end = true;
    }
    // True when no event is waiting out its bell delay. Past this point one is dropped before its
    // start, so EndEvent will not run for it and the countdown has to be reset here. The
    // malfunction also needs its music back, as ChooseEvent fades it down right at the bell.
    if (timeY) return;

    // With no announcement to wait for, the set would stay down for good.
    if (!DelayStarted && HasTv(*gameController)) gameController->TV->Dismiss();
    delayStart = 0;
    timeY = true;
    CustomDuration = kUsualDuration;
    ResetTimer();
    if (eventChoose == kMalfunction) RestoreSchoolMusic();
}

void RandomEvent::EndEvent() {
    eventStarted = party = principalBreak = false;
    partyMusic->Stop();
    fogSoundtrack->Stop();
    switch (eventChoose) {
        case kFog:
        case kFlood: ResetBoard(); break;
        case kPrincipalBreak: EndEventText("Looks like Principal is done taking his break."); break;
        case kTestLockdown: StartRoutine(BoardScreen_ETEnded()); break;
        case kMalfunction: EndMalfunction(); break;
        case kMysteryRoom:
            EndEventText("The mystery room has now disappeared!");
            if (const auto room = std::exchange(CurrentMysteryRoom, nullptr)) room->EventEnded();
            break;
        default: break;
    }
    // The next bell is counted from the end of an event. One of 60 seconds after a 3 second delay
    // puts the bells about 243 seconds apart.
    ResetTimer();
}

void RandomEvent::EndMalfunction() {
    EndEventText("All systems are back online!\nEverything is now back to normal.");
    AchievementManager::Earn(Achievements::Lockdown);
    StartRoutine(BoardScreen_EEnded());
    codeRed = false;
    RestoreSchoolMusic();
    // Gives each elevator back the value kept for it instead of simply clearing it, so one that
    // was already out of service stays so. The exchange leaves the list empty for the next
    // malfunction.
    for (const auto& [elevator, unavailable] : std::exchange(WasElevatorUnavailable, {})) {
        elevator->unavailable = unavailable;
    }
}

void RandomEvent::EndEventText(std::string_view text) {
    hideDelay = kTextSeconds;
    eventText->text = format("Event Ended:\n{}", text);
    if (TvStyle() > 0) objectEvent->SetActive(true);
}

// Music.

void RandomEvent::FadeMusicDown(Ref<AudioSource> source) {
    musicFade.Stop();
    musicFade = StartRoutine(FadeMusic(source, 0));
}

void RandomEvent::FadeMusicUp(Ref<AudioSource> source) {
    musicFade.Stop();
    // A source that faded to zero is paused, so raising its volume alone would stay silent.
    source->Resume();
    musicFade = StartRoutine(FadeMusic(source, musicVolume));
}

void RandomEvent::RestoreSchoolMusic() {
    if (!gameController->spoopMode) FadeMusicUp(gameController->schoolMusic);
}

// At 1.2 a second, going from 1 to 0 takes about 0.83 seconds. MoveTowards lands exactly on the
// target, so the comparison ends the loop.
Routine RandomEvent::FadeMusic(Ref<AudioSource> source, float volume) {
    while (source->volume != volume) {
        co_await NextFrame();
        source->volume = MoveTowards(source->volume, volume, kFadePerSecond * Time::UnscaledDelta());
    }
    if (volume == 0) source->Pause();
}

}  // namespace zt
