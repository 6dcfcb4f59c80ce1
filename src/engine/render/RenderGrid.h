#pragma once

#include <map>
#include <optional>

#include "engine/render/Renderer.h"

namespace zt {

struct GridBlock;
using GridKey = std::array<int, 3>;

struct GridCell {
    struct Entry {
        Renderer* renderer = nullptr;
        DrawBounds bounds;
    };

    std::vector<Entry> entries;
    DrawBounds bounds;
    GridBlock* block = nullptr;
    GridKey key{};
    /// An entry has come, gone or changed its bounds since the last refit.
    bool changed = false;
};

/// A cube of cells, so that a distant wing is passed over in one test.
struct GridBlock {
    std::map<GridKey, GridCell> cells;
    DrawBounds bounds;
    bool changed = false;

    /// Drops empty cells and brings the bounds of the changed ones up to date.
    void Refit();
};

/// The enabled renderers, filed by where their centres lie.
class RenderGrid {
public:
    static RenderGrid& Instance();

    /// It is filed, or filed anew, before the next drawing.
    void Touch(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// What the camera may see, roughly from near to far.
    std::vector<Renderer*> Cull(const Camera& camera);
    /// Every renderer whose bounds the frustum touches, walls or no walls.
    std::vector<Renderer*> InFrustum(const Frustum& frustum);
    /// Whether the camera's latest drawing kept it.
    bool WasDrawn(const Renderer& renderer, const Camera& camera) const;
    /// The pass of the camera's drawing in this frame or the one before, if it drew in either.
    std::optional<std::uint64_t> RecentDrawing(const Camera& camera) const;
    /// Every renderer that the camera's latest drawing kept and that is still enabled.
    std::vector<Renderer*> Kept(const Camera& camera) const;
    /// Lets what stands near the eye prefetch its pictures, each time the eye enters another cell.
    void Foresee(Vec3 eye);
    /// The next drawing foresees from wherever the eye is, since a new scene stands round it.
    void ForeseeAnew() {
        foreseenFrom.reset();
        rehearsed = false;
    }
    /// Every renderer that the eye would foresee from here, once after `ForeseeAnew`, and none after that.
    std::vector<Renderer*> TakeRehearsal(Vec3 eye);

private:
    struct Drawing {
        std::uint64_t pass = 0;
        int frame = 0;
        Refs<Renderer> kept;
    };

    void FileWaiting();
    /// Whether it could stay in its cell, with its bounds brought up to date there.
    static bool Refile(Renderer& renderer, const DrawBounds& bounds);

    std::map<GridKey, GridBlock> blocks;
    Refs<Renderer> waiting;
    /// One has left its cell since the last filing.
    bool refitDue = false;
    size_t purgeAt = 0;
    std::optional<GridKey> foreseenFrom;
    bool rehearsed = false;
    std::uint64_t passes = 0;
    std::map<const Camera*, Drawing> drawings;
};

}  // namespace zt
