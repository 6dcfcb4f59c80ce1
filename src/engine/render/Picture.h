#pragma once

#include <cstdint>
#include <future>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/AssetRef.h"

namespace zt {

void* TakePixelMemory(size_t bytes);
void GivePixelMemoryBack(void* memory, size_t bytes);

/// Memory for pixels. A large block is mapped from the system and goes straight back to it when freed: in the
/// allocator's blocks, what pictures that come and go by the hundred leave between them would stay counted against the
/// game until it was trimmed, and trimming holds up every thread that allocates meanwhile.
template <class T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>& /*other*/) {}
    T* allocate(size_t count) { return static_cast<T*>(TakePixelMemory(count * sizeof(T))); }
    void deallocate(T* memory, size_t count) { GivePixelMemoryBack(memory, count * sizeof(T)); }
    bool operator==(const PixelAllocator& /*other*/) const = default;
};
using PixelBytes = std::vector<uint8_t, PixelAllocator<uint8_t>>;

/// An image. Its size is known without a GL context; its pixels are decoded and uploaded when it is first drawn, or
/// decoded on a worker once something asks whether it `IsReady`. Texture coordinates run from (0, 0) at the bottom left
/// to (1, 1).
class Picture {
public:
    enum class Coverage { Opaque, Cutout, Translucent };

    /// A built picture, such as "items/apple".
    static std::shared_ptr<Picture> Load(std::string_view name);
    /// From PNG or JPEG bytes of any origin. Throws `Error` for other bytes, or a side longer than `longestSide`.
    static std::shared_ptr<Picture> Decode(std::string name, std::string bytes, int longestSide = 4096);
    /// A clear picture for a camera to draw into. It has no mipmaps.
    static std::shared_ptr<Picture> Blank(int width, int height);
    /// A clear picture to `WriteAlpha` into, which keeps one byte a pixel. It has no mipmaps.
    static std::shared_ptr<Picture> Mask(int width, int height);
    static const std::shared_ptr<Picture>& White();
    /// Forgets the built pictures that nothing else holds, as a scene that is gone leaves them, and the textures of
    /// those that it alone drew.
    static void ReleaseUnused();

    Picture(std::string name, int width, int height) : name(std::move(name)), width(width), height(height) {}
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }

    /// Fills a rectangle of a mask with white of the given opacities, bottom row first.
    void WriteAlpha(int x, int y, int columns, int rows, std::span<const uint8_t> opacities);
    /// Of a built or decoded picture.
    std::string ToPng() const;

    // The renderer's side.

    /// Starts decoding it on a worker, unless that is done or under way, or what was asked for before it in this
    /// round of foresight already fills the budget of what is decoded ahead.
    void Prefetch();
    /// Begins a round of `Prefetch` calls for what may be drawn from a new place.
    static void BeginForesight();
    /// Drops the pixels decoded for the pictures that were not asked for again since `BeginForesight`, or found no
    /// room in the budget, and not yet drawn: a place that the eye has left may hold many of them, and they would wait
    /// for ever.
    static void EndForesight();
    /// Once a frame, at its end. Lets go of the textures that were not drawn for a while, unless the eye is near enough
    /// to draw them soon, and of pixels that no texture was made of; what is let go is made again when it is next
    /// drawn. The next frame may copy pixels into textures anew.
    static void EndFrame();
    /// Whether it can be drawn without decoding it first. If not, it is being decoded on a worker from now on. While
    /// glancing, a large one is ready once it is copied into its texture, which each call goes on with by a part.
    bool IsReady();
    /// Whether it holds its texture or its decoded pixels, so that drawing it now costs no decoding.
    bool IsHeld() const { return prepared; }
    /// Whether `IsReady` waits for the decoding instead, as a still picture must. Off at first.
    static void SetPatient(bool patient);
    /// While on, a picture that has no texture yet is drawn with a stand-in of its shape, nothing is decoded, and the
    /// coverage of one that is not known yet is taken to be cut out, so that a scene can be drawn once at its start
    /// without its pictures.
    static void SetRehearsing(bool rehearsing);
    /// While on, each picture under a MiB loaded from then on is decoded once on a worker for a glance of it, a copy of
    /// its levels from the first of 16 pixels or fewer a side down, kept while it lives. One that is to be drawn before
    /// its own pixels are decoded shows its glance until a worker has decoded them, a frame or two later, instead of
    /// the frame waiting a millisecond or two for them; so does one decoded that a frame which has copied enough
    /// into textures leaves for the next. A larger one is copied into its texture by parts in the frames that ask
    /// whether it `IsReady`. The game turns it on; off, or while patient, every frame shows every picture whole.
    static void SetGlancing(bool glancing);
    /// While on, nothing is shown as a glance: for a scene's first view, which would otherwise be all glances.
    static void SetDrawingWhole(bool whole);
    /// Whether its glance has been decoded. What the glance tells of its coverage is taken.
    bool HasGlance();

    Coverage GetCoverage();
    /// The largest rectangle of a cut-out picture whose pixels and their neighbours are all clear, in texture
    /// coordinates as left, bottom, right and top: drawn close, it leaves nothing there. Empty for other pictures, and
    /// known with the coverage.
    Vec4 GetHole() const { return hole; }
    /// The smallest rectangle of a cut-out picture outside which its pixels and their neighbours are all clear, in the
    /// same manner: drawn close, it leaves nothing outside. The whole picture for other pictures.
    Vec4 GetBounds() const { return bounds; }
    /// Needs the GL context.
    unsigned Texture();

    /// Premultiplied RGBA, bottom row first, followed by each smaller level down to one pixel unless blank.
    struct Pixels {
        PixelBytes levels;
        Coverage coverage = Coverage::Translucent;
        Vec4 hole{0};
        Vec4 bounds{0, 0, 1, 1};
    };

