/*
 * Writes a record as one stream: header, library, the class with its names and types, the members'
 * values, and then the arrays. Plain values and texts go straight into `bytes`, while an array
 * leaves a reference with a new id and waits in a queue that `WriteStream` empties last. The queue
 * points into the record, which therefore has to stay in place until the end. A `Writer` makes one
 * stream.
 */
#include <array>
#include <deque>

#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfFormat.h"

namespace zt::Nrbf {
namespace {

constexpr std::string_view kLibrary = "Zentrope, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr int kRootId = 1;
constexpr int kLibraryId = 2;
constexpr int kNoHeaderId = -1;
constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;

struct Declaration {
    MemberType type;
    Primitive primitive = Primitive::None;
};

/// In the order of a value's alternatives.
constexpr std::array<Declaration, std::variant_size_v<Value::variant>> kDeclarations{{
    {MemberType::Object},
    {MemberType::Primitive, Primitive::Boolean},
    {MemberType::Primitive, Primitive::Int32},
    {MemberType::Primitive, Primitive::Single},
    {MemberType::String},
    {MemberType::PrimitiveArray, Primitive::Boolean},
    {MemberType::PrimitiveArray, Primitive::Int32},
    {MemberType::PrimitiveArray, Primitive::Single},
    {MemberType::StringArray},
    {MemberType::ObjectArray},
}};

// The variant's index picks the row, so a new alternative needs its row at the same place in the
// table.
const Declaration& DeclarationOf(const Value& value) {
    return kDeclarations.at(value.index());
}

/// A null can stand only where a reference may.
const Declaration& DeclarationOf(const Member& member) {
    // A primitive member's value is written bare, with no record type that could say null. A null
    // declared as `int` is therefore written as an object member, and its type is not kept.
    const Declaration& declared = DeclarationOf(member.Declared());
    const bool isNull = std::holds_alternative<std::monostate>(member.value);
    return isNull && declared.type == MemberType::Primitive ? kDeclarations.front() : declared;
}

class Writer {
public:
    std::string WriteStream(const Record& record) {
        Put(RecordType::Header, kRootId, kNoHeaderId, kMajorVersion, kMinorVersion);
        Put(RecordType::Library, kLibraryId);
        PutText(kLibrary);
        PutClass(record);
        for (const Member& member : record.members) PutValue(member.value);
        // Writing a list can add its own arrays at the back, so this runs until none is left.
        for (; !arrays.empty(); arrays.pop_front()) PutArray(arrays.front().first, *arrays.front().second);
        Put(RecordType::End);
        return bytes;
    }

private:
    // Appends the raw bytes of each value without padding, in the machine's order. The argument's
    // type sets the width, so an `int` in place of a one-byte code would shift all that follows.
    template <class... Plain>
    void Put(Plain... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
    }

    void PutText(std::string_view text) {
        size_t length = text.size();
        // Lowest seven bits first: 300 becomes 0xAC, then 0x02. Up to 127, one byte is enough.
        for (; length >= kMoreLength; length >>= kLengthBits) Put(static_cast<uint8_t>(length | kMoreLength));
        Put(static_cast<uint8_t>(length));
        bytes += text;
    }

    void PutClass(const Record& record) {
        Put(RecordType::ClassWithMembersAndTypes, kRootId);
        PutText(record.className);
        Put(static_cast<int>(record.members.size()));
        for (const Member& member : record.members) PutText(member.name);
        for (const Member& member : record.members) Put(DeclarationOf(member).type);
        for (const Member& member : record.members) {
            // Members without a primitive code get no byte at all; the reader skips them by the
            // same rule.
            const Primitive primitive = DeclarationOf(member).primitive;
            if (primitive != Primitive::None) Put(primitive);
        }
        Put(kLibraryId);
    }

    /// An array is only referred to here, and follows later.
    void PutValue(const Value& value) {
        if (std::holds_alternative<std::monostate>(value)) return Put(RecordType::Null);
        if (const auto* flag = std::get_if<bool>(&value)) return Put(*flag);
        if (const auto* whole = std::get_if<int>(&value)) return Put(*whole);
        if (const auto* number = std::get_if<float>(&value)) return Put(*number);
        if (const auto* text = std::get_if<std::string>(&value)) {
            Put(RecordType::String, ++lastId);
            return PutText(*text);
        }
        Put(RecordType::Reference, ++lastId);
        arrays.emplace_back(lastId, &value);
    }

    // Does nothing unless the array holds this element type, so of the five calls in `PutArray`
    // one writes.
    template <class Element>
    void PutElementsOf(int id, const Value& array, RecordType type) {
        const auto* elements = std::get_if<std::vector<Element>>(&array);
        if (!elements) return;
        Put(type, id, static_cast<int>(elements->size()));
        if (type == RecordType::PrimitiveArray) Put(DeclarationOf(array).primitive);
        // For all but lists, `element` is a temporary made from the bare value. That is fine
        // because only arrays are queued by address, and those occur only in lists, whose elements
        // are real `Value`s.
        for (const Value& element : *elements) {
            const auto [kind, primitive] = DeclarationOf(element);
            // A list mixes types, so each plain value in it names its own; a primitive array has
            // named its type once above.
            if (type == RecordType::ObjectArray && kind == MemberType::Primitive)
                Put(RecordType::TypedPrimitive, primitive);
            PutValue(element);
        }
    }

    void PutArray(int id, const Value& array) {
        PutElementsOf<bool>(id, array, RecordType::PrimitiveArray);
        PutElementsOf<int>(id, array, RecordType::PrimitiveArray);
        PutElementsOf<float>(id, array, RecordType::PrimitiveArray);
        PutElementsOf<std::string>(id, array, RecordType::StringArray);
        PutElementsOf<Value>(id, array, RecordType::ObjectArray);
    }

    std::string bytes;
    // Counts on from the library's id, so the first text or array gets 3 and no id occurs twice,
    // which the reader would refuse.
    int lastId = kLibraryId;
    std::deque<std::pair<int, const Value*>> arrays;
};

}  // namespace

std::string Write(const Record& record) {
    return Writer().WriteStream(record);
}

}  // namespace zt::Nrbf
