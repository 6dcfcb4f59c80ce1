#include "engine/render/Picture.h"

#include <array>
#include <bit>
#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include <epoxy/gl.h>
#include <malloc.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <sys/mman.h>

#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Workers.h"
#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "engine/render/StorageMaker.h"
#include "engine/scene/Time.h"

namespace zt {
namespace {

constexpr size_t kChannels = 4;

bool patient = false;
bool rehearsing = false;
bool glances = false;
bool drawingWhole = false;
/// The longest side of a glance: at a distance, where a picture is mostly first seen, about the level that the driver
/// would draw of it anyway.
constexpr int kGlanceSide = 16;

/// Those whose decoding was started and whose pixels have not been taken yet. It outlives `loaded`.
std::set<Picture*> decoded;
/// Enough for the walls, floors and props of a few rooms: further ones are decoded as the eye comes nearer.
constexpr size_t kForesightBudget = size_t{6} << 20;
/// What the pictures asked for in this round of foresight take decoded, but for those that have their texture.
size_t foreseenBytes = 0;
/// Those that hold a texture or pixels that they could decode again.
std::set<Picture*> held;
int foresight = 0;

/// A texture that was neither drawn for this long nor foreseen is let go: long enough for every frame of a figure's
/// walk to come round again without being decoded anew.
constexpr double kIdleSeconds = 2;
/// A large one, as a figure's frame, goes sooner: a figure that turns shows a dozen of them in a second or two, each of
/// a few MiB, and one shown again soon after finds a spare texture of its size to be copied into.
constexpr double kLargeIdleSeconds = 0.5;
constexpr size_t kLarge = size_t{1} << 20;
/// What a frame copies into textures while glancing, a few tenths of a millisecond: the driver's storage for a
/// figure's frame is fresh memory, which costs it a millisecond or two to fill at once, and a room coming into view
/// brings a dozen walls and floors. A large picture is copied a part a frame, and one that has a glance shows it a
/// frame longer once the frame has copied this much.
constexpr size_t kCopiedAFrame = size_t{512} << 10;
size_t copiedInFrame = 0;

/// The textures of pictures let go of, kept for the next picture of the same size: making a texture's storage costs
/// the software driver a millisecond or two for a figure's frame, all in the frame that first draws it, while copying
/// the pixels into storage that exists costs a tenth of that. Figures' frames and the HUD's large pictures come in a
/// few sizes, and show again soon after they were let go of.
struct Spare {
    int width = 0;
    int height = 0;
    size_t bytes = 0;
    GLuint texture = 0;
};
std::deque<Spare> spares;
size_t spareBytes = 0;
/// Two of the largest figures' frames.
constexpr size_t kSpareBudget = size_t{5} << 20;

void DeleteOldestSpare() {
    glDeleteTextures(1, &spares.front().texture);
    spareBytes -= spares.front().bytes;
    spares.pop_front();
}

bool StoresWhole() {
    static const bool whole = epoxy_has_gl_extension("GL_ARB_texture_storage");
    return whole;
}

/// Only storage that was made whole can be copied into level by level.
void KeepSpare(int width, int height, size_t bytes, GLuint texture) {
    if (bytes > kSpareBudget || !StoresWhole()) return glDeleteTextures(1, &texture);
    while (spareBytes + bytes > kSpareBudget) DeleteOldestSpare();
    spares.push_back({width, height, bytes, texture});
    spareBytes += bytes;
}

/// A texture with whole mipmapped storage of that size, or none.
GLuint TakeSpare(int width, int height) {
    const auto found = std::ranges::find_if(
        spares, [&](const Spare& spare) { return spare.width == width && spare.height == height; });
    if (found == spares.end()) return 0;
    const GLuint texture = found->texture;
    spareBytes -= found->bytes;
    spares.erase(found);
    return texture;
}

/// Blocks from this size on are mapped: a picture's pixels are a few hundred KiB or more, while its glance's are
/// about a KiB.
constexpr size_t kMapped = size_t{128} << 10;
/// How often the allocator is trimmed at most, in seconds.
constexpr double kTrimSeconds = 2;

}  // namespace

void* TakePixelMemory(size_t bytes) {
    if (bytes < kMapped) return ::operator new(bytes);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return memory;
}

void GivePixelMemoryBack(void* memory, size_t bytes) {
    if (bytes < kMapped) return ::operator delete(memory);
    munmap(memory, bytes);
}

namespace {

/// Built pictures, by name.
std::map<std::string, std::shared_ptr<Picture>, std::less<>> loaded;

std::string FileOf(std::string_view name) {
    return format("pictures/{}.png", name);
}

const stbi_uc* BytesOf(const std::string& file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

std::shared_ptr<Picture> Measure(std::string name, const std::string& file, int longestSide) {
    const bool known = file.starts_with("\x89PNG") || file.starts_with("\xFF\xD8");
    int width = 0, height = 0;
    if (!known || !stbi_info_from_memory(BytesOf(file), static_cast<int>(file.size()), &width, &height, nullptr)) {
        throw Error(format("\"{}\" is not a PNG or JPEG picture", name));
    }
    if (std::max(width, height) > longestSide) throw Error(format("the picture \"{}\" is too large", name));
    return std::make_shared<Picture>(std::move(name), width, height);
}

/// Whether any pixel may be less than opaque: a PNG may give grey or RGB pixels a transparent colour.
bool HasAlpha(const std::string& file) {
    int channels = 0;
    stbi_info_from_memory(BytesOf(file), static_cast<int>(file.size()), nullptr, nullptr, &channels);
    return channels == 2 || channels == 4 || file.find("tRNS") != std::string::npos;
}

/// What a picture of so many bytes takes with its smaller levels, with a little to spare.
size_t WithLevels(size_t bytes) {
    return bytes * 4 / 3 + 4 * kChannels;
}

/// RGBA, bottom row first, in a vector with room for `room` bytes, so that what is added later is not copied.
PixelBytes Unpack(const std::string& file, size_t room = 0) {
    int width = 0, height = 0;
    stbi_set_flip_vertically_on_load_thread(1);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(BytesOf(file), static_cast<int>(file.size()), &width, &height, nullptr, kChannels),
        stbi_image_free);
    if (!pixels) throw Error(format("a picture is damaged: {}", stbi_failure_reason()));
    const size_t bytes = kChannels * width * height;
    PixelBytes unpacked;
    unpacked.reserve(std::max(bytes, room));
    unpacked.assign(pixels.get(), pixels.get() + bytes);
    return unpacked;
}

/// Premultiplied colours filter without dark fringes.
Picture::Coverage Premultiply(PixelBytes& pixels) {
    size_t solid = 0, partial = 0;
    for (size_t at = 0; at < pixels.size(); at += kChannels) {
        const int alpha = pixels[at + 3];
        solid += alpha >= 250;
        partial += alpha > 5 && alpha < 250;
        if (alpha == 255) continue;
        for (size_t channel = 0; channel < 3; ++channel) pixels[at + channel] = pixels[at + channel] * alpha / 255;
    }
    if (solid * kChannels == pixels.size()) return Picture::Coverage::Opaque;
    constexpr size_t kSolidPerSoftEdge = 10;  // more partial pixels than that are not just smooth edges
    return partial * kSolidPerSoftEdge < solid ? Picture::Coverage::Cutout : Picture::Coverage::Translucent;
}

void SetFiltering(bool mipmapped) {
    // The software driver picks one level for a whole triangle, so with a single level each tile of a wall seen aslant
    // would be sharp or blurred on its own, and its stripes would jump at the seams. Blending two levels hides that;
    // taking the nearest texel of each costs no more than filtering one.
    const bool cheap = Display::IsSoftware();
    const GLint mipFilter = cheap ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? mipFilter : GL_LINEAR);
    if (mipmapped && !cheap && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
    }
}

/// Appends each smaller level, each square of four averaged, down to one pixel. The software driver's own way costs a
/// shader and a frame's delay.
void AddLevels(PixelBytes& pixels, int width, int height) {
    pixels.reserve(WithLevels(pixels.size()));
    for (size_t level = 0; width * height > 1;) {
        const size_t row = kChannels * width;
        const size_t right = width > 1 ? kChannels : 0, above = height > 1 ? row : 0;
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        const size_t next = pixels.size();
        pixels.resize(next + kChannels * width * height);
        uint8_t* out = pixels.data() + next;
        for (int y = 0; y < height; ++y) {
            const uint8_t* in = pixels.data() + level + 2 * row * y;
            for (int x = 0; x < width; ++x, in += kChannels) {
                for (size_t channel = 0; channel < kChannels; ++channel, ++in) {
                    *out++ = (in[0] + in[right] + in[above] + in[above + right] + 2) / 4;
                }
            }
        }
        level = next;
    }
}

/// Given level by level, a large picture cost the software driver milliseconds a level, all in the frame that first
/// drew it. Storage that is made whole at once takes only the copies, and storage that was made before not even that.
void Store(GLenum layout, GLenum channels, int width, int height, int levels, const uint8_t* pixels,
           bool stored = false) {
    const bool whole = StoresWhole();
    if (whole && !stored) glTexStorage2D(GL_TEXTURE_2D, levels, layout, width, height);
    const size_t bytesPerPixel = channels == GL_RED ? 1 : kChannels;
    for (int level = 0; level < levels; ++level) {
        if (whole) {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, channels, GL_UNSIGNED_BYTE, pixels);
        } else {
            glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(layout), width, height, 0, channels, GL_UNSIGNED_BYTE,
                         pixels);
        }
        pixels += bytesPerPixel * width * height;
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
}

