/*
 * Slides a television into the HUD, plays an announcement on it and slides it away. Descend brings
 * the set down, Announce plays static and then the clip, and Update calls Dismiss once the clip
 * has ended. IsBroadcasting means the set has been called down, IsPlaying that a clip's end is
 * awaited, and `movement` holds the current slide so that a new one can replace it. LateUpdate
 * pushes the counters aside to match the set's position.
 */
#include "game/session/hud/TovinTV.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Rect.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/CaptionsManager.h"
#include "game/core/Settings.h"
#include "game/modes/NullManager.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

const Registration<TovinTV> registration{"TovinTV"};
const Registration<TovinTVChange> changeRegistration{"TovinTVChange"};

// In canvas units.
constexpr float kHiddenHeight = 64.29525f;
constexpr float kShownHeight = -kHiddenHeight;
// The way is twice kHiddenHeight, so a full slide takes two seconds of game time.
constexpr float kSlideSpeed = kHiddenHeight;

constexpr float kStaticSeconds = 0.25f;
constexpr float kCaptionDelay = 0.25f;
constexpr int kNoSet = 2;
/// How far below the top of the HUD its counters begin: what steps aside has left before the set reaches it.
constexpr float kAsideClearance = 5;

int ChosenStyle() {
    return Settings::GetInt("TVHud", 0);
}

}  // namespace

void TovinTV::Describe(Fields& fields) {
    using Self = TovinTV;
    fields.Required("Anim", &Self::Anim).Required("Base", &Self::Base);
    fields.Required("Audio", &Self::Audio).Required("Static", &Self::Static).Optional("Aside", &Self::Aside);
    fields.State("IsBroadcasting", &Self::IsBroadcasting).State("IsPlaying", &Self::IsPlaying);
    fields.Action("DescendTV", &Self::DescendTV).Action("PlayAudioBeforeAscend", &Self::PlayAudioBeforeAscend);
}

void TovinTV::Start() {
    if (ChosenStyle() == kNoSet) object.SetActive(false);
    // NULL has nothing to announce.
    if (NullManager::Instance) SetEnabled(false);
}

void TovinTV::Update() {
    if (!IsPlaying || Audio->IsPlaying()) return;
    Dismiss();
}

void TovinTV::Dismiss() {
    IsPlaying = false;
    // A clip can also play while the set is up; then there is nothing to send away.
    if (!std::exchange(IsBroadcasting, false)) return;
    movement.Stop();
    movement = StartRoutine(AscendAndStatic());
}

/// Follows the set's lower edge, so that the two never meet.
void TovinTV::LateUpdate() {
    const float scale = object.LocalScale().x;
    const Vec2 size = Base->Size();
    // For a set 100 units high at scale 1, hidden gives 50 - 64.3, below zero, so no shift; shown
    // gives 114.3, a full one. A reach of 2 shifts by 2/5 of the width.
    const float reach = (size.y / 2 - Base->anchoredPosition.y) * scale;
    const float width = (Base->anchoredPosition.x + size.x / 2) * scale;
    MakeRoom(width * Clamp01(reach / kAsideClearance));
}

void TovinTV::MakeRoom(float shift) {
    // Of the two sets only the one in view moves the counters.
    if (!Aside || (shift <= 0 && !madeRoom)) return;
    // Lets a set write the zero once as it leaves, then keep its hands off the counters.
    madeRoom = shift > 0;
    Aside->anchoredPosition.x = shift;
}

/// Hiding the HUD ends the announcement.
void TovinTV::OnDisable() {
    IsBroadcasting = IsPlaying = false;
    if (Base) Base->anchoredPosition.y = kHiddenHeight;
    MakeRoom(0);
}

void TovinTV::DescendTV() {
    if (!IsBroadcasting) Descend(Channel::Idle);
}

void TovinTV::DescendWithAlert(bool Instant) {
    if (IsBroadcasting) return;
    Descend(Channel::Alert);
    // Descend does nothing on an inactive object, hence the second test. The slide it started
    // finds the set at its target and ends.
    if (Instant && IsBroadcasting) Base->anchoredPosition.y = kShownHeight;
}

void TovinTV::Descend(Channel channel) {
    if (!object.IsActive()) return;
    IsBroadcasting = true;
    Audio->Stop();
    Tune(channel);
    movement.Stop();
    movement = StartRoutine(Slide(kShownHeight));
}

void TovinTV::PlayAudioBeforeAscend(ClipRef clip, float Volume, float DelayStatic) {
    // Not kept in `movement`, so the set goes on sliding while the announcement waits.
    StartRoutine(Announce(std::move(clip), Volume, DelayStatic));
}

Routine TovinTV::Announce(ClipRef clip, float volume, float delay) {
    // Cleared during the static, or Update would take a pause in the sound for the end of the clip
    // and send the set up.
    IsPlaying = false;
    Tune(Channel::Static);
    co_await Seconds(delay);

    // The static must be silent first, since Update judges the clip's end by whether Audio still
    // plays.
    Audio->Stop();
    Tune(Channel::Talking);
    Audio->PlayOneShot(clip, volume);
    IsPlaying = true;
    if (const auto captions = CaptionExtensions::CM()) {
        captions->CreateCustomCaption(*Audio, clip.Name(), clip->Length(), kCaptionDelay);
    }
}

Routine TovinTV::AscendAndStatic() {
    Tune(Channel::Static);
    co_await Seconds(kStaticSeconds);
    Audio->Stop();
    Tune(Channel::Idle);
    co_await Slide(kHiddenHeight);
}

Routine TovinTV::Slide(float height) {
    // The exact comparison works because MoveTowards stops on the target instead of passing it.
    while (Base->anchoredPosition.y != height) {
        co_await NextFrame();
        Base->anchoredPosition.y = MoveTowards(Base->anchoredPosition.y, height, kSlideSpeed * Time::Delta());
    }
}

void TovinTV::Tune(Channel channel) const {
    Anim->SetInteger("anim", static_cast<int>(channel));
    if (channel == Channel::Static) Audio->PlayClip(Static);
}

void TovinTVChange::Describe(Fields& fields) {
    fields.Required("gc", &TovinTVChange::gc).Optional("style", &TovinTVChange::style);
}

void TovinTVChange::OnEnable() {
    // Only the set whose style is chosen registers itself; without a match gc->TV stays as it was.
    if (ChosenStyle() == style) gc->TV = Get<TovinTV>();
}

}  // namespace zt
