/*
 * Plays the boss music and keeps a score running beside it as a clock. `InitiateStart` plays the
 * intro and arms a countdown, and when that ends `Update` starts the full mix, its drum twin and
 * the score together. From then on the score's events reach `OnBeat`, which feeds the school's
 * pulse and passes beats, accents and notes to `UpdateHudElements`, where the health left decides
 * what changes. `IncreaseSpeed` swaps both loops for a shorter pair at the matching place and
 * speeds up the score to follow.
 */
#include "game/modes/NullMusicManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MidiPlayer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/characters/NullScript.h"
#include "game/core/Settings.h"
#include "game/modes/NullManager.h"
#include "game/modes/NullRotationManager.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/hud/SystemTimeScript.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<NullMusicManager> registration{"NullMusicManager"};

constexpr float kLongestGap = 99;
constexpr float kPulseFloor = 0.24f;
constexpr float kPulseScale = 0.12f;
constexpr int kAccentChannelLast = 1, kAccentChannel = 13, kNoteChannel = 2;

// Cuts the start position to whole milliseconds, so 12.3456 starts at 12.345. Mutes are left
// alone, so a change of pace in the middle of a drums-only stretch stays drums only.
void Mix(AudioSource& source, const ClipRef& clip, float at) {
    source.loop = true;
    source.PlayClip(clip);
    source.Seek(static_cast<float>(static_cast<int>(at * 1000)) / 1000);
}

}  // namespace

void NullMusicManager::Describe(Fields& fields) {
    using Self = NullMusicManager;
    fields.Required("IntroStage2", &Self::IntroStage2).Required("MainLoop", &Self::MainLoop);
    fields.Required("DrumLoop", &Self::DrumLoop).Required("Pace2", &Self::Pace2);
    fields.Required("Pace2_Pause", &Self::Pace2_Pause).Required("Pace3", &Self::Pace3);
    fields.Required("Pace3_Pause", &Self::Pace3_Pause).Required("PaceHang", &Self::PaceHang);
    fields.Required("PaceHang_Pause", &Self::PaceHang_Pause);
    fields.Required("IntroSource", &Self::IntroSource).Required("LoopSource", &Self::LoopSource);
    fields.Required("DrumSource", &Self::DrumSource).Required("MIDI", &Self::MIDI);
    fields.Required("SchoolRhythm", &Self::SchoolRhythm).Required("GameManager", &Self::GameManager);
    fields.State("HasStarted", &Self::HasStarted).State("IsStarting", &Self::IsStarting);
    fields.State("CurrentIncrease", &Self::CurrentIncrease).State("CurrentRhythmSpeed", &Self::CurrentRhythmSpeed);
    fields.State("CurrentRhythmTime", &Self::CurrentRhythmTime).State("LastBeat", &Self::LastBeat);
    fields.State("DrumOnlyDuration", &Self::DrumOnlyDuration);
    fields.Action("InitiateStart", &Self::InitiateStart).Action("IncreaseSpeed", &Self::IncreaseSpeed);
    fields.Action("Drums", &Self::Drums);
}

void NullMusicManager::Awake() {
    beats = MIDI->onEvents.Subscribe([this](std::span<const MidiEvent> events) { OnBeat(events); });
    GameSpeed = Settings::GetFloat("TimeSpeed", 1);
    speedSetting = Settings::Watch<float>("TimeSpeed", [this](float speed) { GameSpeed = speed; });
}

void NullMusicManager::InitiateStart() {
    IntroSource->PlayClip(IntroStage2);
    Destroy(&IntroSource->object, IntroStage2->Length());
    IsStarting = true;
    // The wait shrinks with the game speed: at `TimeSpeed` 2 it is 7.868 / 2 = 3.934 seconds.
    TimeToLoop = kIntroSeconds / Settings::GetFloat("TimeSpeed", 1);
    GameManager->OverrideStaminaDesign = true;
}

