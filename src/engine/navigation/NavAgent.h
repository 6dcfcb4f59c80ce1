#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Mover.h"

namespace zt {

class NavMesh;

/// Walks its object over the navigation mesh, after every `Update` of the frame. Agents pass through one another.
/// Writing the object's position moves the agent with it, and keeps its destination.
class NavAgent : public Mover {
public:
    /// A limit that applies at once; at 0 the path is kept.
    float speed = 3.5f;
    /// How fast it gains speed, and brakes for the end of its path.
    float acceleration = kInfinity;
    /// Degrees a second; 0 leaves turning to scripts.
    float angularSpeed = 120;
    /// The object's height above the floor.
    float baseOffset = 0;
    float stoppingDistance = 0;
    bool autoBraking = true;
    /// Stands still and keeps the path.
    bool isStopped = false;

    static void Describe(Fields& fields);

    /// Routes at once, and again when obstacles change. False, and nothing changes, when the agent is off the mesh.
    bool SetDestination(Vec3 point);
    /// On the floor: where the path ends, or where the agent is if it has been given none.
    Vec3 Destination() const;
    void ResetPath();
    /// False once it has arrived.
    bool HasPath() const { return !corners.empty(); }
    /// Along the path.
    float RemainingDistance() const;
    /// The next corner of the path, on the floor.
    Vec3 SteeringTarget() const;

    /// What it achieved in the last frame, or what has been set since.
    Vec3 Velocity() const { return velocity; }
    /// Takes the place of steering for this frame.
    void SetVelocity(Vec3 value);
    /// At once, sliding along the rim of the mesh.
    void Move(Vec3 offset);
    /// Teleports and drops the path. With no mesh near, the agent stays off the mesh there and the result is false.
    bool Warp(Vec3 point);
    /// False while the agent is off.
    bool IsOnMesh() const;

    void OnEnable() override;
    void OnDisable() override;

    /// For the frame loop.
    static void StepAll();

private:
    void Step();
    /// Catches up with a position written by a script and with changed meshes and obstacles.
    void Reconcile();
    void Locate(Vec3 point);
    void Place(Vec3 position);
    void Route();
    void FollowPath(float seconds);
    void SlideBy(Vec3 offset);
    void StepTo(Vec3 point);
    /// Also right after a script has written the position.
    Vec3 Feet() const;
    void Turn(float seconds);

    std::shared_ptr<const NavMesh> mesh;  ///< null while off the mesh
    int revision = 0;                     ///< of the meshes and obstacles that it knows
    Vec3 feet{0};
    Vec3 placedAt{0};      ///< the object's position as the agent last knew it
    bool carried = false;  ///< a script has written the position in this frame, and so decides the height
    bool adrift = false;   ///< it has not walked since a script wrote the position, so it leaves that alone

    std::optional<Vec3> target;
    Vec3 pathEnd{0};
    std::vector<Vec3> corners;  ///< those still ahead, the next one last
    bool needsRoute = false;
    /// Where the last route started, and what it knew: routing from there again would find the same.
    Vec3 routedFrom{0};
    int routedRevision = -1;

    Vec3 velocity{0};
    float pace = 0;
    bool pushed = false;
};

}  // namespace zt