/// One channel that stands for all four, as white premultiplied by its opacity: a quarter of the memory of RGBA.
void UploadMask(int width, int height, const uint8_t* opacities) {
    const std::array<GLint, kChannels> red{GL_RED, GL_RED, GL_RED, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, red.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Store(GL_R8, GL_RED, width, height, 1, opacities);
    glPixelStorei(GL_UNPACK_ALIGNMENT, kChannels);
}

/// Rows `from` to `to` of a mask into the bound texture.
void UploadMaskRows(int width, int from, int to, const uint8_t* opacities) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, width, to - from, GL_RED, GL_UNSIGNED_BYTE, opacities + from * width);
    glPixelStorei(GL_UNPACK_ALIGNMENT, kChannels);
}

/// Each drawing in turn. The driver has drawn all but the last one before this, which the frame's end waits for.
std::uint64_t drawing = 1;

/// How far round a pixel its neighbours must be clear too, for a filtered sample there to read clear pixels only.
constexpr int kMargin = 2;

/// Of the pixels whose neighbours this far round are all clear too, the largest rectangle, as left, bottom, right and
/// top in texture coordinates. A filtered sample anywhere in it reads clear pixels only, at the next level down too.
/// It takes a few rows of memory, whatever the size of the picture.
Vec4 FindHole(std::span<const uint8_t> pixels, int width, int height) {
    // For each column, how many rows up to `reached` are clear across the margin round it.
    std::vector<int> across(width), up(width, 0);
    int reached = -1;
    const auto reach = [&](int row) {
        for (; reached < row; ++reached) {
            const uint8_t* line = &pixels[kChannels * static_cast<size_t>(reached + 1) * width];
            for (int x = 0, count = 0; x < width; ++x) across[x] = count = line[kChannels * x + 3] ? 0 : count + 1;
            for (int x = 0; x < width; ++x) {
                const int left = std::max(x - kMargin, 0), right = std::min(x + kMargin, width - 1);
                up[x] = across[right] > right - left ? up[x] + 1 : 0;
            }
        }
    };
    // The largest rectangle of clear ones stands over some row, as the largest under a histogram of their columns.
    std::vector<int> heights(static_cast<size_t>(width) + 1, 0), open;
    int largest = 0;
    Vec4 hole{0};
    for (int y = 0; y < height; ++y) {
        const int bottom = std::max(y - kMargin, 0), top = std::min(y + kMargin, height - 1);
        reach(top);
        for (int x = 0; x < width; ++x) heights[x] = up[x] > top - bottom ? heights[x] + 1 : 0;
        open.clear();
        for (int x = 0; x <= width; ++x) {
            while (!open.empty() && heights[open.back()] >= heights[x]) {
                const int tall = heights[open.back()];
                open.pop_back();
                const int left = open.empty() ? 0 : open.back() + 1;
                if (tall * (x - left) <= largest) continue;
                largest = tall * (x - left);
                hole = Vec4(left, y + 1 - tall, x, y + 1) / Vec4(width, height, width, height);
            }
            open.push_back(x);
        }
    }
    return hole;
}