void NullMusicManager::Update() {
    if (HasStarted) {
        // The test for more than 0 keeps an idle timer from touching the mutes; they switch back
        // when a running one expires.
        if (DrumOnlyDuration > 0 && !Time::CountDown(DrumOnlyDuration)) {
            LoopSource->mute = false;
            DrumSource->mute = true;
        }
        // Counted in seconds of the score, not of the clock on the wall: at pace 1.25 and game
        // speed 1, one real second adds 1.25.
        CurrentRhythmTime += Time::UnscaledDelta() * CurrentRhythmSpeed * GameSpeed;
        if (CurrentRhythmTime >= kCycleSeconds) {
            // Subtracting the cycle keeps the overshoot: 110.2 becomes 0.031, and the score
            // resumes at 31 milliseconds instead of falling slightly behind on each round.
            CurrentRhythmTime -= kCycleSeconds;
            MIDI->IsPlaying() ? MIDI->Seek(CurrentRhythmTime * 1000) : MIDI->Play();
        }
    }
    if (IsStarting && !Time::CountDown(TimeToLoop)) {
        IsStarting = false;
        Mix(*LoopSource, MainLoop, 0);
        LoopSource->mute = false;
        Mix(*DrumSource, DrumLoop, 0);
        DrumSource->mute = true;
        HasStarted = true;
        MIDI->speed = GameSpeed;
        MIDI->Play();
    }
}

// Swaps mutes only and stops neither source, so the two loops keep their places. A new call
// replaces the time left of the last one, and a call before the loops have started is ignored.
void NullMusicManager::Drums(float duration) {
    if (!HasStarted) return;
    DrumOnlyDuration = duration;
    if (duration > 0) {
        LoopSource->mute = true;
        DrumSource->mute = false;
    } else {
        DrumSource->mute = true;
        LoopSource->mute = false;
    }
}

void NullMusicManager::IncreaseSpeed() {
    if (CurrentIncrease >= kPaces) return;
    ++CurrentIncrease;
    // Must be read before `Mix` puts another clip on the source, for the new position is worked
    // out from the old clip's.
    const float at = LoopSource->PlaybackTime();
    const float main = MainLoop->Length();
    float position = 0;
    if (CurrentIncrease == 1) {
        // The rhythm speed is always measured against `MainLoop`, while the position is scaled
        // from the clip that was playing. Here the two ratios are the same. With a main loop of
        // 100 seconds and a `Pace2` of 80, the speed is 1.25 and second 50 carries on at second
        // 40.
        CurrentRhythmSpeed = main / Pace2->Length();
        position = at / CurrentRhythmSpeed;
        Mix(*LoopSource, Pace2, position);
        Mix(*DrumSource, Pace2_Pause, position);
    } else if (CurrentIncrease == 2) {
        CurrentRhythmSpeed = main / Pace3->Length();
        position = at / (Pace2->Length() / Pace3->Length());
        Mix(*LoopSource, Pace3, position);
        Mix(*DrumSource, Pace3_Pause, position);
    } else {
        CurrentRhythmSpeed = main / PaceHang->Length();
        // If the score has stopped there is nothing to stay in step with, so score, rhythm time
        // and loops all start again from 0.
        if (MIDI->IsPlaying()) {
            position = at / (Pace3->Length() / PaceHang->Length());
        } else {
            MIDI->Play();
            CurrentRhythmTime = 0;
        }
        Mix(*LoopSource, PaceHang, position);
        Mix(*DrumSource, PaceHang_Pause, position);
    }
    MIDI->speed = CurrentRhythmSpeed * GameSpeed;
}

// Without a manager the health counts as full, so any branch for a health below 10 may rely on
// `NullManager::Instance` being set.
int NullMusicManager::Health() const {
    return NullManager::Instance ? NullManager::Instance->health : NullManager::kFullHealth;
}

void NullMusicManager::OnBeat(std::span<const MidiEvent> events) {
    if (Time::Scale() == 0) return;
    const int health = Health();
    bool accented = false;
    for (const MidiEvent& event : events) {
        if (event.metaType == MidiEvent::kText) {
            const float gap = (event.milliseconds - LastBeat) / 1000;
            // A negative gap means the score has jumped back to its start, and counts as a full
            // pulse. At speed 1 a gap of 0.4 seconds gives a pulse of 0.6, an intensity of 0.36
            // and a multiplier of 0.2, so the swing opens at 0.072. At a faster pace the speed
            // cancels out of that product, but the smaller intensity dies away sooner.
            const float pulse = gap < 0 ? 1 : 1 - std::min(gap, kLongestGap);
            SchoolRhythm->NegativeVal = -SchoolRhythm->NegativeVal;
            SchoolRhythm->Intensity = (pulse - kPulseFloor) / CurrentRhythmSpeed;
            SchoolRhythm->Multiplier = kPulseScale / pulse * CurrentRhythmSpeed;
            // Set before the HUD update, which makes its digits from it.
            LastBeat = event.milliseconds;
            UpdateHudElements(0);
            // `UpdateHudElements` returns at once when the beat text is disabled, so the bounce it
            // would have given is made here.
            if (DisableOnBeatText && GameManager->HasSecondHud()) Bounce();
        }
        const bool accent = (health == 1 && event.channel == kAccentChannelLast) ||
                            (health >= 3 && health <= 7 && event.channel == kAccentChannel);
        // One accent at most for each batch of events: two turns at the same instant would cancel
        // out.
        if (!accented && accent) {
            UpdateHudElements(1);
            accented = true;
        }
        if (event.channel == kNoteChannel) UpdateHudElements(2);
    }
}

