#pragma once

#include <cstdint>

/// The format's codes, for its reader and writer.
namespace zt::Nrbf {

enum class RecordType : uint8_t {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    String = 6,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class MemberType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7
};

enum class Primitive : uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

/// A text's length is written seven bits a byte, the top bit saying that more follow.
inline constexpr uint8_t kMoreLength = 0x80;
inline constexpr int kLengthBits = 7;

}  // namespace zt::Nrbf