/// The smallest rectangle outside which every pixel and its neighbours are clear, as left, bottom, right and top in
/// texture coordinates.
Vec4 FindBounds(std::span<const uint8_t> pixels, int width, int height) {
    glm::ivec2 low{width, height}, high{-1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[kChannels * (static_cast<size_t>(y) * width + x) + 3] == 0) continue;
            low = glm::min(low, glm::ivec2(x, y));
            high = glm::max(high, glm::ivec2(x, y));
        }
    }
    const glm::ivec2 size{width, height};
    return Vec4(glm::max(low - kMargin, 0), glm::min(high + 1 + kMargin, size)) / Vec4(size, size);
}

/// The software driver makes its code for a picture's texture by whether each side is a power of two, and whether it
/// has smaller levels, so a tiny one of each kind stands in for the real ones.
GLuint StandIn(int width, int height) {
    static std::map<std::pair<bool, bool>, GLuint> standIns;
    const auto side = [](int length) { return std::has_single_bit(static_cast<unsigned>(length)) ? 2 : 3; };
    GLuint& texture = standIns[{side(width) == 2, side(height) == 2}];
    if (texture != 0) return texture;
    PixelBytes clear(kChannels * side(width) * side(height));
    AddLevels(clear, side(width), side(height));
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    SetFiltering(true);
    Store(GL_RGBA8, GL_RGBA, side(width), side(height), Gl::LevelCount(side(width), side(height)), clear.data());
    return texture;
}