private:
    std::string Encoded() const;
    /// The bytes of its `Pixels::levels`.
    size_t LevelBytes() const;
    /// Starts decoding it on a worker, unless that is done or under way.
    void StartDecoding();
    /// Whether it is to be drawn as its glance for now, its own pixels being decoded meanwhile.
    bool ShowsGlance();
    unsigned GlanceTexture();
    /// Takes it off the list of those being decoded, with or without its pixels.
    void Undecoded();
    /// Takes what the pixels tell of its coverage.
    void TakeMeasures(const Pixels& developed);
    void Prepare();
    /// A texture of its size with whole storage, bound to nothing: a spare one, or one made ahead; or 0.
    unsigned TakeStored();
    /// Makes `stored`, or a new texture where it is 0, its own and binds it; tells whether it has its storage.
    bool BindNewTexture(unsigned stored);
    /// Whether its texture's storage is made ahead, on the thread beside the drawing.
    bool StoresAhead() const;
    /// Whether `IsReady` copies its decoded pixels into its texture a part at a time.
    bool CopiesInParts() const;
    /// Orders its texture's storage, once: when it is foreseen or first asked for, while its pixels are decoded.
    void OrderStorage();
    /// Goes on copying its pixels into its texture, whole rows of each level in turn until at least `budget` bytes are
    /// copied or all; tells whether all are.
    bool CopyPart(size_t budget);
    /// Gives back its texture and pixels, which a built or decoded picture can make again.
    void LetGo();
    /// Brings a mask's texture up to its pixels without waiting for the driver.
    void RenewMask();
    /// Lets go of those that were not foreseen in this round and were not drawn for a while, as long as their kind
    /// waits times `idleness`: with none, of those that were not drawn now.
    static void LetGoOfUndrawn(double now, double idleness);

    std::string name;
    int width;
    int height;
    std::string bytes;  ///< a decoded picture's file; a built one's is read again when needed
    bool blank = false;
    bool mask = false;  ///< white at the opacities of `pixels`, one byte each
    bool prepared = false;
    std::future<Pixels> decoding;
    int foreseenIn = 0;     ///< the last round of foresight that asked for it
    double drawnAt = 0;     ///< when its texture was last bound, or its pixels decoded, by the unscaled clock
    bool measured = false;  ///< whether `coverage` is known, which outlasts the pixels it was found in
    Coverage coverage = Coverage::Translucent;
    Vec4 hole{0};
    Vec4 bounds{0, 0, 1, 1};
    PixelBytes pixels;  ///< its `Pixels::levels`; kept after the upload only when blank
    int staleFrom = 0;  ///< the rows written since the last upload
    int staleTo = 0;
    unsigned texture = 0;
    std::uint64_t boundIn = 0;  ///< the drawing that last bound `texture`
    /// A mask's texture before its last change, to be written into while the driver still draws from `texture`, and
    /// the rows written since it was.
    unsigned formerMask = 0;
    std::uint64_t formerBoundIn = 0;
    int formerStaleFrom = 0;
    int formerStaleTo = 0;
    bool copying = false;  ///< whether `texture` has only the first `copied` bytes of `pixels` yet
    bool storageOrdered = false;
    size_t copied = 0;
    std::future<Pixels> glancing;  ///< its glance, being decoded
    PixelBytes glanceLevels;       ///< its glance, decoded and not yet uploaded
    unsigned glance = 0;
};

using PictureRef = AssetRef<Picture>;

/// RGBA with the bottom row first.
std::string EncodePng(std::span<const uint8_t> pixels, int width, int height);

}  // namespace zt