void NullMusicManager::UpdateHudElements(int type) {
    if (DisableOnBeatText) return;
    GameControllerScript& gc = *GameManager;
    const int health = Health();
    const bool secondHud = gc.HasSecondHud();
    if (type == 0) {
        // The counter shows digits of the beat's time, not notebooks: 512.34 gives 5123 and 51234,
        // hence "3/4".
        gc.notebookCount->text =
            format("{}/{}{}", Trim(LastBeat * 10), Trim(LastBeat * 100), secondHud ? "" : " Notebooks");
        if (health > 5 || health == 1) Flip(*gc.warning, B);
        if (health <= 8) gc.notebookCount->rightToLeft = !gc.notebookCount->rightToLeft;
        if (health == 1 && gc.systemTime && gc.systemTime->timeText) {
            gc.systemTime->timeText->rightToLeft = !gc.systemTime->timeText->rightToLeft;
        }
        // From 5 hits down to 2 the text is set upright once and stays so, since the beat no
        // longer flips it there.
        if (health >= 2 && health <= 5) Unflip(*gc.warning, B);
        if (secondHud) Bounce();
    } else if (type == 1) {
        if (secondHud) {
            Flip(*gc.exitCount, D);
            // `D` already holds the new state here. A turned text is mirrored, so its alignment
            // changes sides with it.
            gc.exitCount->align = D ? Align::TopRight : Align::TopLeft;
            Animator& icon = health == 1 ? *gc.NotebookIcon : *gc.ExitIcon;
            icon.object.Rotate({0, 180, 0});
        } else {
            gc.exitCount->rightToLeft = !gc.exitCount->rightToLeft;
        }
    } else if (health <= 8) {
        if (health >= 2 && health <= 7) {
            // `Instance` can't be null here, as `Health` would then have returned 10.
            const float distance = Distance(gc.player->Position(), NullManager::Instance->Null->Position());
            gc.warning->text = format("{}m", RoundToInt(distance));
        } else if (health == 1) {
            if (secondHud) gc.ExitIcon->object.Rotate({0, 180, 0});
            // Empty hands get the flashing message. With an object held, the item text keeps its
            // wording and is put back upright so that it can be read.
            if (!gc.player->heldObject) {
                gc.itemText->text = "QUIT GAME";
                gc.warning->text = "GET OUT!";
                Flip(*gc.itemText, C);
            } else {
                Unflip(*gc.itemText, C);
                gc.itemText->rightToLeft = false;
            }
        }
    }
}

// Turns the text half round and shifts it to make up for that. The shifts of two calls cancel out,
// so each text needs a flag of its own that is changed nowhere else, or it would drift by 109.4 a
// time.
void NullMusicManager::Flip(Text& text, bool& flipped) const {
    flipped = !flipped;
    text.object.SetLocalEulerAngles({0, flipped ? 180.0f : 0.0f, 0});
    if (const Ref<Rect> rect = text.object.Get<Rect>()) rect->anchoredPosition.x += flipped ? -kFlipShift : kFlipShift;
}

void NullMusicManager::Unflip(Text& text, bool& flipped) const {
    if (flipped) Flip(text, flipped);
}

void NullMusicManager::Bounce() const {
    GameManager->NotebookIcon->SetTrigger("bounce");
    GameManager->ExitIcon->SetTrigger("bounce");
}

std::string NullMusicManager::Trim(float number) {
    const std::string whole = format("{}", RoundToInt(number));
    return whole.substr(whole.size() - 1);
}

}  // namespace zt