/// Where in a picture's levels its glance begins, and the glance's size.
struct GlanceLevel {
    size_t offset = 0;
    int width = 0;
    int height = 0;
};

GlanceLevel GlanceOf(int width, int height) {
    GlanceLevel level{0, width, height};
    while (std::max(level.width, level.height) > kGlanceSide) {
        level.offset += kChannels * level.width * level.height;
        level.width = std::max(level.width / 2, 1);
        level.height = std::max(level.height / 2, 1);
    }
    return level;
}

bool IsDone(const std::future<Picture::Pixels>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Handing a large picture's pixels back costs a good part of a millisecond, so a worker does that.
void FreeAside(PixelBytes& pixels) {
    if (pixels.capacity() >= kLarge) Workers::Post([gone = std::make_shared<PixelBytes>(std::move(pixels))] {});
    pixels = PixelBytes();
}

/// All that the texture needs of a file.
Picture::Pixels Develop(const std::string& file, int width, int height) {
    // The smaller levels would otherwise copy the whole picture, on a worker that decodes another beside it.
    Picture::Pixels developed{Unpack(file, WithLevels(kChannels * width * height))};
    developed.levels.resize(kChannels * width * height);
    developed.coverage = Premultiply(developed.levels);
    if (developed.coverage == Picture::Coverage::Cutout) {
        developed.hole = FindHole(developed.levels, width, height);
        developed.bounds = FindBounds(developed.levels, width, height);
    }
    AddLevels(developed.levels, width, height);
    return developed;
}

}  // namespace

std::shared_ptr<Picture> Picture::Load(std::string_view name) {
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    if (!Content::Exists(FileOf(name))) throw Error(format("there is no picture \"{}\"", name));
    constexpr int kLongestBuiltSide = 4096;
    const std::string file = Content::Read(FileOf(name));
    auto picture = Measure(std::string(name), file, kLongestBuiltSide);
    // The walls and floors that hide the rooms behind them are asked for their coverage before they are drawn, and
    // most of them have no alpha to decode it from.
    if (!HasAlpha(file)) {
        picture->coverage = Coverage::Opaque;
        picture->measured = true;
    }
    // Not of a large one, as a figure's frame, which a sprite shows only once it is decoded.
    if (glances && picture->LevelBytes() < kLarge) {
        // Behind what is decoded ahead, which frames may soon wait for.
        const auto glance = [read = Content::Reader(FileOf(name)), width = picture->width, height = picture->height] {
            Pixels developed = Develop(read(), width, height);
            const auto levels = developed.levels.begin();
            developed.levels.erase(levels, levels + static_cast<ptrdiff_t>(GlanceOf(width, height).offset));
            developed.levels.shrink_to_fit();
            return developed;
        };
        picture->glancing = Workers::Run(glance, true);
    }
    return loaded[std::string(name)] = std::move(picture);
}

