#pragma once

#include <map>

#include "engine/render/Renderer.h"

namespace zt {

struct GridCell {
    struct Entry {
        Renderer* renderer = nullptr;
        DrawBounds bounds;
    };

    std::vector<Entry> entries;
    DrawBounds bounds;
    bool boundsStale = false;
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

private:
    void FileWaiting();

    std::map<std::array<int, 3>, GridCell> cells;
    Refs<Renderer> waiting;
    size_t purgeAt = 0;
};

}  // namespace zt
