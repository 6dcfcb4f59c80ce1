#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Error.h"

/// The part of MS-NRBF that our files use: one record of plain values and arrays of them. It is read as data only; no
/// name in a file chooses what is made.
namespace zt::Nrbf {

struct Value;
/// An array of objects: single values and typed arrays, but no further list.
using List = std::vector<Value>;

/// The first alternative is null.
struct Value : std::variant<std::monostate, bool, int, float, std::string, std::vector<bool>, std::vector<int>,
                            std::vector<float>, std::vector<std::string>, List> {
    using variant::variant;
};

struct Member {
    std::string name;
    Value value;
    /// What a null member is declared as, shown by any value of that type: a missing text has a text here. Other
    /// members are declared as their values are.
    Value nullType;

    /// A value of the type that the member is declared as.
    const Value& Declared() const { return value.index() == 0 ? nullType : value; }
    bool operator==(const Member& other) const {
        return name == other.name && value == other.value && Declared().index() == other.Declared().index();
    }
};

struct Record {
    std::string className;
    std::vector<Member> members;

    /// Null when the member is missing, null or of another type.
    template <class T>
    const T* Find(std::string_view name) const {
        for (const Member& member : members) {
            if (member.name == name) return std::get_if<T>(&member.value);
        }
        return nullptr;
    }
    /// Throws `Error` where `Find` gives null.
    template <class T>
    const T& Require(std::string_view name) const {
        if (const T* value = Find<T>(name)) return *value;
        throw Error("The record has no fitting \"" + std::string(name) + "\".");
    }

    bool operator==(const Record&) const = default;
};

/// Throws `Error` for anything else than such a record. What it makes is bounded by the size of the bytes.
Record Read(std::string_view bytes);
std::string Write(const Record& record);

}  // namespace zt::Nrbf