std::shared_ptr<Picture> Picture::Decode(std::string name, std::string bytes, int longestSide) {
    auto picture = Measure(std::move(name), bytes, longestSide);
    Pixels developed = Develop(bytes, picture->width, picture->height);
    picture->pixels = std::move(developed.levels);
    picture->TakeMeasures(developed);
    picture->prepared = true;
    picture->bytes = std::move(bytes);
    return picture;
}

std::shared_ptr<Picture> Picture::Blank(int width, int height) {
    auto picture = std::make_shared<Picture>("", width, height);
    picture->blank = picture->prepared = true;
    picture->pixels.resize(kChannels * width * height);
    return picture;
}

std::shared_ptr<Picture> Picture::Mask(int width, int height) {
    auto picture = std::make_shared<Picture>("", width, height);
    picture->blank = picture->prepared = picture->mask = true;
    picture->pixels.resize(static_cast<size_t>(width) * height);
    return picture;
}

void Picture::ReleaseUnused() {
    std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
    // What the scene has drawn in its first frame stays, and the rest is made again if it is ever drawn.
    LetGoOfUndrawn(Time::UnscaledNow(), 0);
    // The driver may still draw from what the scene before drew last, and a new scene has pictures of its own.
    while (!spares.empty()) DeleteOldestSpare();
}

const std::shared_ptr<Picture>& Picture::White() {
    static const std::shared_ptr<Picture> white = [] {
        auto picture = Blank(1, 1);
        picture->pixels.assign(kChannels, 255);
        picture->coverage = Coverage::Opaque;
        return picture;
    }();
    return white;
}

Picture::~Picture() {
    Undecoded();
    held.erase(this);
    if (!Display::IsOpen()) return;
    for (const unsigned made : {texture, glance, formerMask}) {
        if (made != 0) glDeleteTextures(1, &made);
    }
}

void Picture::WriteAlpha(int x, int y, int columns, int rows, std::span<const uint8_t> opacities) {
    const bool fits = x >= 0 && y >= 0 && x + columns <= width && y + rows <= height;
    if (!mask || !fits || std::ssize(opacities) < ptrdiff_t{columns} * rows) {
        throw Error("A picture was written outside its pixels.");
    }
    for (int row = 0; row < rows; ++row) {
        std::copy_n(&opacities[static_cast<size_t>(row) * columns], columns, &pixels[(y + row) * width + x]);
    }
    const auto stale = [&](int& from, int& to) {
        from = from < to ? std::min(from, y) : y;
        to = std::max(to, y + rows);
    };
    stale(staleFrom, staleTo);
    stale(formerStaleFrom, formerStaleTo);
}

std::string Picture::Encoded() const {
    return bytes.empty() ? Content::Read(FileOf(name)) : bytes;
}

std::string Picture::ToPng() const {
    return EncodePng(Unpack(Encoded()), width, height);
}

size_t Picture::LevelBytes() const {
    return Gl::StorageBytes(width, height);
}

void Picture::StartDecoding() {
    if (prepared || decoding.valid()) return;
    // The worker reads the file as well, so that foreseeing a few hundred pictures costs the frame little.
    decoding = Workers::Run([read = bytes.empty() ? Content::Reader(FileOf(name)) : [file = bytes] { return file; },
                             width = width, height = height] { return Develop(read(), width, height); });
    decoded.insert(this);
}

void Picture::Undecoded() {
    decoded.erase(this);
}

void Picture::Prefetch() {
    if (foreseenIn == foresight) return;
    // Those asked for first fill the budget, and what was decoded for one asked for later is dropped: the eye may
    // walk past a room that it never looks into, whose pictures would otherwise keep the budget from those it sees.
    if (!prepared) {
        if (foreseenBytes + LevelBytes() > kForesightBudget) return;
        foreseenBytes += LevelBytes();
    }
    foreseenIn = foresight;
    StartDecoding();
    OrderStorage();
}

void Picture::BeginForesight() {
    ++foresight;
    foreseenBytes = 0;
}

