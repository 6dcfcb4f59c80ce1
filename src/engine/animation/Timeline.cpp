/*
 * Ties one state's tracks to setters on objects and its calls to bindings, all at construction, so
 * that what does not fit fails before the state plays. Show turns the seconds since entry into a
 * time within the state and writes the tracks there, while EventsBetween finds the calls that a
 * step passed, lap by lap. The timeline keeps pointers into the controller's state, which must
 * stay in place for as long as it is used.
 */
#include "engine/animation/Timeline.h"

#include "engine/scene/Registry.h"

namespace zt {
namespace {

// The writer refers to the object without owning it, so it must not run once the object is gone.
// Show tests the track's target first for this reason.
template <class V>
KeyWriter WriterOf(Object& object, void (Object::*set)(V), std::span<const std::string> keys) {
    return MakeKeyWriter<V>(keys, object, [&object, set](V value) { (object.*set)(value); });
}

KeyWriter AnimateObject(Object& object, std::string_view field, std::span<const std::string> keys) {
    if (field == "position") return WriterOf(object, &Object::SetLocalPosition, keys);
    if (field == "rotation") return WriterOf(object, &Object::SetLocalEulerAngles, keys);
    if (field == "scale") return WriterOf(object, &Object::SetLocalScale, keys);
    if (field == "active") return WriterOf(object, &Object::SetActive, keys);
    throw Error(format("\"{}\" is not position, rotation, scale, active or Class.field", field));
}

/// Before the first key and after the last, the nearest one holds.
void WriteAt(const AnimatorController::Track& track, const KeyWriter& write, float time) {
    const std::vector<float>& times = track.times;
    // The first key later than the time. Of keys that share a time the last one counts, and the
    // divisor below is above 0.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return write(0, 0);
    const size_t key = next - 1;
    if (next == times.size()) return write(key, 0);
    // Between keys at 1 and 3, a time of 1.5 gives 0.25, which easing turns into about 0.16.
    const float fraction = (time - times[key]) / (times[next] - times[key]);
    write(key, track.eased ? glm::smoothstep(0.0f, 1.0f, fraction) : fraction);
}

}  // namespace

Timeline::Timeline(const AnimatorController::State& state, Object& origin) : state(&state) {
    for (const AnimatorController::Track& track : state.tracks) {
        tracks.push_back(track.where.Blame([&] { return Bind(track, origin); }));
    }
    for (const AnimatorController::Call& call : state.calls) {
        events.push_back(call.where.Blame([&] { return Binding::Parse(call.binding, origin); }));
    }
}

Timeline::BoundTrack Timeline::Bind(const AnimatorController::Track& track, Object& origin) {
    Object& object = ResolvePath(track.path, origin);
    // A field without a dot belongs to the object itself; "Sprite.image" is the field "image" of
    // the object's Sprite component.
    const size_t dot = track.field.find('.');
    if (dot == std::string::npos) return {&track, object, AnimateObject(object, track.field, track.values)};
    Component& component = RequireComponent(object, track.field.substr(0, dot));
    const Field& field = component.Type().RequireField(track.field.substr(dot + 1));
    return {&track, component, field.Animate(component, track.values)};
}

void Timeline::Show(double seconds) const {
    // In a loop of length 1, 2.5 seconds shows 0.5. Without a loop the time stops at the length,
    // so a step that overshoots still writes the end.
    const double time = state->loop ? std::fmod(seconds, state->length) : std::min<double>(seconds, state->length);
    for (const BoundTrack& track : tracks) {
        if (track.target) WriteAt(*track.keys, track.write, static_cast<float>(time));
    }
}

std::vector<Binding> Timeline::EventsBetween(double after, double upTo) const {
    std::vector<Binding> due;
    if (events.empty()) return due;
    const auto lapAt = [this](double seconds) { return state->loop ? static_cast<int>(seconds / state->length) : 0; };
    // A step may cross several laps: with length 1 and a call at 0.2, going from 0.9 to 2.3 finds
    // 1.2 and 2.2. On entry the start is -1, and the max keeps out laps before the first, whose
    // calls could otherwise seem due.
    for (int lap = lapAt(std::max(0.0, after)); lap <= lapAt(upTo); ++lap) {
        for (size_t index = 0; index < events.size(); ++index) {
            const double time = lap * static_cast<double>(state->length) + state->calls[index].time;
            if (time > after && time <= upTo) due.push_back(events[index]);
        }
    }
    return due;
}

}  // namespace zt
