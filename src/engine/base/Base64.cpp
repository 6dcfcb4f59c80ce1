/*
 * Converts between bytes and Base64 text by passing them through a small bit buffer, in which
 * count tells how many of the low bits are still waiting.
 */
#include "engine/base/Base64.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace zt {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) text += kDigits[bits >> (count - 6) & 63];
    }
    // One or two bits short of nothing are not dropped: a single last byte leaves 2 bits, which
    // are filled up with four zeros to make a digit.
    if (count > 0) text += kDigits[bits << (6 - count) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string Base64Decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    // Cuts the padding off the end; an equals sign further in is an error. Text of nothing but
    // padding becomes empty, as npos + 1 is 0.
    for (const char digit : text.substr(0, text.find_last_not_of("= \t\r\n") + 1)) {
        if (Trim({&digit, 1}).empty()) continue;
        const size_t value = kDigits.find(digit);
        if (value == std::string_view::npos) throw Error("The text is not Base64.");
        bits = bits << 6 | static_cast<unsigned>(value);
        count += 6;
        if (count < 8) continue;
        count -= 8;
        bytes += static_cast<char>(bits >> count);
    }
    return bytes;
}

}  // namespace zt
