/*
 * Turns scene and prefab XML into objects in two stages. Construction runs an Expander over the
 * elements, which opens templates and fragments, puts in their parameters and lays overrides on
 * top, until one tree of plain objects and components is left. BuildInto then walks that tree in
 * three passes: it creates all objects and attaches empty components, moves objects to their
 * markers, and only then fills fields, because paths in markers and fields may lead to objects
 * that stand later in the file. The tree is not changed by building, so one blueprint can be built
 * repeatedly.
 */
#include "engine/scene/Blueprint.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Registry.h"

namespace zt {
namespace {

using Parameters = std::map<std::string, XmlAttribute, std::less<>>;

constexpr int kDeepestPrefab = 24;
constexpr auto kObjectAttributes =
    std::to_array<std::string_view>({"name", "position", "rotation", "yaw", "scale", "tag", "layer", "active"});

// A static inside a function exists from its first use on. Macros register from statics in other
// files, whose order of construction is not fixed, so a plain global might not exist yet.
std::map<std::string, Blueprint::Macro, std::less<>>& Macros() {
    static std::map<std::string, Blueprint::Macro, std::less<>> macros;
    return macros;
}

/// Any other "at" is a prefab's parameter.
bool NamesMarker(const XmlAttribute& attribute) {
    return attribute.name == "at" && attribute.value.starts_with('@');
}

bool IsObjectAttribute(const XmlAttribute& attribute) {
    return std::ranges::count(kObjectAttributes, attribute.name) > 0 || NamesMarker(attribute);
}

/// Replaces every "$(name)". A fault in the result is blamed on the line that gave the value.
void Substitute(XmlElement& element, const Parameters& parameters) {
    for (XmlAttribute& attribute : element.attributes) {
        // The search goes on behind the inserted text, so a value that itself holds "$(" is not
        // expanded again and cannot loop: "$(side)_arm" with side "left" becomes "left_arm", and
        // the search resumes at 4.
        for (size_t at = attribute.value.find("$("); at != std::string::npos; at = attribute.value.find("$(", at)) {
            const size_t end = attribute.value.find(')', at);
            const std::string name = attribute.value.substr(at + 2, end - at - 2);
            const auto given = parameters.find(name);
            // An unclosed "$(" has no end, takes the rest of the text as its name and fails here
            // too.
            if (given == parameters.end() || end == std::string::npos) {
                attribute.where.Fail(format("there is no parameter \"{}\"", name));
            }
            attribute.value.replace(at, end + 1 - at, given->second.value);
            attribute.where = given->second.where;
            at += given->second.value.size();
        }
    }
    for (XmlElement& child : element.children) Substitute(child, parameters);
}

// Walks the tree as expanded so far, so a path sees the names that earlier overrides gave. Among
// children of the same name the first is taken.
XmlElement& ChildAt(XmlElement& object, const XmlElement& change) {
    XmlElement* found = &object;
    for (const std::string& step : Split(change.Require("path"), '/')) {
        const auto child = std::ranges::find_if(found->children, [&](const XmlElement& candidate) {
            return candidate.name == "Object" && candidate.ValueOr("name", "") == step;
        });
        if (child == found->children.end()) change.where.Fail(format("there is no child \"{}\"", step));
        found = &*child;
    }
    return *found;
}

// Holds the files and the nesting depth of one expansion. Fill and ExpandObject call each other
// down the tree, and Override calls Fill again for what a use adds to its template.
class Expander {
public:
    /// Expands the children of `source` into `object`. In an override, a component changes the one of its class that
    /// is already there.
    void Fill(XmlElement& object, const XmlElement& source, bool isOverride) {
        // Order matters: a <Child> can only reach objects that the elements before it, or the
        // template, have already put in.
        for (const XmlElement& child : source.children) {
            if (child.name == "Object" || child.name == "Prefab" || Macros().contains(child.name)) {
                object.children.push_back(ExpandObject(child));
            } else if (child.name == "Include") {
                Nested(child, [&] { Fill(object, Open(child, "Fragment"), isOverride); });
            } else if (child.name == "Child") {
                child.Allow({"path", "name", "at", "position", "rotation", "yaw", "scale", "tag", "layer", "active"});
                // The path is no object attribute, so Override passes over it. What stands inside
                // <Child> is an override even where the surrounding element is not.
                Override(ChildAt(object, child), child);
            } else {
                AddComponent(object, child, isOverride);
            }
        }
    }

private:
    XmlElement ExpandObject(const XmlElement& element) {
        if (const auto macro = Macros().find(element.name); macro != Macros().end()) {
            // The macro's result goes through here again, so it may be a prefab or another macro.
            return ExpandObject(element.where.Blame([&] { return macro->second(element); }));
        }
        if (element.name == "Object") {
            XmlElement object{"Object", "", element.attributes, {}, element.where};
            Fill(object, element, false);
            return object;
        }
        if (element.name != "Prefab") element.where.Fail(format("<{}> is not an object", element.name));
        const XmlElement file = Open(element, "Template");
        // Open has already removed the parameter declarations, so they don't count here.
        if (file.children.size() != 1) file.where.Fail("a template holds exactly one object");
        XmlElement object;
        Nested(element, [&] { object = ExpandObject(file.children.front()); });
        // Last, so that attributes and components at the place of use win over the template's.
        Override(object, element);
        return object;
    }

