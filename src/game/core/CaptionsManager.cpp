/*
 * Shows captions for sounds: those of spatial sources circle the view in the direction of the
 * sound, the others go into a list. Playing clips are found by FixedUpdate, which scans the
 * sources and keeps AudioSourceAndClips in step with them; one-shots and custom captions come in
 * through calls and stay in AudioOneShots until a timed routine removes them. LateUpdate places
 * the circling captions and moves them apart. Texts come from CaptionItems, out of which the door
 * entries move to DoorCaptions while their setting is off.
 */
#include "game/core/CaptionsManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Area.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/core/CaptionFile.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/core/console.h"

namespace zt {
namespace {

const Registration<CaptionsManager> registration{"CaptionsManager"};

constexpr std::string_view kDoorSetting = "EnableDoorCaptions";
constexpr float kCircleRadius = 155.55556f;
/// A caption is fully opaque from this nearness on.
constexpr float kOpaqueNearness = 0.9f;
/// However far its sound, a caption that can be heard at all stays this readable on any wall.
constexpr float kLeastOpacity = 0.85f;
constexpr float kLeastScale = 0.8f;
/// Between captions that would cover one another, in canvas units.
constexpr float kLineGap = 4;
/// Kept for the HUD's rows of counters, items and gauges when a caption must move off its place.
constexpr Vec4 kHudBands{0, 64, 0, 64};
constexpr float kLowestPitch = 0.1f;

// Speakers of the same name that play the same clip share a key and so one caption, which is why
// NameDoors tells doors apart.
std::string KeyOf(const Object& speaker, std::string_view clipName) {
    return format("{}:{}", speaker.Name(), clipName);
}

bool IsSpatial(const AudioSource& source) {
    return source.spatial >= 0.5f;
}

// A 3 s clip at pitch 1.5 lasts 2 s. The floor keeps a pitch of zero or below from giving an
// endless or negative time: at 0.05 a clip counts as ten times its length.
float AtPitchOf(const AudioSource& source, float seconds) {
    return seconds / std::max(kLowestPitch, source.pitch);
}

/// Not while it waits out a delay.
bool PlaysItsClip(const AudioSource& source) {
    return source.IsPlayingClip() && source.PlaybackTime() > 0;
}

bool IsDoorEntry(std::string_view key) {
    return key.starts_with("door") || key.starts_with("Doors") || key == "swingdoor_open";
}

/// Doors that are named apart have captions apart. The dark door is told by its name, and keeps it.
void NameDoors(bool apart) {
    for (const std::string_view tag : {"Door", "SwingingDoor"}) {
        // Doors that are switched off now would otherwise turn up later under their old name.
        for (const Ref<Object>& door : FindObjectsWithTag(tag, Inactive::Include)) {
            if (door->Name() == "_DoorDarkOut") continue;
            door->SetName(apart ? "_DoorOut_" + CaptionsManager::GetPositionName(door->Position()) : "_DoorOut");
        }
    }
}

/// Ahead is the top of the circle. A sound out of hearing has no caption to show.
void Place(Object& view, const AudioSource& source) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float nearness = source.Nearness(camera->Position());
    const Vec3 away = camera->Position() - source.Position();
    // The yaw turns the circle with the camera. At yaw 0 a sound straight ahead in z gives -90
    // degrees, and 180 more make 90, the top.
    const float angle = std::atan2(away.z, away.x) + glm::radians(camera->object.EulerAngles().y + 180);
    view.Get<Rect>()->anchoredPosition = Vec2(std::cos(angle), std::sin(angle)) * kCircleRadius;
    const bool heard = nearness > 0;
    // At nearness 0.45 this is halfway between 0.85 and 1, so 0.925.
    view.Get<CanvasGroup>()->alpha = heard ? Lerp(kLeastOpacity, 1.0f, Clamp01(nearness / kOpaqueNearness)) : 0;
    const float scale = heard ? Lerp(kLeastScale, 1.0f, nearness) : 0;
    view.SetLocalScale({scale, scale, 1});
}

Box Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
}

