/*
 * Draws portraits and landscapes from a number alone and packs them as PNG files. Both painters
 * lay outlined ellipses on a square of pixels, from back to front, since each shape covers what
 * lies under it. The number picks colors and shifts positions through remainders, with no
 * randomness or stored state, so changing a palette or a formula changes pictures that players
 * already know.
 */
#include "server/backend/Paintings.h"

#include <array>
#include <cmath>
#include <cstdint>

#include <zlib.h>

namespace zt::server {
namespace {

using Rgb = std::uint32_t;

// Colors are 0xRRGGBB; the top byte stays unused and is dropped when the pixels are written.
constexpr Rgb kInk = 0x24202b;
constexpr Rgb kGrey = 0xb4b4bc;
constexpr Rgb kPaper = 0xf7f1de;
constexpr Rgb kSunlight = 0xffd23c;
constexpr std::array<Rgb, 7> kBrights = {0xe0453a, 0x3a78d8, 0xf08c2e, 0x46b050, 0x9458c8, 0x2fb8b0, 0xf07cae};
constexpr std::array<Rgb, 4> kSkins = {0xf6d0a8, 0xc98e5c, 0xe8b482, 0x8d5a38};
constexpr std::array<Rgb, 5> kHairs = {0x5a3820, 0xe8c048, 0x38303c, 0xc05020, 0x8a6038};
constexpr std::array<Rgb, 3> kSkies = {0x8fd0f4, 0xffb88c, 0xb8a8ec};
constexpr std::array<Rgb, 3> kHills = {0x9ad46a, 0x5cb454, 0x35884a};

template <std::size_t N>
Rgb Pick(const std::array<Rgb, N>& colors, int number) {
    return colors.at(static_cast<std::size_t>(number) % N);
}

std::string BigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// The length counts the data alone, while the checksum covers the type and the data, as PNG
// demands.
std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return BigEndian(data.size()) + body +
           BigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

/// A square of pixels; y runs down.
class Easel {
public:
    static constexpr int kSize = 128;

    explicit Easel(Rgb background) { pixels.fill(background); }

    /// An ellipse with a dark outline.
    void Blob(int x, int y, int halfWidth, int halfHeight, Rgb color) {
        constexpr int kOutline = 2;
        Ellipse(x, y, halfWidth + kOutline, halfHeight + kOutline, kInk);
        Ellipse(x, y, halfWidth, halfHeight, color);
    }

    // Visits only the pixels of the square, so a shape may hang over its edge or have its center
    // outside. The half sizes are divisors and must not be zero.
    void Ellipse(int x, int y, double halfWidth, double halfHeight, Rgb color) {
        for (int row = 0; row < kSize; ++row) {
            for (int column = 0; column < kSize; ++column) {
                if (std::hypot((column - x) / halfWidth, (row - y) / halfHeight) < 1)
                    pixels.at(row * kSize + column) = color;
            }
        }
    }

    std::string ToPng() const {
        std::string rows;
        for (std::size_t index = 0; index < pixels.size(); ++index) {
            if (index % kSize == 0) rows += '\0';  // No filter.
            // Big-endian order makes the bytes 0, red, green, blue; dropping the first leaves the
            // three that PNG expects.
            rows += BigEndian(pixels.at(index)).substr(1);
        }
        // `size` goes in as the room available and comes back as the bytes used, hence the second
        // resize.
        uLongf size = compressBound(rows.size());
        std::string packed(size, '\0');
        compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
                 rows.size());
        packed.resize(size);
        // Bit depth 8, color type 2 for RGB, then the standard compression, the standard filtering
        // and no interlacing.
        const std::string eightBitRgb = {8, 2, 0, 0, 0};
        return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", BigEndian(kSize) + BigEndian(kSize) + eightBitRgb) +
               Chunk("IDAT", packed) + Chunk("IEND", "");
    }

private:
    std::array<Rgb, std::size_t{kSize} * kSize> pixels{};
};

}  // namespace

std::string PaintPortrait(int number) {
    // Number 8 gives shirt 8 % 7 = 1, hair 8 % 5 = 3 and skin 8 % 4 = 0. Number 0 turns all three
    // grey instead of taking the first colors.
    const auto colorOf = [number](const auto& colors) { return number == 0 ? kGrey : Pick(colors, number); };
    Easel easel(kPaper);
    easel.Blob(64, 132, 46, 34, colorOf(kBrights));  // shirt
    easel.Blob(64, 48, 40, 36, colorOf(kHairs));
    easel.Blob(64, 66, 33, 36, colorOf(kSkins));
    easel.Ellipse(64, 82, 14, 9, kInk);  // a smile: what the next ellipse leaves of this one
    // The dark ellipse reaches down to 91 and this one to 86, so a crescent 5 pixels high stays
    // visible. It must have the skin's color to vanish into the face.
    easel.Ellipse(64, 77, 16, 9, colorOf(kSkins));
    for (const int x : {51, 77}) {
        easel.Blob(x, 60, 6, 7, kPaper);
        // Shifts both pupils by -1, 0 or 1, so faces look left, ahead or right.
        easel.Ellipse(x + number % 3 - 1, 61, 3.5, 4.5, kInk);
    }
    return easel.ToPng();
}

std::string PaintLandscape(int number) {
    Easel easel(Pick(kSkies, number));
    easel.Blob(24 + number % 5 * 20, 30, 14, 14, kSunlight);
    easel.Blob(104 - number % 4 * 24, 46, 20, 7, kPaper);  // cloud
    int depth = 0;
    for (const Rgb hill : kHills) {
        // Each nearer hill is 16 pixels lower, so the ones behind show above it. Number 7 puts the
        // centers at 259 % 128 = 3, then 73, then 15.
        easel.Blob((number * 37 + depth * 70) % Easel::kSize, 118 + depth * 16, 100, 50, hill);
        ++depth;
    }
    for (int flower = 0; flower < 4; ++flower) {
        const int x = 18 + flower * 30;
        // Four steps of 4 pixels, from 104 to 116: number 7 gives 116, 112, 108 and 104.
        const int y = 104 + (number + flower * 3) % 4 * 4;
        easel.Blob(x, y, 5, 5, Pick(kBrights, number + flower));
        easel.Ellipse(x, y, 2.5, 2.5, kSunlight);
    }
    return easel.ToPng();
}

}  // namespace zt::server
