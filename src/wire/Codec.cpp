/*
 * Turns messages into packets and back, in a format that carries no field names and, for most
 * content, no type tags. Writer and Reader mirror each other overload by overload, so a change to
 * one needs the same change in the other. Both recurse from a variant through its records down to
 * raw numbers. A breach of the format or its limits throws a WireError, which abandons the whole
 * packet, so callers get a complete message or none.
 */
#include "wire/Codec.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace zt::wire {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to the wire as they lie in memory.");

// A type that lists its own members through Fields. Writer and Reader both walk that one list, so
// its order is the wire order, and a member left out of it is never sent.
template <class T>
concept Record = requires(T& record) { T::Fields(record); };

void Require(bool condition, const char* fault) {
    if (!condition) throw WireError(fault);
}

class Writer {
public:
    Bytes bytes;

    void Write(std::monostate) {}
    void Write(bool flag) { Raw<std::uint8_t>(flag); }
    void Write(std::uint8_t number) { Raw(number); }
    void Write(std::int32_t number) { Raw(number); }

    void Write(float number) {
        Require(std::isfinite(number), "A number is not finite.");
        Raw(number);
    }

    void Write(const Float3& numbers) {
        for (float number : numbers) Write(number);
    }

    // A 16-bit length and then the bytes, without a terminator: "abc" becomes 03 00 61 62 63.
    void Write(const std::string& text) {
        Count(text.size(), kMaxTextBytes);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    // A value may hold further values, so the depth grows with each level and falls again on the
    // way out. A throw leaves it raised, which does no harm because the writer is given up with
    // the packet.
    void Write(const Value& value) {
        Require(++depth <= kMaxValueDepth, "Lists are nested too deeply.");
        Write(value.variant);
        --depth;
    }

    void Write(const Properties& properties) {
        Count(properties.size(), kMaxEntries);
        for (const auto& [key, value] : properties) {
            Write(key);
            Write(value);
        }
    }

    template <class T>
    void Write(const std::vector<T>& entries) {
        Count(entries.size(), kMaxEntries);
        for (const T& entry : entries) Write(entry);
    }

    // The index takes one byte and comes first, so reordering the alternatives of a variant
    // changes the format.
    template <class... Ts>
    void Write(const std::variant<Ts...>& variant) {
        Raw(static_cast<std::uint8_t>(variant.index()));
        std::visit([this](const auto& content) { this->Write(content); }, variant);
    }

    template <class T>
        requires std::is_enum_v<T>
    void Write(T choice) {
        // As many bytes as the enum's underlying type has. The reader takes exactly one, so an
        // enum in a message needs a one-byte type.
        Raw(choice);
    }

    template <Record T>
    void Write(const T& record) {
        std::apply([&](const auto&... fields) { (Write(fields), ...); }, T::Fields(record));
    }

private:
    template <class T>
    void Raw(T number) {
        const auto raw = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(number);
        bytes.insert(bytes.end(), raw.begin(), raw.end());
    }

    // The limit must itself fit 16 bits, or the cast would cut a count that passed the check.
    void Count(std::size_t count, std::size_t limit) {
        Require(count <= limit, "A text or list is too long.");
        Raw(static_cast<std::uint16_t>(count));
    }

    int depth = 0;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> packet) : rest(packet) {}

    bool AtEnd() const { return rest.empty(); }

    void Read(std::monostate&) {}
    // Bytes other than 0 and 1 are refused.
    void Read(bool& flag) { flag = Choice(2) == 1; }
    void Read(std::uint8_t& number) { number = Raw<std::uint8_t>(); }
    void Read(std::int32_t& number) { number = Raw<std::int32_t>(); }

    void Read(float& number) {
        number = Raw<float>();
        Require(std::isfinite(number), "A number is not finite.");
    }

    void Read(Float3& numbers) {
        for (float& number : numbers) Read(number);
    }

    void Read(std::string& text) {
        const auto bytes = Take(Count(kMaxTextBytes));
        text.assign(bytes.begin(), bytes.end());
    }

