/*
 * Draws a random point from the hallways, rooms or library, moves its own object there and returns
 * the position. Most draws go through Haunt, which also plays the ambience at the point, while
 * QuarterExclusive calls MoveTo directly. A draw needs at least one point to choose from.
 */
#include "game/characters/AILocationSelectorScript.h"

#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "game/session/school/SchoolZones.h"

namespace zt {
namespace {

const Registration<AILocationSelectorScript> registration{"AILocationSelectorScript"};

int DrawIndex(size_t count) {
    // The bounds are the first and last index: 10 points give 0 and 9.
    return Random::Rounded(0, static_cast<int>(count) - 1);
}

}  // namespace

void AILocationSelectorScript::Describe(Fields& fields) {
    using Self = AILocationSelectorScript;
    fields.Required("hallways", &Self::hallways).Required("rooms", &Self::rooms).Optional("library", &Self::library);
    fields.Optional("ambience", &Self::ambience).State("id", &Self::id);
}

Vec3 AILocationSelectorScript::GetNewTarget() {
    const int index = DrawIndex(hallways.size() + rooms.size());
    const int hallwayCount = static_cast<int>(hallways.size());
    // One index runs over both lists, hallways first. With 10 hallways and 5 rooms, 12 means room
    // 2.
    return index < hallwayCount ? Haunt(hallways, index) : Haunt(rooms, index - hallwayCount);
}

Vec3 AILocationSelectorScript::GetNewTargetHallway() {
    return Haunt(hallways, DrawIndex(hallways.size()));
}

Vec3 AILocationSelectorScript::GetNewTargetRoom() {
    return Haunt(rooms, DrawIndex(rooms.size()));
}

Vec3 AILocationSelectorScript::GetNewTargetTheTest() {
    return Haunt(library, DrawIndex(library.size()));
}

Vec3 AILocationSelectorScript::QuarterExclusive() {
    return MoveTo(hallways, DrawIndex(hallways.size()));
}

Vec3 AILocationSelectorScript::MoveTo(const Refs<Object>& points, int index) {
    // Hallway 2 and room 2 both leave 2 here, so the id alone does not tell the list.
    id = index;
    const Vec3 point = points.at(index)->Position();
    object.SetPosition(point);
    return point;
}

/// Where someone is heading, the building may creak.
Vec3 AILocationSelectorScript::Haunt(const Refs<Object>& points, int index) {
    const Vec3 point = MoveTo(points, index);
    if (ambience) ambience->PlayAudio(point);
    return point;
}

}  // namespace zt