void Picture::EndForesight() {
    // Their pixels go on the worker, as large ones do (`FreeAside`).
    auto dropped = std::make_shared<std::vector<std::future<Pixels>>>();
    std::erase_if(decoded, [&](Picture* picture) {
        if (picture->foreseenIn == foresight) return false;
        dropped->push_back(std::move(picture->decoding));
        return true;
    });
    // Pictures come and go by the hundred as the eye walks on, and what the driver's textures leave between the
    // allocator's blocks would stay counted against the game. Handing it back holds up every thread that allocates
    // meanwhile for two or three milliseconds, so it is done now and then.
    static double trimmedAt = -kTrimSeconds;
    const double now = Time::UnscaledNow();
    const bool trim = now - trimmedAt >= kTrimSeconds;
    if (trim) trimmedAt = now;
    Workers::Post([dropped = std::move(dropped), trim]() mutable {
        dropped.reset();
        if (trim) malloc_trim(0);
    });
}

void Picture::EndFrame() {
    LetGoOfUndrawn(Time::UnscaledNow(), 1);
    copiedInFrame = 0;
    ++drawing;
}

void Picture::LetGoOfUndrawn(double now, double idleness) {
    std::erase_if(held, [now, idleness](Picture* picture) {
        // Pixels that no texture was made of were decoded for their coverage, which outlasts them, and are decoded
        // ahead again if the eye still comes near.
        const bool foreseen = picture->foreseenIn == foresight && picture->texture != 0;
        const double idle = picture->LevelBytes() >= kLarge ? kLargeIdleSeconds : kIdleSeconds;
        if (foreseen || picture->drawnAt >= now - idle * idleness) return false;
        picture->LetGo();
        return true;
    });
}

bool Picture::IsReady() {
    if (patient || rehearsing) return true;
    if (!prepared) {
        StartDecoding();
        OrderStorage();
        if (!IsDone(decoding)) return false;
        if (!CopiesInParts()) return true;
        Prepare();
    }
    if (texture == 0 && CopiesInParts()) {
        OrderStorage();
        const GLuint stored = TakeStored();
        // Storage on its way is waited for: made here, it would hold up the frame by a millisecond or more.
        if (stored == 0 && storageOrdered && StorageMaker::IsMaking(width, height)) return false;
        if (!BindNewTexture(stored))
            glTexStorage2D(GL_TEXTURE_2D, Gl::LevelCount(width, height), GL_RGBA8, width, height);
        copying = true;
        copied = 0;
    }
    return !copying || CopyPart(kCopiedAFrame - std::min(copiedInFrame, kCopiedAFrame));
}

GLuint Picture::TakeStored() {
    if (blank || !StoresWhole()) return 0;
    const GLuint spare = TakeSpare(width, height);
    return spare != 0 || !StoresAhead() ? spare : StorageMaker::Take(width, height);
}

bool Picture::BindNewTexture(GLuint stored) {
    texture = stored;
    storageOrdered = false;
    if (texture == 0) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    SetFiltering(!blank);
    return stored != 0;
}

void Picture::OrderStorage() {
    if (storageOrdered || texture != 0 || !StoresAhead()) return;
    storageOrdered = StorageMaker::Order(width, height);
}

bool Picture::StoresAhead() const {
    return glances && !drawingWhole && !blank && StoresWhole() && Display::IsOpen();
}

bool Picture::CopiesInParts() const {
    return StoresAhead() && LevelBytes() >= kLarge;
}

bool Picture::CopyPart(size_t budget) {
    glBindTexture(GL_TEXTURE_2D, texture);
    size_t begins = 0;  // of the level in `pixels`
    for (int level = 0, columns = width, rows = height; copied < pixels.size(); ++level) {
        const size_t row = kChannels * columns, ends = begins + row * rows;
        if (copied < ends) {
            if (budget == 0) return false;
            const int from = static_cast<int>((copied - begins) / row);
            const int count =
                static_cast<int>(std::min(static_cast<size_t>(rows - from), std::max(budget / row, size_t{1})));
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, from, columns, count, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.data() + copied);
            copied += row * count;
            copiedInFrame += row * count;
            budget -= std::min(budget, row * count);
            if (copied < ends) return false;
        }
        begins = ends;
        columns = std::max(columns / 2, 1);
        rows = std::max(rows / 2, 1);
    }
    copying = false;
    FreeAside(pixels);
    held.insert(this);
    return true;
}

void Picture::SetPatient(bool value) {
    patient = value;
}

void Picture::SetGlancing(bool value) {
    glances = value;
}

void Picture::SetDrawingWhole(bool value) {
    drawingWhole = value;
}

