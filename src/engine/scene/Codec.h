#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Color.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

namespace zt {

/// While an object is copied: each original's copy.
using CopyMap = std::unordered_map<const Entity*, Entity*>;

/// How a type of value is written in scenes and driver scripts. A specialisation has
///   static V Parse(std::string_view text, Object& origin);   throws `Error`; paths start from `origin`
///   static std::string Print(const V& value);                empty for none
/// and, if it holds references, `static void Remap(V& value, const CopyMap& copies)`.
template <class V>
struct Codec;

template <class V>
struct PlainCodec {
    static V Parse(std::string_view text, Object& /*origin*/) { return Parse(text); }
    static V Parse(std::string_view text);
    static std::string Print(const V& value);
};

// clang-format off
template <> struct Codec<bool> : PlainCodec<bool> {};                ///< 1, 0, true, false
template <> struct Codec<int> : PlainCodec<int> {};
template <> struct Codec<float> : PlainCodec<float> {};              ///< also "inf"
template <> struct Codec<std::string> : PlainCodec<std::string> {};  ///< \n is a line break
template <> struct Codec<Vec2> : PlainCodec<Vec2> {};                ///< "x y", or one number for both
template <> struct Codec<Vec3> : PlainCodec<Vec3> {};
template <> struct Codec<Vec4> : PlainCodec<Vec4> {};
template <> struct Codec<Color> : PlainCodec<Color> {};              ///< a palette name or #hex, then an optional alpha
template <> struct Codec<LayerMask> : PlainCodec<LayerMask> {};      ///< "Default Ground", or "All"
// clang-format on

template <class V>
void RemapValue(V& value, const CopyMap& copies) {
    if constexpr (requires { Codec<V>::Remap(value, copies); }) Codec<V>::Remap(value, copies);
}

int IndexOfName(std::span<const std::string_view> names, std::string_view name);

/// An enumeration is written by name. Beside it stands `EnumNames(Enum)`, which gives the names in order from 0.
template <class Enum>
    requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static Enum Parse(std::string_view text) { return static_cast<Enum>(IndexOfName(EnumNames(Enum{}), text)); }
    static Enum Parse(std::string_view text, Object& /*origin*/) { return Parse(text); }
    static std::string Print(Enum value) { return std::string(EnumNames(value).at(static_cast<size_t>(value))); }
};

template <class T>
struct Codec<AssetRef<T>> {
    static AssetRef<T> Parse(std::string_view text, Object& /*origin*/) {
        return text.empty() ? AssetRef<T>() : AssetRef<T>(text);
    }
    static std::string Print(const AssetRef<T>& value) { return value.Name(); }
};

/// The object at a path, active or not. Throws `Error` when there is none.
///   .  ..  Child/Grandchild   from `origin`
///   /Top/Child                from the top of its scene
///   @Name/Child               from the object of that name nearest to `origin` in the tree
///   prefab:name               the hidden template of that prefab, for `Instantiate`
Object& ResolvePath(std::string_view path, Object& origin);
/// The component at a path that `matches`; "path#1" names the second.
Component& ResolveComponent(std::string_view path, Object& origin, bool (*matches)(const Component&));

template <class T>
struct Codec<Ref<T>> {
    static Ref<T> Parse(std::string_view text, Object& origin) {
        if (text.empty()) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return ResolvePath(text, origin);
        } else {
            const auto matches = [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; };
            return static_cast<T&>(ResolveComponent(text, origin, matches));
        }
    }
    static std::string Print(const Ref<T>& value) {
        if constexpr (std::is_same_v<T, Object>) {
            return value ? value->FullPath() : "";
        } else {
            return value ? value->object.FullPath() : "";
        }
    }
    static void Remap(Ref<T>& value, const CopyMap& copies) {
        if (const auto copy = copies.find(value.Pointer()); copy != copies.end()) value = static_cast<T*>(copy->second);
    }
};

/// The trimmed items of "a | b | c"; none for an empty text.
std::vector<std::string> SplitList(std::string_view text);

/// Items are separated by "|". In a list of references, "Parent/*" stands for every child that fits.
template <class V>
struct Codec<std::vector<V>> {
    static std::vector<V> Parse(std::string_view text, Object& origin) {
        std::vector<V> values;
        for (const std::string& item : SplitList(text)) Append(values, item, origin);
        return values;
    }
    static std::string Print(const std::vector<V>& values) {
        std::vector<std::string> items;
        items.reserve(values.size());
        for (const auto& value : values) items.push_back(Codec<V>::Print(value));
        return Join(items, "|");
    }
    static void Remap(std::vector<V>& values, const CopyMap& copies) {
        if constexpr (!std::is_same_v<V, bool>) {
            for (V& value : values) RemapValue(value, copies);
        }
    }

private:
    template <class Item>
    static void Append(std::vector<Item>& values, std::string_view item, Object& origin) {
        values.push_back(Codec<Item>::Parse(item, origin));
    }
    template <class T>
    static void Append(Refs<T>& values, std::string_view item, Object& origin) {
        if (!item.ends_with('*')) return values.push_back(Codec<Ref<T>>::Parse(item, origin));
        for (const Ref<Object>& child : ResolvePath(item.substr(0, item.size() - 1), origin).Children()) {
            if constexpr (std::is_same_v<T, Object>) {
                values.push_back(child);
            } else if (const Ref<T> component = child->Get<T>()) {
                values.push_back(component);
            }
        }
    }
};

/// A list of exactly `N` items.
template <class V, size_t N>
struct Codec<std::array<V, N>> {
    static std::array<V, N> Parse(std::string_view text, Object& origin) {
        const std::vector<V> list = Codec<std::vector<V>>::Parse(text, origin);
        if (list.size() != N) throw Error(format("{} items are needed, not {}", N, list.size()));
        std::array<V, N> values{};
        std::copy(list.begin(), list.end(), values.begin());
        return values;
    }
    static std::string Print(const std::array<V, N>& values) {
        return Codec<std::vector<V>>::Print({values.begin(), values.end()});
    }
    static void Remap(std::array<V, N>& values, const CopyMap& copies) {
        for (V& value : values) RemapValue(value, copies);
    }
};

}  // namespace zt