    void Override(XmlElement& object, const XmlElement& change) {
        for (const XmlAttribute& attribute : change.attributes) {
            if (IsObjectAttribute(attribute)) object.Set(attribute);
        }
        Fill(object, change, true);
    }

    // An override merges by attribute: <Sprite height="2"/> over a template's <Sprite image="a"
    // height="1"/> keeps the image and changes the height. Outside an override a second component
    // of the same class is simply added. Only the first of a class can be changed this way.
    static void AddComponent(XmlElement& object, const XmlElement& component, bool isOverride) {
        const auto existing = std::ranges::find(object.children, component.name, &XmlElement::name);
        if (!isOverride || existing == object.children.end()) return object.children.push_back(component);
        for (const XmlAttribute& attribute : component.attributes) existing->Set(attribute);
    }

    /// The file that `use` names, with its parameters filled in and their declarations gone.
    XmlElement Open(const XmlElement& use, std::string_view rootName) {
        const std::string path = format("prefabs/{}.xml", use.Require("source"));
        if (!files.contains(path)) files[path] = use.where.Blame([&] { return XmlElement::Load(path); });
        // A copy, because the parameters are written into it, while the cached file has to keep
        // its "$(name)" for the next use.
        XmlElement file = files[path];
        if (file.name != rootName) use.where.Fail(format("{} is not a <{}>", path, rootName));

        Parameters parameters;
        for (const XmlElement& declaration : file.children) {
            if (declaration.name != "Parameter") continue;
            declaration.Allow({"name", "default"});
            const std::string& name = declaration.Require("name");
            const XmlAttribute* value = use.Find(name) ? use.Find(name) : declaration.Find("default");
            if (!value) use.where.Fail(format("{} needs \"{}\"", path, name));
            parameters[name] = *value;
        }
        // Catches misspelt parameters. Object attributes pass, since Override applies them to the
        // template's object.
        for (const XmlAttribute& given : use.attributes) {
            if (given.name == "source" || IsObjectAttribute(given) || parameters.contains(given.name)) continue;
            given.where.Fail(format("{} has no parameter \"{}\"", path, given.name));
        }
        std::erase_if(file.children, [](const XmlElement& child) { return child.name == "Parameter"; });
        Substitute(file, parameters);
        return file;
    }

    template <class Function>
    void Nested(const XmlElement& use, Function&& expand) {
        // Files that include each other would recurse without end; the 25th level fails instead. A
        // throw leaves the depth raised, but the Expander is a temporary that goes with it.
        if (++depth > kDeepestPrefab) use.where.Fail("the prefab contains itself");
        expand();
        --depth;
    }

