#pragma once

#include <span>

#include "wire/Messages.h"

namespace zt::wire {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kMaxPacketBytes = 64 * 1024;
constexpr std::size_t kMaxTextBytes = 32 * 1024;
constexpr std::size_t kMaxEntries = 64;  ///< Of a list or a property table.
constexpr int kMaxValueDepth = 4;

/// All four throw `WireError` for what breaks a limit above or holds a number that is not finite, so whatever encodes
/// also decodes. The decoders accept any bytes.
Bytes Encode(const ClientMessage& message);
Bytes Encode(const ServerMessage& message);
ClientMessage DecodeClientMessage(std::span<const std::uint8_t> packet);
ServerMessage DecodeServerMessage(std::span<const std::uint8_t> packet);

}  // namespace zt::wire
