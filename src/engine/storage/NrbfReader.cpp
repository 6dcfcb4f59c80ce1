/*
 * Parses bytes into one record in two passes and throws at the first thing that does not fit. The
 * first pass reads the member table and the values, keeping strings and arrays by id; the second
 * puts them in place of the references, which may come before what they name. Both passes draw on
 * one budget of elements, so that a small file cannot unfold into a huge result. A `Reader` is
 * used up by one stream.
 */
#include <algorithm>
#include <cstring>
#include <map>

#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfFormat.h"

namespace zt::Nrbf {
namespace {

/// References and runs of nulls stand for more than they take up, but for no more elements than this for each byte.
constexpr size_t kElementsPerByte = 16;
// Allows shifts of 0, 7, 14, 21 and 28, so a length takes five bytes at most.
constexpr int kLongestLengthShift = 28;

void Check(bool holds, const char* fault) {
    if (!holds) throw Error(std::string("The file is damaged: ") + fault + ".");
}

/// A member or an element as it is written: a value, or the id of an object that may come later.
struct Slot {
    Value value;
    // 0 means that `value` counts. No stored object can have that id, since `ReadStored` refuses
    // it, and a reference record that names 0 reads as null.
    int reference = 0;
};

/// An empty value of the type that a member is declared as, which is all that a null member tells of it.
Value EmptyOf(MemberType type, Primitive primitive) {
    switch (type) {
        case MemberType::String: return std::string();
        case MemberType::ObjectArray: return List();
        case MemberType::StringArray: return std::vector<std::string>();
        case MemberType::PrimitiveArray:
            if (primitive == Primitive::Boolean) return std::vector<bool>();
            if (primitive == Primitive::Int32) return std::vector<int>();
            return std::vector<float>();
        default: return {};
    }
}

/// A string or an array.
struct Stored {
    RecordType type = RecordType::String;
    Value value;
    std::vector<Slot> elements;
    // What each use of it costs: its bytes or its elements, whichever is more. An array of 200
    // nulls may take six bytes after its id, yet costs 200.
    size_t size = 0;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes), budget(bytes.size() * kElementsPerByte) {}

    Record ReadStream() {
        Check(Next<RecordType>() == RecordType::Header, "it has no header");
        const int rootId = Next<int>();
        // The header's remaining three numbers are skipped unchecked.
        Take(3 * sizeof(int));
        auto type = Next<RecordType>();
        for (; type == RecordType::Library; type = Next<RecordType>()) {
            Next<int>();
            NextText();
        }
        Check(type == RecordType::ClassWithMembersAndTypes && Next<int>() == rootId, "it holds no record");

        Record record{.className = NextText()};
        const std::vector<Slot> slots = ReadMembers(record);
        // Strings and arrays that members only referred to follow here. Bytes after the end record
        // are ignored.
        for (type = Next<RecordType>(); type != RecordType::End; type = Next<RecordType>()) ReadStored(type);
        for (size_t index = 0; index < slots.size(); ++index)
            record.members[index].value = Resolve(slots[index], false);
        return record;
    }

private:
    // The one place that moves `rest`, so its check covers every read. The view points into the
    // caller's bytes.
    std::string_view Take(size_t size) {
        Check(size <= rest.size(), "it ends too soon");
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    template <class T>
    T Next() {
        // Any byte but 0 is true. Copying such a byte straight into a `bool` would be undefined.
        if constexpr (std::is_same_v<T, bool>) {
            return Next<uint8_t>() != 0;
        } else {
            T value;
            // Values lie at odd offsets, hence the copy. It keeps the byte order, so the machine
            // has to be little-endian, as the format is.
            std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
            return value;
        }
    }

    std::string NextText() {
        size_t length = 0;
        // The lowest seven bits come first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        for (int shift = 0;; shift += kLengthBits) {
            Check(shift <= kLongestLengthShift, "a text is too long");
            const auto byte = Next<uint8_t>();
            length |= static_cast<size_t>(byte & ~kMoreLength) << shift;
            if ((byte & kMoreLength) == 0) return std::string(Take(length));
        }
    }

    size_t Spend(size_t elements) {
        // Checked before the subtraction, which would otherwise wrap around to a vast budget.
        Check(elements <= budget, "it claims more than it holds");
        budget -= elements;
        return elements;
    }
    // Read as unsigned, so a count of -1 has to pass the budget as over four billion.
    size_t NextCount() { return Spend(Next<uint32_t>()); }

    template <class T>
    Value NextArray(size_t count) {
        // Grows as it reads instead of reserving `count`, so a false count runs out of bytes
        // before it takes much memory.
        std::vector<T> values;
        while (values.size() < count) values.push_back(Next<T>());
        return values;
    }

    Value NextPrimitive(Primitive type) {
        if (type == Primitive::Boolean) return Next<bool>();
        if (type == Primitive::Int32) return Next<int>();
        Check(type == Primitive::Single, "a value has an unknown type");
        return Next<float>();
    }

    Value NextPrimitiveArray(size_t count) {
        const auto type = Next<Primitive>();
        if (type == Primitive::Boolean) return NextArray<bool>(count);
        if (type == Primitive::Int32) return NextArray<int>(count);
        Check(type == Primitive::Single, "an array has an unknown type");
        return NextArray<float>(count);
    }