    std::map<std::string, XmlElement> files;
    int depth = 0;
};

// The element points into the blueprint's tree, which therefore has to stay in place until
// BuildInto returns.
struct Unfilled {
    Component* component;
    const XmlElement* element;
};

struct Unplaced {
    Object* object;
    const XmlAttribute* marker;
};

/// What has to wait until every object exists.
struct Unfinished {
    std::vector<Unplaced> objects;
    std::vector<Unfilled> components;
};

// "name", "active" and "at" are accepted but not applied here: BuildObject and PlaceAtMarkers see
// to them. "rotation" and "yaw" set the same thing, so the later of the two stands.
void SetObjectAttribute(Object& object, const XmlAttribute& attribute) {
    const auto& [name, value, where] = attribute;
    if (!IsObjectAttribute(attribute)) where.Fail(format("an object has no \"{}\"", name));
    if (name == "position") object.SetLocalPosition(Codec<Vec3>::Parse(value));
    if (name == "rotation") object.SetLocalEulerAngles(Codec<Vec3>::Parse(value));
    if (name == "yaw") object.SetLocalRotation(FromYaw(Codec<float>::Parse(value)));
    if (name == "scale") object.SetLocalScale(Codec<Vec3>::Parse(value));
    if (name == "tag") object.tag = value;
    if (name == "layer") object.SetLayer(Codec<Layer>::Parse(value));
}

void BuildObject(const XmlElement& element, Object& parent, Unfinished& unfinished) {
    if (element.name != "Object") element.where.Fail(format("<{}> stands outside any object", element.name));
    const bool active = element.where.Blame([&] { return Codec<bool>::Parse(element.ValueOr("active", "1")); });
    Object& object = Lifecycle::CreateDormant(parent, element.Require("name"), active);
    for (const XmlAttribute& attribute : element.attributes) {
        attribute.where.Blame([&] { SetObjectAttribute(object, attribute); });
        if (NamesMarker(attribute)) unfinished.objects.push_back({&object, &attribute});
    }
    for (const XmlElement& child : element.children) {
        if (child.name == "Object") {
            BuildObject(child, object, unfinished);
        } else {
            child.where.Blame([&] {
                // Attached now but filled later, so that a field can refer to any object or
                // component of the scene.
                unfinished.components.push_back({&Lifecycle::Attach(object, Registry::Named(child.name)), &child});
            });
        }
    }
}

/// Each object's own position and rotation count from its marker.
void PlaceAtMarkers(std::span<const Unplaced> unplaced) {
    for (; !unplaced.empty(); unplaced = unplaced.subspan(1)) {
        Object& object = *unplaced.front().object;
        const XmlAttribute& path = *unplaced.front().marker;
        const Object& marker = path.where.Blame([&]() -> Object& { return ResolvePath(path.value, object); });
        // The span still holds the current object and all after it. A marker inside one of those
        // would move later, and the object placed by it would be left behind. Objects are placed
        // in file order, so a marker has to lie in something already placed or without a marker.
        if (std::ranges::any_of(unplaced, [&](const Unplaced& later) { return marker.IsInside(*later.object); })) {
            path.where.Fail(format("\"{}\" is not in its own place yet", marker.FullPath()));
        }
        // The local values are read as offsets from the marker, not from the parent: a marker at
        // 10 0 0 without rotation and a position of "0 0 2" give 10 0 2 in the world. The marker's
        // scale has no part in it.
        object.SetPosition(marker.Position() + marker.Rotation() * object.LocalPosition());
        object.SetRotation(marker.Rotation() * object.LocalRotation());
    }
}

void FillFields(Component& component, const XmlElement& element) {
    const ComponentType& type = component.Type();
    if (!element.children.empty()) element.children.front().where.Fail("a component holds no elements");
    for (const XmlAttribute& attribute : element.attributes) {
        attribute.where.Blame([&] {
            const Field& field = type.RequireField(attribute.name);
            if (field.use == Field::Use::State) throw Error(format("{}.{} is run state", type.name, field.name));
            field.Set(component, attribute.value);
        });
    }
    for (const auto& field : type.fields.All()) {
        // An empty value counts as missing, so a required field cannot be met with "".
        if (field->use == Field::Use::Required && element.ValueOr(field->name, "").empty()) {
            element.where.Fail(format("{} needs \"{}\"", type.name, field->name));
        }
    }
}

}  // namespace

Blueprint Blueprint::OfScene(std::string_view name) {
    return Blueprint(XmlElement::Load(format("scenes/{}.xml", name)));
}

Blueprint Blueprint::OfPrefab(std::string_view name) {
    const SourceLine where{std::make_shared<const std::string>(format("prefabs/{}.xml", name)), 1};
    const XmlElement use{"Prefab", "", {{"source", std::string(name), where}}, {}, where};
    return Blueprint(XmlElement{"Scene", "", {}, {use}, where});
}

Blueprint::Blueprint(const XmlElement& scene) {
    if (scene.name != "Scene") scene.where.Fail("a scene starts with <Scene>");
    // Components directly under <Scene> get through here, and BuildObject refuses them.
    Expander().Fill(top, scene, false);
}

void Blueprint::BuildInto(Object& holder) const {
    try {
        Unfinished unfinished;
        for (const XmlElement& element : top.children) BuildObject(element, holder, unfinished);
        PlaceAtMarkers(unfinished.objects);
        for (const auto& [component, element] : unfinished.components) FillFields(*component, *element);
    } catch (const std::exception&) {
        // The holder is gone after a failure, so a caller that catches the error must not use it
        // again.
        Lifecycle::DestroyNow(holder);
        throw;
    }
}

Blueprint::MacroRegistration::MacroRegistration(std::string_view element, Macro macro) noexcept {
    // The first macro for an element stays; emplace ignores a second one of the same name.
    Macros().emplace(element, macro);
}

}  // namespace zt