// The gap counts in height but not in width: boxes 3 units apart vertically meet, at 4 they do
// not.
bool Meet(const Box& one, const Box& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y + kLineGap &&
           other.min.y < one.max.y + kLineGap;
}

/// The box moved up or down just far enough to meet none of `taken`. Each move passes one box for good, which is not
/// looked at again, so this ends even where rounding leaves the box a hair short of it.
Box Settle(Box box, const std::vector<Box>& taken, bool upwards) {
    std::vector<bool> passed(taken.size(), false);
    // A move can push the box into one that was looked at before, so the round is repeated until
    // nothing moves.
    for (bool moved = true; moved;) {
        moved = false;
        for (size_t index = 0; index < taken.size(); ++index) {
            const Box& other = taken[index];
            if (passed[index] || !Meet(box, other)) continue;
            // A box from 0 to 10 against one from 5 to 15 goes up by 19, to 19 and 29, or down by
            // 9, to -9 and 1.
            const float shift = upwards ? other.max.y + kLineGap - box.min.y : other.min.y - kLineGap - box.max.y;
            box.min.y += shift;
            box.max.y += shift;
            passed[index] = moved = true;
        }
    }
    return box;
}

/// Gives each caption a line of its own: one that would cover another takes the nearest free line above or below
/// it that is on the screen, and the earlier keeps its place. `taken` starts with what they must all keep clear of.
void Unstack(const std::vector<Object*>& views, std::vector<Box> taken, const Box& screen) {
    for (Object* view : views) {
        Rect& rect = *view->Get<Rect>();
        // Place scales views by nearness, so the size has to be scaled to match what is seen.
        const Box box = Around(rect.anchoredPosition, rect.sizeDelta * Vec2(view->LocalScale()));
        const Box above = Settle(box, taken, true);
        const Box below = Settle(box, taken, false);
        const bool aboveFits = above.max.y <= screen.max.y;
        const bool belowFits = below.min.y >= screen.min.y;
        const bool nearerAbove = above.min.y - box.min.y <= box.min.y - below.min.y;
        // With 19 up against 9 down, below wins unless it leaves the screen and above fits. A tie
        // goes up, and where neither fits the box goes down. A box that met nothing is the same in
        // both and stays where it is.
        const Box& settled = aboveFits && (nearerAbove || !belowFits) ? above : below;
        rect.anchoredPosition.y = settled.At(Vec2(0.5f)).y;
        taken.push_back(settled);
    }
}

}  // namespace

void CaptionsManager::Describe(Fields& fields) {
    fields.Required("Template2D", &CaptionsManager::Template2D).Required("Template3D", &CaptionsManager::Template3D);
    fields.Required("Captions2DManager", &CaptionsManager::Captions2DManager);
    fields.State("ActivateIntensiveAudioSourceChecking", &CaptionsManager::ActivateIntensiveAudioSourceChecking);
}

void CaptionsManager::Awake() {
    // Gives captions asked for before Start a table, and Start the one it hands to Load.
    CaptionItems = CaptionItem::BuiltIn();
}

void CaptionsManager::OnEnable() {
    Captions2DManager->SetActive(true);
    watching = Settings::Watch<bool>(std::string(kDoorSetting), [this](bool enabled) {
        // ApplyDoorSetting moves the entries out but does not take the names back.
        if (!enabled) NameDoors(false);
        ApplyDoorSetting(enabled);
    });
    // On the first enable, Start does this after loading. Done here already, a setting that is off
    // would take the door entries out of the table that Start hands to Load.
    if (Initialized) ApplyDoorSetting(Settings::GetBool(kDoorSetting, true));
}

void CaptionsManager::Start() {
    Initialized = true;
    try {
        // When Load throws, the assignment does not happen and the built-in table stays in use.
        CaptionItems = CaptionFile::Load(CaptionItems);
    } catch (const std::exception& failure) {
        InputManager::DisplayException(failure, 15, "Captions had trouble loading, default will be used instead!");
        console::logException(failure);
    }
    ApplyDoorSetting(Settings::GetBool(kDoorSetting, true));
}

