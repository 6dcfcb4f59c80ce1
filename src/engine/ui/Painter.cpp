/*
 * Turns shapes in a widget's canvas units into screen vertices for the draw list. Rectangles go
 * through the quad, which applies the widget's alpha and clip.
 */
#include "engine/ui/Painter.h"

namespace zt {

bool Painter::IsNearView(Vec2 point, float reach) const {
    // The clip is in pixels, so the reach is scaled first; a negative inset grows it.
    return widget.clip.Inset(Vec4(-reach * PixelsPerUnit())).Contains(widget.area.ToScreen(point));
}

void Painter::Quad(const PictureRef& picture, const std::array<Corner, 4>& corners, Color color) const {
    color.a *= widget.alpha;
    if (color.a <= 0) return;
    std::array<DrawList::Vertex, 4> vertices;
    for (size_t index = 0; index < corners.size(); ++index) {
        vertices.at(index) = {widget.area.ToScreen(corners.at(index).position), corners.at(index).uv, color};
    }
    list.AddQuad(picture, vertices, {widget.clip.min, widget.clip.max});
}

void Painter::Rectangle(const PictureRef& picture, const Box& box, const Box& uv, Color color, float slant) const {
    if (box.Size().x <= 0 || box.Size().y <= 0) return;
    // Only the top corners move: a slant of 0.2 on a box 50 high shifts them 10 units.
    const auto corner = [&](float x, float y) {
        return Corner{box.At({x, y}) + Vec2(slant * y * box.Size().y, 0), uv.At({x, y})};
    };
    Quad(picture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, color);
}

}  // namespace zt
