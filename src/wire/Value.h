#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace zt::wire {

class Value;
using List = std::vector<Value>;
using Float3 = std::array<float, 3>;
using Properties = std::map<std::string, Value>;

/// A packet, or a value in one, is not what it has to be.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What players may send each other: nothing, a flag, a number, a text, three numbers or a list of these.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, std::int32_t, float, std::string, Float3, List>;

    Value() = default;
    Value(bool flag) : variant(flag) {}
    Value(std::int32_t number) : variant(number) {}
    Value(float number) : variant(number) {}
    Value(std::string text) : variant(std::move(text)) {}
    Value(const char* text) : variant(std::string(text)) {}
    Value(Float3 numbers) : variant(numbers) {}
    Value(List list) : variant(std::move(list)) {}

    /// The content if it is a `T`, else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&variant);
    }

    /// The content as a `T`. Throws `WireError` when the sender put something else there.
    template <class T>
    const T& As() const {
        if (const T* content = If<T>()) return *content;
        throw WireError("A received value has the wrong type.");
    }

    /// An entry of a list. Throws `WireError` when this is no list or a shorter one.
    const Value& At(std::size_t index) const {
        const List& list = As<List>();
        if (index >= list.size()) throw WireError("A received list is too short.");
        return list[index];
    }

    bool operator==(const Value& other) const { return variant == other.variant; }

    Variant variant;
};

}  // namespace zt::wire
