/*
 * Reads an animation's XML into parameters, states and transitions whose names are already
 * resolved to indexes, so a wrong name in a transition fails at loading and not while playing.
 * Load shares one controller among its users and hands a new one to ReadController. That works in
 * passes, since conditions look up parameters and transitions look up states, which must exist by
 * then. Each track, flipbook or event can stretch its state's length, which an explicit length
 * then replaces.
 */
#include "engine/animation/AnimatorController.h"

#include <map>

#include "engine/scene/Codec.h"

namespace zt {
namespace {

using Kind = AnimatorController::Kind;
using Condition = AnimatorController::Condition;
using State = AnimatorController::State;
using Test = Condition::Test;
using Track = AnimatorController::Track;
using Transition = AnimatorController::Transition;

// In the order of Kind's enumerators, as ParameterNamed indexes it with the kind's number.
constexpr auto kKindNames = std::to_array<std::string_view>({"trigger", "bool", "integer"});
// "!=" must stand before "=", which it contains: otherwise "n!=2" would be cut at "=" into "n!"
// and "2".
constexpr auto kTests = std::to_array<std::pair<std::string_view, Test>>(
    {{"!=", Test::Unequal}, {"=", Test::Equal}, {">", Test::Greater}, {"<", Test::Less}});
constexpr int kMostFrames = 1000;

/// The trimmed texts on both sides of the first separator; the second is empty when there is none.
std::pair<std::string, std::string> Halves(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    const std::string_view rest = at == std::string_view::npos ? "" : text.substr(at + separator.size());
    return {std::string(Trim(text.substr(0, at))), std::string(Trim(rest))};
}

bool FlagOf(const XmlElement& element, std::string_view attribute) {
    return Codec<bool>::Parse(element.ValueOr(attribute, "0"));
}

/// "walk_0..2" stands for walk_0, walk_1 and walk_2; it may also count down.
void AppendFrames(std::vector<std::string>& frames, const std::string& item) {
    const auto [first, last] = Halves(item, "..");
    if (last.empty()) return frames.push_back(item);
    // For "walk_0..2" the first half is "walk_0", its last character that is no digit is at 4, and
    // the stem is "walk_". If the first half is all digits the search gives npos, whose + 1 wraps
    // to 0 and makes the stem empty.
    const std::string stem = first.substr(0, first.find_last_not_of("0123456789") + 1);
    const int from = Codec<int>::Parse(first.substr(stem.size()));
    const int to = Codec<int>::Parse(last);
    // The distance is one less than the number of frames, so 0..999 passes with 1000 frames and
    // 0..1000 does not.
    if (to < 0 || std::abs(to - from) >= kMostFrames) throw Error(format("\"{}\" is too many frames", item));
    // Stops short of the last frame, which is added after the loop. The same test thus serves both
    // directions, and 3..3 gives one frame.
    for (int frame = from; frame != to; frame += from < to ? 1 : -1) frames.push_back(format("{}{}", stem, frame));
    frames.push_back(format("{}{}", stem, to));
}

void ReadFlipbook(State& state, const XmlElement& element) {
    element.Allow({"path", "field", "frames", "fps"});
    Track track{element.ValueOr("path", "."), element.ValueOr("field", "Sprite.image"), {}, {}, false, element.where};
    for (const std::string& item : SplitList(element.Require("frames"))) AppendFrames(track.values, item);
    const float rate = Codec<float>::Parse(element.Require("fps"));
    if (rate <= 0 || track.values.empty()) throw Error("a flipbook needs frames, and an \"fps\" above 0");
    for (size_t frame = 0; frame < track.values.size(); ++frame)
        track.times.push_back(static_cast<float>(frame) / rate);
    // The last frame gets its full turn too: 4 frames at 8 a second start at 0, 0.125, 0.25 and
    // 0.375, and the length is 0.5.
    state.length = std::max(state.length, static_cast<float>(track.values.size()) / rate);
    state.tracks.push_back(std::move(track));
}

void ReadTrack(State& state, const XmlElement& element) {
    element.Allow({"path", "field", "keys", "value", "ease"});
    Track track{element.ValueOr("path", "."), element.Require("field"), {}, {}, FlagOf(element, "ease"), element.where};
    const XmlAttribute* constant = element.Find("value");
    // A constant becomes a single key at time 0 and is not split as a list; when it is given,
    // "keys" is not read. Halves cuts at the first colon, so a value may itself contain colons.
    for (const std::string& key : constant ? std::vector{"0:" + constant->value} : SplitList(element.Require("keys"))) {
        if (!Contains(key, ":")) throw Error(format("the key \"{}\" is not time: value", key));
        auto [time, value] = Halves(key, ":");
        track.times.push_back(Codec<float>::Parse(time));
        track.values.push_back(std::move(value));
    }
    // Two keys may share a time. The value then jumps there, because WriteAt takes the later of
    // them.
    if (track.times.empty() || !std::ranges::is_sorted(track.times))
        throw Error("a track needs keys, in the order of time");
    state.length = std::max(state.length, track.times.back());
    state.tracks.push_back(std::move(track));
}

void ReadEvent(State& state, const XmlElement& element) {
    element.Allow({"time", "call"});
    const float time = Codec<float>::Parse(element.ValueOr("time", "0"));
    // One element may list several calls, which all get the same time and place in the file.
    for (const std::string& call : SplitList(element.Require("call")))
        state.calls.push_back({time, call, element.where});
    state.length = std::max(state.length, time);
}

Condition ReadCondition(const AnimatorController& controller, const std::string& text) {
    // Comparisons accept only integer parameters: "count>3" looks up the integer "count" and tests
    // it against 3.
    for (const auto& [sign, test] : kTests) {
        if (!Contains(text, sign)) continue;
        const auto [name, value] = Halves(text, sign);
        return {controller.ParameterNamed(name, Kind::Integer), test, Codec<int>::Parse(value)};
    }
    // Only a bool can be negated; the lookup by kind refuses the name of a trigger or an integer
    // here.
    if (text.starts_with('!')) return {controller.ParameterNamed(text.substr(1), Kind::Bool), Test::Equal, 0};
    // A bare name fits a parameter of any kind and holds while its value is not 0, which is how a
    // set trigger is noticed.
    return {controller.ParameterNamed(text, std::nullopt), Test::Unequal, 0};
}

Transition ReadTransition(const AnimatorController& controller, const XmlElement& element) {
    element.Allow({"to", "when"});
    Transition transition{.target = controller.StateNamed(element.Require("to"))};
    // Without "when" the transition waits for the end of the state. Commas and bars separate
    // alike, and everything listed must hold: "end, open" needs both the end and "open".
    for (const std::string& text : SplitList(Replace(element.ValueOr("when", "end"), ",", "|"))) {
        if (text == "end") {
            transition.atEnd = true;
            continue;
        }
        const size_t parameter = transition.conditions.emplace_back(ReadCondition(controller, text)).parameter;
        // A trigger is both a condition and an entry in this list, from which FollowTransition
        // sets it back to 0 when the transition is taken.
        if (controller.parameters[parameter].kind == Kind::Trigger) transition.triggers.push_back(parameter);
    }
    return transition;
}

void ReadState(const AnimatorController& controller, State& state, const XmlElement& element) {
    element.Allow({"name", "length", "loop"});
    state.loop = FlagOf(element, "loop");
    for (const XmlElement& child : element.children) {
        child.where.Blame([&] {
            if (child.name == "Track") return ReadTrack(state, child);
            if (child.name == "Flipbook") return ReadFlipbook(state, child);
            if (child.name == "Event") return ReadEvent(state, child);
            if (child.name == "Go") return state.transitions.push_back(ReadTransition(controller, child));
            throw Error(format("a state holds no <{}>", child.name));
        });
    }
    // Stable, so calls at the same time keep the order in which they were written. Timeline pairs
    // its events with these calls by index, so the order must not change once one is bound.
    std::ranges::stable_sort(state.calls, {}, &AnimatorController::Call::time);
    // Read after the children, so an explicit length wins over what they need, be it longer or
    // shorter.
    if (const XmlAttribute* length = element.Find("length")) state.length = Codec<float>::Parse(length->value);
    // A loop needs a length above 0, since Timeline divides by it to find the lap and the time
    // within it.
    if (state.length <= 0) state.loop = false;
}

void ReadAnyStateTransition(AnimatorController& controller, const XmlElement& element) {
    const Transition transition = ReadTransition(controller, element);
    for (size_t index = 0; index < controller.states.size(); ++index) {
        // Without a trigger, the transition could hold at step after step and keep its target at
        // time 0, so the target does not get it. With one, the target may restart itself, as the
        // trigger is used up each time.
        const bool wouldRestartForever = index == transition.target && transition.triggers.empty();
        if (!wouldRestartForever) controller.states[index].transitions.push_back(transition);
    }
}

void ReadParameters(AnimatorController& controller, std::string_view list, Kind kind) {
    for (const std::string& item : SplitList(list)) {
        const auto [name, initial] = Halves(item, "=");
        // "lives=3" starts at 3 and "lives" at 0.
        controller.parameters.push_back({name, kind, initial.empty() ? 0 : Codec<int>::Parse(initial)});
    }
}

void ReadController(AnimatorController& controller, const XmlElement& root) {
    if (root.name != "Controller") throw Error("an animation file starts with <Controller>");
    root.Allow({"triggers", "bools", "integers"});
    ReadParameters(controller, root.ValueOr("triggers", ""), Kind::Trigger);
    ReadParameters(controller, root.ValueOr("bools", ""), Kind::Bool);
    ReadParameters(controller, root.ValueOr("integers", ""), Kind::Integer);

    // Every state is named before any transition is read, and those from any state are read first.
    std::vector<const XmlElement*> written;
    for (const XmlElement& child : root.children) {
        if (child.name == "Go") continue;
        if (child.name != "State") child.where.Fail(format("a controller holds no <{}>", child.name));
        const std::string& name = child.Require("name");
        if (std::ranges::count(controller.states, name, &State::name) > 0) child.where.Fail("two states share a name");
        // Both lists grow together, so an index means the same state in each below. The first
        // state written gets index 0, where an animator starts.
        controller.states.push_back({.name = name});
        written.push_back(&child);
    }
    // Animator enters state 0 without asking whether there is one.
    if (written.empty()) throw Error("a controller needs a state");
    // Read before the states' own transitions, these come first in each list and so take
    // precedence, as the first that holds is taken.
    for (const XmlElement& child : root.children) {
        if (child.name == "Go") child.where.Blame([&] { ReadAnyStateTransition(controller, child); });
    }
    for (size_t index = 0; index < written.size(); ++index) {
        written[index]->where.Blame([&] { ReadState(controller, controller.states[index], *written[index]); });
    }
}

}  // namespace

bool AnimatorController::Condition::Holds(std::span<const int> values) const {
    const int actual = values[parameter];
    if (test == Test::Greater) return actual > value;
    if (test == Test::Less) return actual < value;
    // Holds when the outcome of the comparison is the wanted one: for 2 against 0 it is false, so
    // Unequal holds and Equal does not.
    return (actual == value) == (test == Test::Equal);
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    // Weak pointers let a controller go with its last user; the next Load then reads the file
    // again.
    static std::map<std::string, std::weak_ptr<const AnimatorController>> inUse;
    if (auto known = inUse[name].lock()) return known;
    const XmlElement root = XmlElement::Load(format("animations/{}.xml", name));
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    root.where.Blame([&] { ReadController(*controller, root); });
    // Stored only once reading has succeeded, so a file that failed is read afresh at the next
    // call.
    inUse[name] = controller;
    return controller;
}

size_t AnimatorController::StateNamed(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) throw Error(format("the animation \"{}\" has no state \"{}\"", name, state));
    return found - states.begin();
}

size_t AnimatorController::ParameterNamed(std::string_view parameter, std::optional<Kind> kind) const {
    const auto found = std::ranges::find_if(parameters, [&](const Parameter& candidate) {
        // Without a kind the candidate's is compared with itself, so the name alone decides. If
        // kinds share a name, the first parameter in the list is found.
        return candidate.name == parameter && candidate.kind == kind.value_or(candidate.kind);
    });
    if (found != parameters.end()) return found - parameters.begin();
    const std::string_view wanted = kind ? kKindNames.at(static_cast<size_t>(*kind)) : "parameter";
    throw Error(format("the animation \"{}\" has no {} \"{}\"", name, wanted, parameter));
}

}  // namespace zt