    std::vector<Slot> ReadMembers(Record& record) {
        // The table comes in runs: all names, then all types, then the primitive codes, which only
        // the members that need one have.
        for (size_t count = NextCount(); count > 0; --count) record.members.push_back({.name = NextText()});
        std::vector<MemberType> types;
        while (types.size() < record.members.size()) types.push_back(Next<MemberType>());
        std::vector<Primitive> primitives;
        for (const MemberType type : types) {
            const bool namesPrimitive = type == MemberType::Primitive || type == MemberType::PrimitiveArray;
            // Lets 0 to 2 and 5 to 7 through. Every other code is refused, the format's two for
            // classes among them.
            Check(type <= MemberType::Object || (type >= MemberType::ObjectArray && type <= MemberType::PrimitiveArray),
                  "a member is a record itself");
            primitives.push_back(namesPrimitive ? Next<Primitive>() : Primitive::None);
            record.members[primitives.size() - 1].nullType = EmptyOf(type, primitives.back());
        }
        Next<int>();  // the library

        std::vector<Slot> slots;
        // The number of slots is also the index of the next member. One call of `ReadSlots` may
        // move it by several, when a run of nulls covers them.
        while (slots.size() < types.size()) {
            if (types[slots.size()] == MemberType::Primitive) {
                slots.push_back({NextPrimitive(primitives[slots.size()])});
            } else {
                ReadSlots(slots, types.size(), false);
            }
        }
        return slots;
    }

    /// One record fills one slot, or several with nulls.
    void ReadSlots(std::vector<Slot>& slots, size_t total, bool inArray) {
        const auto type = Next<RecordType>();
        if (type == RecordType::Null) return slots.push_back({});
        if (type == RecordType::TypedPrimitive) return slots.push_back({NextPrimitive(Next<Primitive>())});
        if (type == RecordType::Reference) return slots.push_back({.reference = Next<int>()});
        if (type == RecordType::FewNulls || type == RecordType::ManyNulls) {
            const size_t count = type == RecordType::FewNulls ? Next<uint8_t>() : Next<uint32_t>();
            // Callers come here only with fewer than `total` slots, so the subtraction cannot
            // wrap. A run of 0 adds nothing, but its bytes are gone, so the caller's loop still
            // ends.
            Check(count <= total - slots.size(), "it has too many nulls");
            return slots.resize(slots.size() + count);
        }
        // Strings and primitive arrays hold no slots, so this also stops the recursion with
        // `ReadStored` one array deep.
        Check(!inArray || type == RecordType::String || type == RecordType::PrimitiveArray, "lists are nested");
        // What is written in place is stored like the rest, so that other slots can refer to it by
        // its id.
        slots.push_back({.reference = ReadStored(type)});
    }

    int ReadStored(RecordType type) {
        const int id = Next<int>();
        const size_t before = rest.size();
        Stored stored{.type = type};
        if (type == RecordType::String) {
            stored.value = NextText();
        } else if (type == RecordType::PrimitiveArray) {
            stored.value = NextPrimitiveArray(NextCount());
        } else {
            Check(type == RecordType::ObjectArray || type == RecordType::StringArray, "it has an unknown record");
            for (const size_t count = NextCount(); stored.elements.size() < count;)
                ReadSlots(stored.elements, count, true);
        }
        stored.size = std::max(before - rest.size(), stored.elements.size());
        Check(id != 0 && objects.emplace(id, std::move(stored)).second, "an id is used twice");
        return id;
    }

    Value Resolve(const Slot& slot, bool inArray) {
        if (slot.reference == 0) return slot.value;
        const auto found = objects.find(slot.reference);
        Check(found != objects.end(), "a reference leads nowhere");
        const Stored& stored = found->second;
        // Paid for each use, not once: 50 members that name the same array of 1,000 elements cost
        // at least 50,000.
        Spend(stored.size);
        if (stored.type == RecordType::StringArray) return ResolveTexts(stored);
        if (stored.type != RecordType::ObjectArray) return stored.value;
        // Besides nested lists this stops a list that refers to itself, which would recurse
        // without end.
        Check(!inArray, "lists are nested");
        List list;
        for (const Slot& element : stored.elements) list.push_back(Resolve(element, true));
        return list;
    }

    /// A null among texts reads as the empty text.
    Value ResolveTexts(const Stored& array) {
        std::vector<std::string> texts;
        for (const Slot& element : array.elements) {
            const auto found = objects.find(element.reference);
            const auto* text = found == objects.end() ? nullptr : std::get_if<std::string>(&found->second.value);
            // Passes a string that was found or a true null. An unknown id, an array or a plain
            // number fails.
            Check(text || (element.reference == 0 && element.value.index() == 0), "a text is no text");
            if (text) Spend(text->size());
            texts.push_back(text ? *text : "");
        }
        return texts;
    }

    std::string_view rest;
    size_t budget;
    std::map<int, Stored> objects;
};

}  // namespace

Record Read(std::string_view bytes) {
    return Reader(bytes).ReadStream();
}

}  // namespace zt::Nrbf