bool Picture::HasGlance() {
    if (glance != 0 || !glanceLevels.empty()) return true;
    if (!glancing.valid() || !IsDone(glancing)) return false;
    try {
        Pixels developed = glancing.get();
        glanceLevels = std::move(developed.levels);
        if (!measured) TakeMeasures(developed);
    } catch (const std::exception&) {
        // Its own decoding will say what is wrong with it.
        return false;
    }
    return true;
}

bool Picture::ShowsGlance() {
    if (!glances || patient || drawingWhole || !HasGlance()) return false;
    if (copiedInFrame >= kCopiedAFrame) return true;
    if (prepared) return false;
    StartDecoding();
    return !IsDone(decoding);
}

unsigned Picture::GlanceTexture() {
    if (glance != 0) return glance;
    const GlanceLevel level = GlanceOf(width, height);
    glGenTextures(1, &glance);
    glBindTexture(GL_TEXTURE_2D, glance);
    SetFiltering(true);
    Store(GL_RGBA8, GL_RGBA, level.width, level.height, Gl::LevelCount(level.width, level.height), glanceLevels.data());
    glanceLevels = PixelBytes();
    return glance;
}

void Picture::SetRehearsing(bool value) {
    rehearsing = value;
}

void Picture::TakeMeasures(const Pixels& developed) {
    coverage = developed.coverage;
    hole = developed.hole;
    bounds = developed.bounds;
    measured = true;
}

void Picture::Prepare() {
    if (std::exchange(prepared, true)) return;
    Undecoded();
    Pixels developed;
    try {
        developed = decoding.valid() ? decoding.get() : Develop(Encoded(), width, height);
    } catch (const std::exception& error) {
        Log::Exception(error);
        developed.levels.assign(kChannels * width * height, 0);
        AddLevels(developed.levels, width, height);
    }
    pixels = std::move(developed.levels);
    TakeMeasures(developed);
    drawnAt = Time::UnscaledNow();
    held.insert(this);
}

void Picture::LetGo() {
    if (texture != 0 && Display::IsOpen()) KeepSpare(width, height, LevelBytes(), texture);
    texture = 0;
    copying = false;
    storageOrdered = false;
    FreeAside(pixels);
    prepared = false;
}

Picture::Coverage Picture::GetCoverage() {
    if (!measured && rehearsing) return Coverage::Cutout;
    if (!measured && !HasGlance()) Prepare();
    return coverage;
}

unsigned Picture::Texture() {
    if (rehearsing && texture == 0 && !blank) return StandIn(width, height);
    drawnAt = Time::UnscaledNow();
    if (texture == 0 && ShowsGlance()) return GlanceTexture();
    if (copying) {
        CopyPart(SIZE_MAX);
    } else if (texture == 0) {
        Prepare();
        const bool stored = BindNewTexture(TakeStored());
        if (mask) {
            UploadMask(width, height, pixels.data());
        } else {
            Store(GL_RGBA8, GL_RGBA, width, height, blank ? 1 : Gl::LevelCount(width, height), pixels.data(), stored);
        }
        copiedInFrame += pixels.size();
        if (!blank) {
            FreeAside(pixels);
            held.insert(this);
        }
    } else if (staleFrom < staleTo) {
        RenewMask();
    }
    staleFrom = staleTo = 0;
    boundIn = drawing;
    return texture;
}

void Picture::RenewMask() {
    // Writing into a texture that the driver still draws from would wait until it has drawn it. The one before the
    // last change is free once it was last drawn from two drawings ago, and takes only the rows written since; a new
    // one takes every row, as a font's page does the first time it gains letters.
    std::swap(texture, formerMask);
    std::swap(boundIn, formerBoundIn);
    std::swap(staleFrom, formerStaleFrom);
    std::swap(staleTo, formerStaleTo);
    if (texture != 0 && boundIn + 2 <= drawing) {
        glBindTexture(GL_TEXTURE_2D, texture);
        UploadMaskRows(width, staleFrom, staleTo, pixels.data());
        return;
    }
    if (texture != 0) glDeleteTextures(1, &texture);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    SetFiltering(false);
    UploadMask(width, height, pixels.data());
}

std::string EncodePng(std::span<const uint8_t> pixels, int width, int height) {
    std::string file;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(append, &file, width, height, kChannels, pixels.data(), 0);
    return file;
}

}  // namespace zt