void CaptionsManager::OnDisable() {
    watching = {};
    if (Captions2DManager) Captions2DManager->SetActive(false);
    // The object may be inactive by now, so the check for that is skipped.
    DestroyAllCaptions(false, true);
}

void CaptionsManager::FixedUpdate() {
    if (!ActivateIntensiveAudioSourceChecking) return;
    // Old captions go before new ones are looked for, so a source that has changed its clip swaps
    // captions within one step. The key is built afresh to notice a new clip or name on the same
    // source.
    RemoveIf(AudioSourceAndClips, [](const std::string& key, const Caption& caption) {
        const Ref<AudioSource> source = caption.source;
        return !source || !PlaysItsClip(*source) || KeyOf(source->object, source->clip.Name()) != key;
    });
    for (const Ref<AudioSource>& source : Audio::Sources()) {
        const std::string* text = PlaysItsClip(*source) ? CaptionItems.Find(source->clip->Name()) : nullptr;
        if (!text) continue;
        const std::string key = KeyOf(source->object, source->clip->Name());
        // An existing caption is left alone, so a clip that plays on does not get a new view at
        // each step.
        if (!AudioSourceAndClips.contains(key)) AudioSourceAndClips[key] = Create(*source, key, *text);
    }
}

void CaptionsManager::LateUpdate() {
    std::vector<const Caption*> circling;
    for (const Captions* captions : {&AudioSourceAndClips, &AudioOneShots}) {
        for (const auto& [key, caption] : *captions) {
            if (!caption.circles || !caption.view || !caption.source) continue;
            Place(*caption.view, *caption.source);
            circling.push_back(&caption);
        }
    }
    // Unstack serves the views in this order and lets the first ones keep their places, so a new
    // caption does not push an older one aside.
    std::ranges::sort(circling, {}, &Caption::shown);
    std::vector<Object*> views;
    for (const Caption* caption : circling) views.push_back(caption->view.Pointer());
    std::vector<Box> taken;
    // Goes in first, so that the circling captions keep clear of the list too.
    if (const std::optional<Box> list = ListBox()) taken.push_back(*list);
    Unstack(views, std::move(taken), Area::Of(object).box.Inset(kHudBands));
}

/// In the units of the circle; none while the list is empty.
std::optional<Box> CaptionsManager::ListBox() const {
    const Area canvas = Area::Of(object);
    const Area list = Area::Of(*Captions2DManager);
    if (list.box.Size().y <= 0) return std::nullopt;
    const Vec2 one = canvas.ToLocal(list.ToScreen(list.box.min));
    const Vec2 other = canvas.ToLocal(list.ToScreen(list.box.max));
    // The corners are sorted anew, in case the conversion turns an axis round.
    return Box{glm::min(one, other), glm::max(one, other)};
}

void CaptionsManager::CaptionOneShot(AudioSource& source, const Clip& clip) {
    // Asked before ShowTimed, which adds the key.
    const bool isNewInList = !IsSpatial(source) && !AudioOneShots.contains(KeyOf(source.object, clip.Name()));
    // A 3 s clip at pitch 1.5 stays for 3 s when it is new in the list, but for 2 s on the circle
    // or when it repeats while still shown.
    ShowTimed(source, clip.Name(), isNewInList ? clip.Length() : AtPitchOf(source, clip.Length()));
}

// The key is looked up in the caption table and need not be the name of a clip. Duration and delay
// are meant for pitch 1 and shrink as the source speeds up.
void CaptionsManager::CreateCustomCaption(AudioSource& source, const std::string& key, float duration, float delay) {
    StartRoutine(ShowLater(source, key, duration, delay));
}

void CaptionsManager::DestroyAllCaptions(bool disableNewCaptions, bool ignoreActiveCheck) {
    if (!ignoreActiveCheck && !object.IsActive()) return;
    // FixedUpdate and ShowTimed both look at this flag, so neither adds captions while it is off.
    if (disableNewCaptions) ActivateIntensiveAudioSourceChecking = false;
    // Custom captions that still wait out their delay are dropped as well.
    StopAllRoutines();
    for (Captions* captions : {&AudioSourceAndClips, &AudioOneShots}) {
        RemoveIf(*captions, [](const std::string&, const Caption&) { return true; });
    }
}

