/*
 * Turns the path and member words of a script into live objects and values, and prints values back
 * as text. LookUp resolves a path and gives null when nothing fits, while Require builds on it and
 * throws instead. GetField and SetField answer for the object itself first and pass everything
 * else to the reflected field of a component. Nothing is kept between calls, so each one sees the
 * scene as it stands at that moment.
 */
#include "Inspection.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Signal.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"
#include "game/core/Settings.h"

namespace zt::drive {
namespace {

// The dot belongs to the prefix, so a component class whose name merely begins with "Object" still
// goes to FieldOf.
constexpr std::string_view kObjectClass = "Object.";

// Splits at the first dot, so "Door.open" asks for the component Door and its field open. Both
// results are references into the component and its type, and must not be held longer than the
// component lives.
std::pair<Component&, const Field&> FieldOf(const Object& object, std::string_view member) {
    const size_t dot = member.find('.');
    if (dot == std::string_view::npos) throw Error(format("\"{}\" is not Class.field", member));
    Component& component = RequireComponent(object, member.substr(0, dot));
    return {component, component.Type().RequireField(member.substr(dot + 1))};
}

// "true" becomes 1 and "false" 0, which lets Compare match a printed flag against either spelling.
std::optional<float> AsNumber(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    return ParseFloat(text);
}

// `depth` is the level of this object, with the root at 0, and children follow only while it is
// below `levels`. With 0 levels just the root's line is written, with 1 its children too, indented
// by two spaces.
void AppendTree(std::string& text, const Object& object, int levels, int depth) {
    std::vector<std::string> classes;
    for (const auto& component : object.OwnedComponents()) classes.push_back(component->Type().name);
    text += format("{}{}{} [{}]\n", std::string(size_t{2} * depth, ' '), object.Name(),
                   object.IsActiveSelf() ? "" : " (off)", Join(classes, " "));
    if (depth >= levels) return;
    for (const auto& child : object.OwnedChildren()) AppendTree(text, *child, levels, depth + 1);
}

/// Of those that carry the tag, the one nearest to the eye.
Ref<Object> NearestTagged(std::string_view tag) {
    const Ref<Camera> eye = Camera::Main();
    Ref<Object> nearest;
    for (const Ref<Object>& tagged : FindObjectsWithTag(tag)) {
        // The first find is taken unasked and replaced only by a strictly nearer one. Without a
        // camera it therefore stays the answer.
        if (!nearest ||
            (eye && Distance(tagged->Position(), eye->Position()) < Distance(nearest->Position(), eye->Position()))) {
            nearest = tagged;
        }
    }
    return nearest;
}

// Without a camera every distance is 0, so NearestChildWhere then keeps the first child that meets
// the conditions.
float DistanceToEye(const Object& object) {
    const Ref<Camera> eye = Camera::Main();
    return eye ? Distance(object.Position(), eye->Position()) : 0;
}

/// "Class.field>=1": the relation is the first of its signs.
bool Holds(const Object& object, std::string_view condition) {
    const size_t sign = condition.find_first_of("=!<>");
    if (sign == std::string_view::npos || sign == 0)
        throw Error(format("\"{}\" is not Class.field OP VALUE", condition));
    // In "Lamp.glow>=1" the sign is at 9 and the value at 11, which gives ">=" and "1". With
    // nothing after the signs, `value` is npos, the relation runs to the end and the expected text
    // is empty.
    const size_t value = condition.find_first_not_of("=!<>", sign);
    const std::string_view member = condition.substr(0, sign);
    const auto [component, field] = FieldOf(object, member);
    return Compare(field.Print(component), condition.substr(sign, value - sign),
                   value == std::string_view::npos ? "" : condition.substr(value));
}

/// "Parent/*?Class.field==VALUE&...": of the parent's active children that meet every condition, the nearest.
Ref<Object> NearestChildWhere(std::string_view path) {
    const size_t question = path.find("/*?");
    const Object& parent = Require(path.substr(0, question));
    const std::vector<std::string> conditions = Split(path.substr(question + 3), '&');
    Ref<Object> nearest;
    for (const auto& child : parent.OwnedChildren()) {
        if (!child->IsActive()) continue;
        const bool meets = std::ranges::all_of(conditions, [&](const std::string& c) { return Holds(*child, c); });
        if (meets && (!nearest || DistanceToEye(*child) < DistanceToEye(*nearest))) nearest = *child;
    }
    return nearest;
}

}  // namespace

Ref<Object> LookUp(std::string_view path) {
    constexpr std::string_view kTagged = "tag:";
    if (path.starts_with(kTagged)) return NearestTagged(path.substr(kTagged.size()));
    if (path.find("/*?") != std::string_view::npos) return NearestChildWhere(path);
    const bool fromTop = path.starts_with('/');
    if (fromTop) path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Without a leading slash there are two candidates, and the active one comes first so that it
    // wins. If the rest of the path is not found under one candidate, the next is tried.
    const Refs<Object> starts =
        fromTop ? TopObjects() : Refs<Object>{FindObject(first), FindObject(first, Inactive::Include)};
    for (const Ref<Object>& start : starts) {
        if (!start || start->Name() != first) continue;
        if (const Ref<Object> found =
                slash == std::string_view::npos ? start : start->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Object& Require(std::string_view path) {
    const Ref<Object> object = LookUp(path);
    if (!object) throw Error(format("there is no object \"{}\"", path));
    return *object;
}

// Object.active reads IsActive, while the "(off)" in a tree comes from the object's own switch,
// IsActiveSelf.
std::string GetField(const Object& object, std::string_view member) {
    if (!member.starts_with(kObjectClass)) {
        const auto [component, field] = FieldOf(object, member);
        return field.Print(component);
    }
    const std::string_view name = member.substr(kObjectClass.size());
    if (name == "active") return Codec<bool>::Print(object.IsActive());
    if (name == "position") return Codec<Vec3>::Print(object.Position());
    if (name == "yaw") return FormatFloat(object.EulerAngles().y);
    // The letter gives the index: 'x' is 0, 'y' is 1 and 'z' is 2.
    if (name == "x" || name == "y" || name == "z") return FormatFloat(object.Position()[name[0] - 'x']);
    throw Error(format("an object has no \"{}\"", name));
}

// Only active, position and yaw can be written on the object itself; a name such as Object.x goes
// on to FieldOf as if Object were a component. Writing the yaw replaces the whole rotation.
void SetField(Object& object, std::string_view member, std::string_view value) {
    if (member == "Object.active") return object.SetActive(Codec<bool>::Parse(value));
    if (member == "Object.position") return object.SetPosition(Codec<Vec3>::Parse(value));
    if (member == "Object.yaw") return object.SetRotation(FromYaw(Codec<float>::Parse(value)));
    const auto [component, field] = FieldOf(object, member);
    field.Set(component, value);
}

void SetPreference(std::string_view key, std::string_view value) {
    // Whole numbers must be tried before floats, since "1" would pass as a float too.
    if (const auto whole = ParseInt(value)) return Settings::SetInt(key, *whole);
    if (const auto number = ParseFloat(value)) return Settings::SetFloat(key, *number);
    Settings::SetString(key, value);
}

// Each type is probed with two different fallbacks: a stored 5 reads as 5 both times, while a key
// of another type gives 0 and then 1. An absent key prints just like an empty text.
std::string GetPreference(std::string_view key) {
    if (!Preferences::HasKey(key)) return "";
    // A key read as another type than its own gives the fallback.
    if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1)) return std::to_string(Preferences::GetInt(key));
    if (Preferences::GetFloat(key, 0) == Preferences::GetFloat(key, 1)) return FormatFloat(Preferences::GetFloat(key));
    return Preferences::GetString(key);
}

bool Compare(std::string_view actual, std::string_view relation, std::string_view expected) {
    if (relation == "contains") return Contains(actual, expected);
    const auto left = AsNumber(actual), right = AsNumber(expected);
    const bool numeric = left && right;
    // Equality allows for rounding in printed floats, so 1 equals 1.0005. The ordering relations
    // below are exact, so 1 < 1.0005 holds as well.
    const bool equal = numeric ? std::abs(*left - *right) < 1e-3f : actual == expected;
    if (relation == "==") return equal;
    if (relation == "!=") return !equal;
    if (!numeric) throw Error(format("\"{}\" {} \"{}\" needs two numbers", actual, relation, expected));
    if (relation == "<") return *left < *right;
    if (relation == "<=") return *left <= *right;
    if (relation == ">") return *left > *right;
    if (relation == ">=") return *left >= *right;
    throw Error(format("\"{}\" is not a comparison", relation));
}

std::string DescribeTree(const Object& object, int levels) {
    std::string text;
    AppendTree(text, object, levels, 0);
    return text;
}

// A path goes before a text. Once a path has found a widget, a hidden one gives none, and the
// words are not tried as a text any more.
std::optional<Box> ScreenBox(std::string_view pathOrText) {
    Ref<Object> widget = LookUp(pathOrText);
    if (!widget) {
        const Refs<Object> showing = Ui::ShowingText(pathOrText);
        if (showing.empty()) return std::nullopt;
        widget = showing.front();
    }
    if (!Ui::ScreenCenter(*widget)) return std::nullopt;
    return Area::Of(*widget).OnScreen();
}

}  // namespace zt::drive
