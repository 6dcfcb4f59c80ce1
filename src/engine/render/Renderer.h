#pragma once

#include <optional>

#include "engine/render/DrawBounds.h"
#include "engine/scene/Component.h"

namespace zt {

class Frustum;
class RenderQueue;
struct GridCell;

/// Something drawn in the world.
class Renderer : public Component {
public:
    static void Describe(Fields& fields);

    /// Inside the main camera's view, walls or no walls. The same with no window.
    bool IsVisible() const;
    /// Whether the visibility callbacks take it as seen: kept by the main camera's drawing of this frame or the last,
    /// or, where the camera drew in neither, inside its view.
    bool IsSeen() const;
    /// Sends the visibility callbacks to this object's components. Done by itself for those that are there when the
    /// renderer is enabled and for those that join it later.
    void WatchVisibility();
    virtual DrawBounds WorldBounds() const = 0;
    /// How near the eye what it draws comes; its bounds tell at the least.
    virtual float DistanceFromEye(const Camera& camera) const;
    /// Whether the main camera's latest drawing drew it.
    bool WasDrawn() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Reshaped(); }
    void OnSiblingAdded(Component& added) override;

    // The renderer's side.

    virtual void Submit(RenderQueue& queue, const Camera& camera) = 0;
    /// Whether it is one opaque quad, and so can hide what lies behind it.
    virtual bool IsSolidQuad() const { return false; }
    /// A piece that only trembles about its place for a moment goes on hiding what it hides there, so that the view
    /// does not open up for every shudder; none puts it back to its own pose.
    void HoldStillPose(std::optional<Mat4> pose) { stillPose = pose; }
    /// Where it hides things from.
    const Mat4& OccludingPose() const { return stillPose ? *stillPose : object.LocalToWorld(); }
    /// Starts decoding the pictures that it would draw now, for it may soon come into view.
    virtual void Prefetch() {}
    /// Tells the components that watch whether their renderers have come to be seen, or ceased to be, since the last
    /// report.
    static void ReportVisibility();

protected:
    /// Its bounds have changed.
    void Reshaped();

private:
    friend class RenderGrid;

    bool IsVisible(const Camera& camera, const Frustum& view) const;

    GridCell* cell = nullptr;
    size_t entryInCell = 0;  ///< where it stands in its cell's entries
    std::optional<Mat4> stillPose;
    bool awaitsFiling = false;
    bool watching = false;
    /// Once a component that hears of drawing has joined, until it is enabled again; most pieces have none.
    bool mayHearWillRender = false;
    bool wasVisible = false;
    std::uint64_t drawnIn = 0;
    std::uint64_t seenIn = 0;  ///< the last pass of visibility that found it in view
};

}  // namespace zt