void CaptionsManager::DestroyAllCaptions2D() {
    for (Captions* captions : {&AudioSourceAndClips, &AudioOneShots}) {
        // Custom captions in their delay are not cancelled here and may still join the list.
        RemoveIf(*captions, [](const std::string&, const Caption& caption) { return !caption.circles; });
    }
}

void CaptionsManager::DeleteOneShotCaption(const Object& speaker, std::string_view clipName) {
    Remove(AudioOneShots, KeyOf(speaker, clipName));
}

void CaptionsManager::DeleteClipCaption(const Object& speaker, std::string_view clipName) {
    // FixedUpdate, while it is checking, shows the caption again at its next step if the source
    // still plays the clip.
    Remove(AudioSourceAndClips, KeyOf(speaker, clipName));
}

std::string CaptionsManager::GetPositionName(Vec3 position) {
    // The place (12.4, 0, -3) gives "120-3".
    return format("{}{}{}", RoundToInt(position.x), RoundToInt(position.y), RoundToInt(position.z));
}

void CaptionsManager::ApplyDoorSetting(bool enabled) {
    // The entries are kept aside rather than deleted, so that switching the setting on can bring
    // them back.
    if (!enabled) return CaptionItems.MoveTo(DoorCaptions, IsDoorEntry);
    NameDoors(true);
    DoorCaptions.MoveTo(CaptionItems, IsDoorEntry);
}

CaptionsManager::Caption CaptionsManager::Create(AudioSource& source, const std::string& key, const std::string& text) {
    const bool circles = IsSpatial(source);
    Object& view = circles ? Instantiate(*Template3D, object) : Instantiate(*Template2D, Captions2DManager);
    view.SetName(key);
    view.SetActive(true);
    view.GetInChildren<Text>()->text = UnescapeCaption(text);
    // Otherwise it would stand where the template put it until the next LateUpdate.
    if (circles) Place(view, source);
    return {view, source, circles, {}, ++shownCount};
}

void CaptionsManager::ShowTimed(AudioSource& source, const std::string& tableKey, float seconds) {
    const std::string* text = CaptionItems.Find(tableKey);
    // Checked before the map is touched, as indexing it below adds an entry for a new key.
    if (!text || !IsActiveAndEnabled() || !ActivateIntensiveAudioSourceChecking) return;
    const std::string key = KeyOf(source.object, tableKey);
    Caption& caption = AudioOneShots[key];
    // A caption shown at 0 for 3 s and again at 2 would otherwise vanish at 3 instead of 5.
    caption.removal.Stop();
    if (!caption.view) caption = Create(source, key, *text);
    // LateUpdate follows this source, and another speaker of the same name may have taken over.
    caption.source = source;
    caption.removal = StartRoutine(RemoveLater(key, seconds));
}

// Source and key come by value, since the routine outlives the call that started it.
Routine CaptionsManager::ShowLater(Ref<AudioSource> source, std::string key, float duration, float delay) {
    co_await RealSeconds(AtPitchOf(*source, delay));
    // The source may be gone after the wait. Its pitch is read anew, as it may have changed
    // meanwhile.
    if (source) ShowTimed(*source, key, AtPitchOf(*source, duration));
}

Routine CaptionsManager::RemoveLater(std::string key, float seconds) {
    co_await RealSeconds(seconds);
    // Stops this very routine through the caption's handle, so it comes last.
    Remove(AudioOneShots, key);
}

void CaptionsManager::Remove(Captions& captions, const std::string& key) {
    RemoveIf(captions, [&](const std::string& other, const Caption&) { return other == key; });
}

void CaptionsManager::RemoveIf(Captions& captions,
                               const std::function<bool(const std::string&, const Caption&)>& matches) {
    std::erase_if(captions, [&](const auto& entry) {
        if (!matches(entry.first, entry.second)) return false;
        // A timer left running would later remove a new caption under the same key.
        entry.second.removal.Stop();
        Destroy(entry.second.view);
        return true;
    });
}

}  // namespace zt
