/*
 * Checks that a packet decodes to the value it was made from, and that oversized values, NaN, deep
 * nesting and wrong lengths throw WireError.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "wire/Codec.h"

namespace zt::wire {
namespace {

Bytes PacketWith(Value payload) {
    return Encode(ServerMessage(Delivery{2, {"call", 0, std::move(payload)}}));
}

TEST(WireCodec, EveryKindOfValueComesBackAndNoOtherLengthDecodes) {
    const Value payload = List{Value(), true, -7, 0.5f, "text", Float3{1, 2, 3}, List{1, 2}};
    Bytes packet = PacketWith(payload);
    EXPECT_EQ(std::get<Delivery>(DecodeServerMessage(packet)).content.payload, payload);
    for (std::size_t size = 0; size < packet.size(); ++size) {
        EXPECT_THROW(DecodeServerMessage(std::span(packet).first(size)), WireError) << size;
    }
    packet.push_back(0);
    EXPECT_THROW(DecodeServerMessage(packet), WireError);
}

TEST(WireCodec, ValuesAreBounded) {
    const std::string longest(kMaxTextBytes, 'x');
    // The last list holds two texts that are each within the limit but are refused together.
    for (const Value& value : List{NAN, longest + "x", List(kMaxEntries + 1), List{longest, longest}}) {
        EXPECT_THROW(PacketWith(value), WireError);
    }
    constexpr std::uint8_t kListTag = 6;
    Bytes nested = PacketWith({});
    // The empty value is the packet's last byte; each turn puts one more list of one entry (count
    // 1, 0) directly round it.
    for (int depth = 0; depth < 10'000; ++depth) nested.insert(nested.end() - 1, {kListTag, 1, 0});
    EXPECT_THROW(DecodeServerMessage(nested), WireError);
}

}  // namespace
}  // namespace zt::wire
