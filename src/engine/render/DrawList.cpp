/*
 * Splits quads into triangles in one vertex list, and starts a batch only where picture or clip
 * differs from the last, so drawing order is kept.
 */
#include "engine/render/DrawList.h"

namespace zt {

void DrawList::AddQuad(const PictureRef& picture, const std::array<Vertex, 4>& corners, Clip clip) {
    if (batches.empty() || batches.back().picture != picture || batches.back().clip != clip) {
        batches.push_back({picture, clip, 0});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[corner]);
    batches.back().vertexCount += 6;
}

}  // namespace zt