    void Read(Value& value) {
        Require(++depth <= kMaxValueDepth, "Lists are nested too deeply.");
        Read(value.variant);
        --depth;
    }

    void Read(Properties& properties) {
        for (std::size_t left = Count(kMaxEntries); left > 0; --left) {
            std::string key;
            Read(key);
            // Keys must rise strictly, which also rules out duplicates: "a", "b" passes, while
            // "b", "a" and "a", "a" throw. The map must be empty at the start, since its last key
            // stands for the previous one read.
            Require(properties.empty() || properties.rbegin()->first < key, "Properties are out of order.");
            Read(properties[key]);
        }
    }

    template <class T>
    void Read(std::vector<T>& entries) {
        // The count is checked before anything is allocated, so a short packet cannot ask for more
        // than kMaxEntries elements.
        entries.resize(Count(kMaxEntries));
        for (T& entry : entries) Read(entry);
    }

    template <class... Ts>
    void Read(std::variant<Ts...>& variant) {
        // The fold below counts through the alternatives and creates and reads just the one whose
        // position equals this: with 1 chosen out of three, the second.
        const std::size_t chosen = Choice(sizeof...(Ts));
        std::size_t index = 0;
        ((index++ == chosen ? Read(variant.template emplace<Ts>()) : void()), ...);
    }

    template <class T>
        requires std::is_enum_v<T>
    void Read(T& choice) {
        // Last must name the highest enumerator, and the values must run from 0 without gaps, or a
        // number without a name would pass.
        choice = static_cast<T>(Choice(static_cast<std::size_t>(T::Last) + 1));
    }

    template <Record T>
    void Read(T& record) {
        std::apply([&](auto&... fields) { (Read(fields), ...); }, T::Fields(record));
    }

private:
    // Returns a view into the packet, not a copy, so the packet's memory must outlive the reader.
    std::span<const std::uint8_t> Take(std::size_t count) {
        Require(count <= rest.size(), "The packet ends early.");
        const auto taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    template <class T>
    T Raw() {
        T number;
        // Copied because a number may start at any offset in the packet, where reading it through
        // a cast pointer could be misaligned.
        std::memcpy(&number, Take(sizeof(T)).data(), sizeof(T));
        return number;
    }

    std::size_t Choice(std::size_t choices) {
        const std::size_t chosen = Raw<std::uint8_t>();
        Require(chosen < choices, "A type or choice is unknown.");
        return chosen;
    }

    std::size_t Count(std::size_t limit) {
        const std::size_t count = Raw<std::uint16_t>();
        Require(count <= limit, "A text or list is too long.");
        return count;
    }

    std::span<const std::uint8_t> rest;
    int depth = 0;
};

template <class Message>
Bytes EncodePacket(const Message& message) {
    constexpr std::size_t kUsualPacketBytes = 128;
    Writer writer;
    writer.bytes.reserve(kUsualPacketBytes);
    writer.Write(message);
    Require(writer.bytes.size() <= kMaxPacketBytes, "The packet is too large.");
    // A member of a local is not moved on return by itself; without the move the bytes would be
    // copied.
    return std::move(writer.bytes);
}

template <class Message>
Message DecodePacket(std::span<const std::uint8_t> packet) {
    Require(packet.size() <= kMaxPacketBytes, "The packet is too large.");
    Reader reader(packet);
    Message message;
    reader.Read(message);
    // Leftover bytes mean that the two sides disagree about the format, even if all fields were
    // read.
    Require(reader.AtEnd(), "The packet goes on after its message.");
    return message;
}

}  // namespace

Bytes Encode(const ClientMessage& message) {
    return EncodePacket(message);
}

Bytes Encode(const ServerMessage& message) {
    return EncodePacket(message);
}

ClientMessage DecodeClientMessage(std::span<const std::uint8_t> packet) {
    return DecodePacket<ClientMessage>(packet);
}

ServerMessage DecodeServerMessage(std::span<const std::uint8_t> packet) {
    return DecodePacket<ServerMessage>(packet);
}

}  // namespace zt::wire
