/*
 * Reads and writes field values as text, and finds the objects and components that paths name.
 * PlainCodec passes each plain type to its overload of Read or Write, and text that doesn't fit
 * ends in Refuse, which quotes it in the error. Paths are followed one step at a time from the
 * origin or from the holder at the top of its scene, and ResolveComponent then picks among the
 * components of the object found.
 */
#include "engine/scene/Codec.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"

namespace zt {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw Error(format("\"{}\" is not {}", text, expected));
}

template <class V>
V Expect(const std::optional<V>& value, std::string_view text, std::string_view expected) {
    if (!value) Refuse(text, expected);
    return *value;
}

void Read(std::string_view text, bool& value) {
    // Whatever is not a word for true is false for now, and the next line lets only "0" and
    // "false" through as that.
    value = text == "1" || text == "true";
    if (!value && text != "0" && text != "false") Refuse(text, "1 or 0");
}

void Read(std::string_view text, int& value) {
    value = Expect(ParseInt(text), text, "a whole number");
}

void Read(std::string_view text, float& value) {
    value = text == "inf" ? kInfinity : Expect(ParseFloat(text), text, "a number");
}

void Read(std::string_view text, std::string& value) {
    value = Replace(text, "\\n", "\n");
}

template <int N>
void Read(std::string_view text, glm::vec<N, float>& value) {
    const auto words = Words(text);
    if (words.size() != 1 && words.size() != N) Refuse(text, format("{} numbers", N));
    // With one word the index is always 0, so "2" fills a Vec3 as 2 2 2; with N words each takes
    // its own.
    for (int i = 0; i < N; ++i) Read(words[i % words.size()], value[i]);
}

void Read(std::string_view text, Color& value) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 2) Refuse(text, "a colour");
    // The palette is asked first, then the hex form. A second word replaces the alpha of either,
    // as in "#ff0000 0.5".
    const auto named = Color::FromPalette(words[0]);
    value = Expect(named ? named : Color::FromHtml(words[0]), text, "a colour");
    if (words.size() == 2) Read(words[1], value.a);
}

void Read(std::string_view text, LayerMask& value) {
    for (const std::string& word : Words(text)) {
        value.bits |= word == "All" ? kAllLayers.bits : LayerMask::Of({Codec<Layer>::Parse(word)}).bits;
    }
}

std::string Write(bool value) {
    return value ? "true" : "false";
}
std::string Write(int value) {
    return std::to_string(value);
}
std::string Write(float value) {
    return FormatFloat(value);
}
std::string Write(const std::string& value) {
    return value;
}
std::string Write(Color value) {
    return value.ToHtml();
}

template <int N>
std::string Write(glm::vec<N, float> value) {
    std::string text = Write(value[0]);
    for (int i = 1; i < N; ++i) text += " " + Write(value[i]);
    return text;
}

std::string Write(LayerMask value) {
    std::vector<std::string> names;
    for (size_t i = 0; i < kLayerNames.size(); ++i) {
        if (value.Has(static_cast<Layer>(i))) names.emplace_back(kLayerNames[i]);
    }
    return Join(names, " ");
}

// An object without a parent still has the holder above it. The holder itself has nothing above,
// which ends the climb in Nearest and makes ".." fail there.
Object* Above(Object& object) {
    Object& holder = Lifecycle::HolderOf(object);
    if (&object == &holder) return nullptr;
    return object.Parent() ? object.Parent().Pointer() : &holder;
}

// Widens the search one ancestor at a time, so a match under the origin beats one under its
// parent, and so on up to the holder. The search thus stays within the origin's own scene.
Object* Nearest(std::string_view name, Object& origin) {
    const auto& candidates = Lifecycle::Named(name);
    for (Object* scope = &origin; scope; scope = Above(*scope)) {
        for (const auto& [id, candidate] : candidates) {
            if (candidate->IsInside(*scope)) return candidate;
        }
    }
    return nullptr;
}

Object* Follow(std::string_view step, Object& from) {
    // An empty step stays where it is, so "Parent/" means the same as "Parent", and an empty path
    // is the origin itself.
    if (step.empty() || step == ".") return &from;
    if (step == "..") return Above(from);
    return step.starts_with('@') ? Nearest(step.substr(1), from) : from.FindChild(step).Pointer();
}

}  // namespace

template <class V>
V PlainCodec<V>::Parse(std::string_view text) {
    V value{};
    Read(text, value);
    return value;
}

template <class V>
std::string PlainCodec<V>::Print(const V& value) {
    return Write(value);
}

// The bodies above are visible only in this file, so each type that uses PlainCodec needs its line
// here, and a Read and a Write, or the program won't link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<float>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Color>;
template struct PlainCodec<LayerMask>;

// The position in the list is the enumeration's value, so names must stand in its order without
// gaps.
int IndexOfName(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Refuse(name, "one of " + Join({names.begin(), names.end()}, ", "));
    return static_cast<int>(found - names.begin());
}

Object& ResolvePath(std::string_view path, Object& origin) {
    constexpr std::string_view kPrefab = "prefab:";
    if (path.starts_with(kPrefab)) return PrefabTemplate(path.substr(kPrefab.size()));
    Object* object = path.starts_with('/') ? &Lifecycle::HolderOf(origin) : &origin;
    for (const std::string& step : Split(path, '/')) {
        object = Follow(step, *object);
        if (!object) throw Error(format("the path \"{}\" leads nowhere: there is no \"{}\"", path, step));
    }
    return *object;
}

Component& ResolveComponent(std::string_view path, Object& origin, bool (*matches)(const Component&)) {
    const size_t mark = path.find('#');
    int skip = mark == std::string_view::npos ? 0 : Codec<int>::Parse(path.substr(mark + 1));
    const Object& object = ResolvePath(path.substr(0, mark), origin);
    for (const auto& component : object.OwnedComponents()) {
        // Only components that match are counted, since the count is not touched unless the first
        // test holds. For "Body#1" the first match lowers it from 1 to 0 and the second is
        // returned.
        if (matches(*component) && skip-- == 0) return *component;
    }
    throw Error(format("\"{}\" has no component of the class that is needed", object.FullPath()));
}

std::vector<std::string> SplitList(std::string_view text) {
    // Blank text is a list without items, not a list of one empty item.
    if (Trim(text).empty()) return {};
    std::vector<std::string> items = Split(text, '|');
    for (std::string& item : items) item = std::string(Trim(item));
    return items;
}

}  // namespace zt
